#pragma once

// Follows work from thread to thread: every hand-over (the main queue, the background pool, the
// operation queues, the record store, the scheduler's delays) carries the chain it came from and
// how many times that chain has changed threads so far. A chain begun where something happens (a
// player's answer) can then say, wherever it ends (a line stored), how many thread hand-overs it
// took. Work handed to the thread it came from keeps its count. Cheap enough to be always on.

#include <cstdint>
#include <functional>
#include <thread>

namespace vesperholm::async {

// What work handed over from the calling thread carries.
struct Hop {
    std::uint64_t chain = 0; // 0: no chain was begun
    int hops = 0;
    std::thread::id from;
};

Hop currentHop();
// A new chain, begun on the calling thread with no hops; put it in place with a HopScope.
Hop newChain();

// Puts the carried hop in place on the receiving thread for as long as it lives (one hop more
// when the thread differs from the one it came from), and the thread's own back after.
class HopScope {
public:
    explicit HopScope(const Hop& carried);
    ~HopScope();
    HopScope(const HopScope&) = delete;
    HopScope& operator=(const HopScope&) = delete;

private:
    Hop saved_;
};

// The job, carrying the calling thread's hop to wherever it runs.
std::function<void()> carryingHop(std::function<void()> job);

// Told of every change of thread of every chain (its number, its hops so far, the thread now),
// on that thread; for measuring only. None by default.
using HopObserver = std::function<void(std::uint64_t chain, int hops)>;
void observeHops(HopObserver observer);

} // namespace vesperholm::async
