#pragma once

// One count of the work handed to another thread or queue and not yet done, across every source
// of the program (the main queue, the background pool, the operation queues, the record store).
// A source raises it before it hands work over and lowers it after that work has run, so work
// passed from one source to the next is always counted by at least one of them: "nothing in
// flight anywhere" is one consistent observation, which is what lets a virtual clock move on.

#include <chrono>
#include <cstdint>

namespace vesperholm::async {

void workHandedOver();
void workDone();
std::int64_t workInFlight();
// Returns once the count differs from `seen`, or after `limit`.
void waitForWorkChange(std::int64_t seen, std::chrono::milliseconds limit);

} // namespace vesperholm::async
