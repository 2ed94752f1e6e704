#pragma once

// A serial operation queue: one operation at a time, in the order added, on the queue's own
// worker thread. The next operation starts only once the running one reports finished, which it
// may do later and from any thread.

#include "operations/AsynchronousOperation.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace vesperholm::operations {

// A scheduling hint for the worker thread, nothing more.
enum class QueuePriority { low, normal, high };

// Runs added operations one at a time, in order, on a worker thread of its own.
class OperationQueue {
public:
    explicit OperationQueue(std::string name, QueuePriority priority = QueuePriority::normal);
    // Cancels everything and stops the worker. Waiting operations are dropped unstarted; an
    // executing one is not waited for, and completion actions that have not run yet never run.
    ~OperationQueue();
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    // The completion action runs once on the worker thread after the operation has finished,
    // before the next operation starts. Adding an operation twice is a programming error.
    void addOperation(std::shared_ptr<AsynchronousOperation> operation,
                      std::function<void()> completion = {});

    // Marks every waiting and the running operation cancelled; waiting ones still start in turn,
    // finish at once and run their completion actions.
    void cancelAll();

    // Whether the queue has work it can do without outside help: an operation to start, a
    // start() or completion action under way, a finished operation not yet wound up. An
    // operation that is executing and waits for something else (a delay, a future, another
    // thread) is not busy, or a virtual clock could never move to end that wait. A busy queue
    // holds one count of the program's work in flight.
    bool isBusy() const;

    // Waiting plus running operations.
    std::size_t operationCount() const;

    const std::string& name() const { return name_; }
    QueuePriority priority() const { return priority_; }

private:
    struct Core;
    std::string name_;
    QueuePriority priority_;
    std::shared_ptr<Core> core_;
    std::thread worker_;
};

} // namespace vesperholm::operations
