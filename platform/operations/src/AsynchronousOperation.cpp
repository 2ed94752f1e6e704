/*
 * Carries an operation through its one run: start() admits a single caller, then either finishes a
 * cancelled operation or marks it executing and hands over to execute(). Each state change goes
 * through setState(), which writes under the lock and notifies outside it.
 */
#include "operations/AsynchronousOperation.h"

#include <QtGlobal>

namespace vesperholm::operations {

std::optional<OperationState> operationState(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<OperationState>(raw);
}

AsynchronousOperation::~AsynchronousOperation() = default;

OperationState AsynchronousOperation::state() const {
    std::shared_lock guard(stateLock_);
    return rawState_;
}

void AsynchronousOperation::setState(OperationState state) {
    notify(Change::willChange);
    {
        std::unique_lock guard(stateLock_);
        if (rawState_ != OperationState::finished) rawState_ = state;
    }
    notify(Change::didChange);
}

void AsynchronousOperation::start() {
    // The exchange comes first, so when two threads call start() together only one gets past this
    // line.
    if (started_.exchange(true) || !isReady()) return;
    if (isCancelled()) {
        finish();
        return;
    }
    setState(OperationState::executing);
    execute();
}

void AsynchronousOperation::observeState(Observer observer) {
    std::lock_guard guard(observersLock_);
    observers_.push_back(std::move(observer));
}

void AsynchronousOperation::notify(Change change) const {
    std::vector<Observer> observers;
    {
        std::lock_guard guard(observersLock_);
        // Calling a copy with the lock released lets an observer call observeState() itself
        // without deadlock.
        observers = observers_;
    }
    for (const auto& observer : observers)
        observer(*this, change);
}

} // namespace vesperholm::operations
