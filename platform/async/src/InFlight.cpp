/*
 * Keeps one process-wide count of work handed over but not yet finished, and wakes waiters at each
 * change, so a caller can tell when nothing is left to run.
 */
#include "async/InFlight.h"

#include <condition_variable>
#include <mutex>

namespace vesperholm::async {

namespace {
struct Count {
    std::mutex lock;
    std::condition_variable changed;
    std::int64_t value = 0;
};

Count& count() {
    static Count* instance = new Count(); // never destroyed: threads may still count at exit
    return *instance;
}

void add(std::int64_t delta) {
    auto& c = count();
    {
        std::lock_guard guard(c.lock);
        c.value += delta;
    }
    c.changed.notify_all();
}
} // namespace

void workHandedOver() {
    add(1);
}

void workDone() {
    add(-1);
}

std::int64_t workInFlight() {
    auto& c = count();
    std::lock_guard guard(c.lock);
    return c.value;
}

void waitForWorkChange(std::int64_t seen, std::chrono::milliseconds limit) {
    auto& c = count();
    std::unique_lock guard(c.lock);
    // A count that changes and returns to seen between wake-ups goes unnoticed; the limit then
    // ends the wait.
    c.changed.wait_for(guard, limit, [&] { return c.value != seen; });
}

} // namespace vesperholm::async
