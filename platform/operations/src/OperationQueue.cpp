#include "operations/OperationQueue.h"

#include <async/Hops.h>
#include <async/InFlight.h>
#include <async/ThreadName.h>

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#ifdef __linux__
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace vesperholm::operations {

struct OperationQueue::Core {
    struct Entry {
        std::shared_ptr<AsynchronousOperation> operation;
        std::function<void()> completion;
    };

    mutable std::mutex lock;
    std::condition_variable wake;
    std::deque<Entry> waiting;
    std::optional<Entry> running;
    bool runningFinished = false;
    bool working = false; // the worker is inside start() or a completion action
    bool stopping = false;
    // What woke the worker last (an operation added to an idle queue, or the running one
    // finishing): the work it starts next goes on from there.
    async::Hop trigger;
    // Whether this queue holds one count of the program's work in flight (see async/InFlight.h).
    bool counted = false;

    bool busy() const { return working || runningFinished || (!running && !waiting.empty()); }

    // Called under the lock after every change: the count goes up inside the hand-over that made
    // the queue busy, and down only once it is idle again.
    void recount() {
        bool now = busy() && !stopping;
        if (now == counted) return;
        counted = now;
        if (now)
            async::workHandedOver();
        else
            async::workDone();
    }

    bool canStart() const {
        return !running && !waiting.empty() && waiting.front().operation->isReady();
    }

    void stateChanged(const AsynchronousOperation& operation) {
        {
            std::lock_guard guard(lock);
            // Repeated finish assignments find the operation no longer running.
            if (running && running->operation.get() == &operation && operation.isFinished() &&
                !runningFinished) {
                runningFinished = true;
                trigger = async::currentHop();
                recount();
            }
        }
        // Any change may also be a change of readiness at the head.
        wake.notify_all();
    }

    void run() {
        std::unique_lock guard(lock);
        for (;;) {
            wake.wait(guard, [&] { return stopping || runningFinished || canStart(); });
            if (stopping) return;
            if (runningFinished) {
                Entry done = std::move(*running);
                running.reset();
                runningFinished = false;
                working = true;
                recount();
                const async::Hop hop = trigger;
                guard.unlock();
                if (done.completion) {
                    async::HopScope scope(hop);
                    done.completion();
                }
                done = {};
                guard.lock();
                working = false;
                recount();
                continue;
            }
            running = std::move(waiting.front());
            waiting.pop_front();
            working = true;
            recount();
            auto operation = running->operation;
            const async::Hop hop = trigger;
            guard.unlock();
            {
                async::HopScope scope(hop);
                operation->start();
            }
            operation.reset();
            guard.lock();
            working = false;
            recount();
        }
    }
};

namespace {
void applyHints([[maybe_unused]] const std::string& name, [[maybe_unused]] QueuePriority priority) {
    async::nameThisThread(name);
#ifdef __linux__
    // Raising priority needs privileges; only lowering is applied.
    if (priority == QueuePriority::low) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}
} // namespace

OperationQueue::OperationQueue(std::string name, QueuePriority priority)
    : name_(std::move(name)), priority_(priority), core_(std::make_shared<Core>()) {
    // The thread keeps the core alive, so it may outlast a queue destroyed from its own thread.
    worker_ = std::thread([core = core_, name = name_, priority] {
        applyHints(name, priority);
        core->run();
    });
}

OperationQueue::~OperationQueue() {
    std::deque<Core::Entry> dropped;
    {
        std::lock_guard guard(core_->lock);
        core_->stopping = true;
        for (auto& entry : core_->waiting)
            entry.operation->cancel();
        if (core_->running) core_->running->operation->cancel();
        dropped.swap(core_->waiting);
        core_->recount();
    }
    core_->wake.notify_all();
    if (worker_.get_id() == std::this_thread::get_id())
        worker_.detach();
    else
        worker_.join();
}

void OperationQueue::addOperation(std::shared_ptr<AsynchronousOperation> operation,
                                  std::function<void()> completion) {
    if (!operation || !operation->claim()) qFatal("An operation is added to one queue, once.");
    std::weak_ptr<Core> weakCore = core_;
    operation->observeState(
        [weakCore](const AsynchronousOperation& changed, AsynchronousOperation::Change change) {
            if (change != AsynchronousOperation::Change::didChange) return;
            if (auto core = weakCore.lock()) core->stateChanged(changed);
        });
    {
        std::lock_guard guard(core_->lock);
        if (!core_->running && core_->waiting.empty()) core_->trigger = async::currentHop();
        core_->waiting.push_back({std::move(operation), std::move(completion)});
        core_->recount();
    }
    core_->wake.notify_all();
}

void OperationQueue::cancelAll() {
    std::lock_guard guard(core_->lock);
    for (auto& entry : core_->waiting)
        entry.operation->cancel();
    if (core_->running) core_->running->operation->cancel();
}

bool OperationQueue::isBusy() const {
    std::lock_guard guard(core_->lock);
    return core_->busy();
}

std::size_t OperationQueue::operationCount() const {
    std::lock_guard guard(core_->lock);
    return core_->waiting.size() + (core_->running ? 1 : 0);
}

} // namespace vesperholm::operations
