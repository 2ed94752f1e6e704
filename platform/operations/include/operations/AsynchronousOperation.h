#pragma once

// The base of every pipeline step that finishes later than it starts. A subclass supplies
// execute() and must set the state to finished exactly once, from any thread; until then its
// serial queue starts nothing else.

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

namespace vesperholm::operations {

class OperationQueue;

// Where an operation is in its one run; the raw values are fixed (see operationState).
enum class OperationState : int { ready = 0, executing = 1, finished = 2 };

// The state of a raw value; nothing outside 0–2.
std::optional<OperationState> operationState(int raw);

// A step of work that finishes when it says so, possibly later and on another thread.
class AsynchronousOperation {
public:
    enum class Change { willChange, didChange };
    // Told of every assignment of the state, on the assigning thread, outside the state lock.
    using Observer = std::function<void(const AsynchronousOperation&, Change)>;

    virtual ~AsynchronousOperation();
    AsynchronousOperation(const AsynchronousOperation&) = delete;
    AsynchronousOperation& operator=(const AsynchronousOperation&) = delete;

    OperationState state() const;
    // Notifies on every assignment, unchanged values included. `finished` is final: a later
    // assignment is notified but leaves the state finished.
    void setState(OperationState state);

    // Readiness also needs no unfinished dependencies; none exist, so it is the state alone.
    bool isReady() const { return state() == OperationState::ready; }
    bool isExecuting() const { return state() == OperationState::executing; }
    bool isFinished() const { return state() == OperationState::finished; }
    bool isAsynchronous() const { return true; }

    // Only marks the operation; a running subclass decides when to look.
    void cancel() { cancelled_.store(true); }
    bool isCancelled() const { return cancelled_.load(); }

    // Called by the queue: a cancelled operation finishes at once, otherwise it executes.
    // Does nothing unless the operation is still ready, so it runs at most once.
    void start();

    void observeState(Observer observer);

protected:
    AsynchronousOperation() = default;

    // The work; it sets the state to finished when done.
    virtual void execute() = 0;
    void finish() { setState(OperationState::finished); }

private:
    friend class OperationQueue;
    // True for the first queue that claims the operation only.
    bool claim() { return !claimed_.exchange(true); }
    void notify(Change change) const;

    // Shared readers, exclusive writers: each read sees a whole value.
    mutable std::shared_mutex stateLock_;
    OperationState rawState_ = OperationState::ready;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> claimed_{false};
    std::atomic<bool> started_{false};
    mutable std::mutex observersLock_;
    std::vector<Observer> observers_;
};

} // namespace vesperholm::operations
