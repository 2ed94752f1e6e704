/*
 * Counts how often a piece of work changes threads: a job is wrapped on the thread that hands it
 * over, and the wrapper reinstates that thread's count where it runs, adding one if the thread
 * differs.
 */
#include "async/Hops.h"

#include <atomic>
#include <mutex>

namespace vesperholm::async {

namespace {
thread_local Hop current;
std::atomic<std::uint64_t> chains{0};
std::atomic<bool> observed{false};
std::mutex observerLock;
HopObserver observer;
} // namespace

void observeHops(HopObserver given) {
    std::lock_guard guard(observerLock);
    observer = std::move(given);
    observed = bool(observer);
}

Hop currentHop() {
    Hop hop = current;
    hop.from = std::this_thread::get_id();
    return hop;
}

Hop newChain() {
    return Hop{++chains, 0, std::this_thread::get_id()};
}

HopScope::HopScope(const Hop& carried) : saved_(current) {
    current.chain = carried.chain;
    current.hops = carried.hops + (carried.from == std::this_thread::get_id() ? 0 : 1);
    if (!observed || carried.chain == 0 || current.hops == carried.hops) return;
    HopObserver told;
    {
        // The observer is copied under the lock and called outside it, so it may itself call
        // observeHops without deadlock.
        std::lock_guard guard(observerLock);
        told = observer;
    }
    if (told) told(current.chain, current.hops);
}

HopScope::~HopScope() {
    current = saved_;
}

std::function<void()> carryingHop(std::function<void()> job) {
    return [hop = currentHop(), job = std::move(job)]() mutable {
        HopScope scope(hop);
        job();
    };
}

} // namespace vesperholm::async
