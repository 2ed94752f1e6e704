#include "async/Futures.h"

#include "async/Hops.h"
#include "async/InFlight.h"
#include "async/ThreadName.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

namespace vesperholm::async {

namespace {

// Work for the main queue waits in a mailbox guarded by a standard mutex; Qt only carries a
// wake-up that holds no data. Every hand-over of work is then visible to ThreadSanitizer, which
// cannot see through Qt's own locks.
struct Mailbox {
    std::mutex lock;
    std::deque<std::function<void()>> jobs;

    bool empty() {
        std::lock_guard guard(lock);
        return jobs.empty();
    }
    void put(std::function<void()> job) {
        std::lock_guard guard(lock);
        jobs.push_back(std::move(job));
    }
    void runOne() {
        std::function<void()> job;
        {
            std::lock_guard guard(lock);
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
        job = nullptr; // what the job held goes before it counts as done
        workDone();
    }
};

Mailbox& mainMailbox() {
    static Mailbox mailbox;
    return mailbox;
}

// The shared background pool: plain threads, so that every hand-over between them is made with
// standard primitives.
class WorkerPool {
public:
    ~WorkerPool() {
        {
            std::lock_guard guard(lock_);
            stopping_ = true;
            jobs_.clear(); // at exit, nothing queued is run against half-destroyed globals
        }
        wake_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

    void start(std::function<void()> job) {
        std::lock_guard guard(lock_);
        if (threads_.empty()) {
            unsigned count = std::max(2u, std::thread::hardware_concurrency());
            for (unsigned i = 0; i < count; ++i)
                threads_.emplace_back([this, i] {
                    nameThisThread("pool-" + std::to_string(i + 1));
                    work();
                });
        }
        jobs_.push_back(std::move(job));
        workHandedOver();
        wake_.notify_one();
    }

    bool busy() {
        std::lock_guard guard(lock_);
        return !jobs_.empty() || running_ > 0;
    }

    void waitUntilIdle() {
        std::unique_lock guard(lock_);
        idle_.wait(guard, [&] { return jobs_.empty() && running_ == 0; });
    }

private:
    void work() {
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            ++running_;
            guard.unlock();
            job();
            job = nullptr; // release what the job held before counting it done
            workDone();
            guard.lock();
            --running_;
            if (jobs_.empty() && running_ == 0) idle_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    int running_ = 0;
    bool stopping_ = false;
};

WorkerPool& pool() {
    static WorkerPool workers;
    return workers;
}

// Lives on the main thread; each wake-up event runs one job, in the order they were put. Qt routes
// only events of the program's own types here, so the wake-up itself is never read.
class MainQueue final : public QObject {
protected:
    void customEvent(QEvent*) override { mainMailbox().runOne(); }
};

QObject* mainQueue(QCoreApplication* app) {
    static std::mutex lock;
    static QObject* queue = nullptr;
    static QCoreApplication* owner = nullptr;
    std::lock_guard guard(lock);
    if (owner != app) { // a new application (tests make one per process, but be exact)
        queue = new MainQueue();
        queue->moveToThread(app->thread());
        owner = app;
    }
    return queue;
}

} // namespace

bool onMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void dispatch(bool toMainQueue, std::function<void()> work) {
    work = carryingHop(std::move(work));
    auto* app = QCoreApplication::instance();
    if (toMainQueue && app) {
        QObject* queue = mainQueue(app);
        workHandedOver();
        mainMailbox().put(std::move(work));
        QCoreApplication::postEvent(queue, new QEvent(QEvent::User));
        return;
    }
    pool().start(std::move(work));
}

namespace {
// The jobs of the thread's outermost runInline, while it works through them.
thread_local std::deque<std::function<void()>>* inlineJobs = nullptr;
} // namespace

void runInline(std::function<void()> job) {
    if (inlineJobs) {
        inlineJobs->push_back(std::move(job));
        return;
    }
    std::deque<std::function<void()>> jobs;
    jobs.push_back(std::move(job));
    inlineJobs = &jobs;
    while (!jobs.empty()) {
        auto next = std::move(jobs.front());
        jobs.pop_front();
        next();
    }
    inlineJobs = nullptr;
}

bool runningInline() {
    return inlineJobs != nullptr;
}

bool backgroundBusy() {
    return pool().busy();
}

bool mainQueuePending() {
    return !mainMailbox().empty();
}

void waitForBackground() {
    pool().waitUntilIdle();
}

} // namespace vesperholm::async
