/*
 * Runs delayed and repeating actions against one of two clocks: real time, optionally sped up by a
 * scale, or virtual time that moves only when told to. A delay reaches either clock as an action
 * paired with an alive check, asked just before the action would run, so a vanished owner silently
 * cancels it. The real clock runs its actions from Qt timers on the application's thread. The
 * virtual clock keeps a queue sorted by due time and, before each step, drains the main queue and
 * waits for background work, which may still add entries.
 */
#include "async/Scheduler.h"

#include "async/Futures.h"
#include "async/Hops.h"
#include "async/InFlight.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <map>
#include <mutex>
#include <vector>

namespace vesperholm::async {

namespace {
std::mutex sharedLock;
std::shared_ptr<Scheduler>& sharedScheduler() {
    static std::shared_ptr<Scheduler> scheduler;
    return scheduler;
}

qint64 monotonicMilliseconds() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
} // namespace

void Scheduler::after(Duration delay, std::weak_ptr<const void> owner,
                      std::function<void()> action) {
    // Only the weak reference enters the check, so a pending delay doesn't keep its owner alive.
    // The hop is captured now, so the action continues the chain of the code that scheduled it,
    // not of the timer that fires it.
    schedule(
        delay, [owner] { return !owner.expired(); }, carryingHop(std::move(action)));
}

void Scheduler::after(Duration delay, const QObject* owner, std::function<void()> action) {
    QPointer<const QObject> guard(owner);
    schedule(
        delay, [guard] { return !guard.isNull(); }, carryingHop(std::move(action)));
}

QDateTime Scheduler::wallClock() {
    return QDateTime::currentDateTime();
}

Scheduler& Scheduler::shared() {
    std::lock_guard guard(sharedLock);
    auto& scheduler = sharedScheduler();
    // Built on first use, and again on the first use after setShared(nullptr).
    if (!scheduler) scheduler = std::make_shared<RealScheduler>();
    return *scheduler;
}

void Scheduler::setShared(std::shared_ptr<Scheduler> scheduler) {
    std::lock_guard guard(sharedLock);
    sharedScheduler() = std::move(scheduler);
}

// --- real time ---

namespace {
class RealTimer final : public Timer {
public:
    RealTimer(int milliseconds, std::function<void()> action) {
        timer_ = new QTimer();
        timer_->setInterval(milliseconds);
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(action));
        if (auto* app = QCoreApplication::instance()) timer_->moveToThread(app->thread());
        // A QTimer must be started on the thread it lives in, so the start is queued there instead
        // of called from whichever thread built this object.
        QMetaObject::invokeMethod(timer_, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    }
    ~RealTimer() override { stop(); }
    void stop() override {
        if (timer_) timer_->deleteLater();
        timer_ = nullptr;
    }

private:
    QTimer* timer_;
};
} // namespace

RealScheduler::RealScheduler(double timeScale, QDateTime notBefore)
    : scale_(timeScale > 0 ? timeScale : 1.0), startedAt_(QDateTime::currentDateTimeUtc()),
      startedMonotonic_(monotonicMilliseconds()) {
    // Story time starts at the later of the two: a stored time one hour ahead of the wall clock is
    // kept, one an hour behind is ignored.
    if (notBefore.isValid() && notBefore.toUTC() > startedAt_) startedAt_ = notBefore.toUTC();
}

QDateTime RealScheduler::now() const {
    const qint64 elapsed = monotonicMilliseconds() - startedMonotonic_;
    if (scale_ == 1.0) // the wall clock, unless it stands behind where the story already is
        return std::max(QDateTime::currentDateTimeUtc(), startedAt_.addMSecs(elapsed));
    return startedAt_.addMSecs(static_cast<qint64>(static_cast<double>(elapsed) * scale_));
}

int RealScheduler::realMilliseconds(Duration story) const {
    return static_cast<int>(static_cast<double>(story.count()) / scale_);
}

namespace {
// A timer takes an int of milliseconds (under 25 days); longer waits go in daily hops.
void armTimer(qint64 milliseconds, std::function<bool()> alive, std::function<void()> action) {
    constexpr qint64 hop = 24LL * 3600 * 1000;
    // Two and a half days become two daily hops and a last timer of twelve hours; the check at
    // each hop drops a dead entry within a day.
    if (milliseconds > hop) {
        QTimer::singleShot(int(hop), QCoreApplication::instance(),
                           [milliseconds, alive = std::move(alive), action = std::move(action)] {
                               if (alive()) armTimer(milliseconds - hop, alive, action);
                           });
        return;
    }
    QTimer::singleShot(int(milliseconds), QCoreApplication::instance(),
                       [alive = std::move(alive), action = std::move(action)] {
                           if (alive()) action();
                       });
}
} // namespace

void RealScheduler::schedule(Duration delay, std::function<bool()> alive,
                             std::function<void()> action) {
    auto* app = QCoreApplication::instance();
    if (!app) return; // no main queue to run on
    // A two-second delay at scale 1000 becomes 2 ms. The result stays 64-bit because armTimer
    // splits the waits that are too long for an int.
    const auto real = static_cast<qint64>(static_cast<double>(delay.count()) / scale_);
    auto arm = [real, alive = std::move(alive), action = std::move(action)]() mutable {
        armTimer(real, std::move(alive), std::move(action));
    };
    // A timer can only be started on a thread with an event loop: pipeline threads have none.
    if (onMainThread())
        arm();
    else
        dispatch(true, std::move(arm));
}

std::unique_ptr<Timer> RealScheduler::every(Duration interval, std::function<void()> action) {
    return std::make_unique<RealTimer>(std::max(1, realMilliseconds(interval)), std::move(action));
}

// --- virtual time ---

struct VirtualScheduler::State {
    struct Item {
        std::function<bool()> alive;
        std::function<void()> action;
        qint64 interval = 0; // repeating when above zero
    };
    mutable std::mutex lock;
    QDateTime now;
    std::uint64_t sequence = 0;
    // The sequence number breaks ties, so entries due at the same moment run in the order they
    // were added.
    std::multimap<std::pair<QDateTime, std::uint64_t>, Item> queue;

    void add(const QDateTime& due, Item item) {
        std::lock_guard guard(lock);
        queue.emplace(std::make_pair(due, sequence++), std::move(item));
    }
};

namespace {
class VirtualTimer final : public Timer {
public:
    explicit VirtualTimer(std::shared_ptr<bool> running) : running_(std::move(running)) {}
    ~VirtualTimer() override { stop(); }
    void stop() override { *running_ = false; }

private:
    std::shared_ptr<bool> running_;
};
} // namespace

VirtualScheduler::VirtualScheduler(QDateTime start) : state_(std::make_shared<State>()) {
    state_->now = std::move(start);
}

VirtualScheduler::~VirtualScheduler() = default;

QDateTime VirtualScheduler::now() const {
    std::lock_guard guard(state_->lock);
    return state_->now;
}

void VirtualScheduler::schedule(Duration delay, std::function<bool()> alive,
                                std::function<void()> action) {
    // now() takes and releases the lock before add() takes it; the mutex isn't recursive, so
    // neither may be called with it held.
    state_->add(now().addMSecs(std::max<qint64>(0, delay.count())),
                {std::move(alive), std::move(action), 0});
}

std::unique_ptr<Timer> VirtualScheduler::every(Duration interval, std::function<void()> action) {
    auto running = std::make_shared<bool>(true);
    qint64 step = std::max<qint64>(1, interval.count());
    // The entry and the timer share the flag; a stopped timer's entry stays queued, and counted by
    // pending(), until it reaches the front and is dropped.
    state_->add(now().addMSecs(step), {[running] { return *running; }, std::move(action), step});
    return std::make_unique<VirtualTimer>(running);
}

std::size_t VirtualScheduler::pending() const {
    std::lock_guard guard(state_->lock);
    return state_->queue.size();
}

void VirtualScheduler::settle() {
    auto* dispatcher = QThread::currentThread()->eventDispatcher();
    for (;;) {
        QCoreApplication::sendPostedEvents();
        bool worked = dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
        // One count covers every hand-over, so zero means nothing is in flight anywhere.
        const auto inFlight = workInFlight();
        if (inFlight == 0 && !worked) return;
        // With mail waiting, the loop goes straight round to run it. Otherwise it sleeps until the
        // count moves, at most 5 ms, because a job may reach the mailbox after its count was
        // already seen.
        if (inFlight > 0 && !mainQueuePending())
            waitForWorkChange(inFlight, std::chrono::milliseconds(5)); // others are working
    }
}

bool VirtualScheduler::runNext() {
    settle();
    State::Item item;
    {
        std::lock_guard guard(state_->lock);
        // Cancelled entries are dropped without moving time.
        while (!state_->queue.empty() && !state_->queue.begin()->second.alive())
            state_->queue.erase(state_->queue.begin());
        if (state_->queue.empty()) return false;
        auto first = state_->queue.begin();
        // The maximum keeps an overdue entry from turning time back.
        state_->now = std::max(state_->now, first->first.first);
        item = std::move(first->second);
        state_->queue.erase(first);
    }
    if (item.interval > 0) {
        // Unless the entry was overdue, now() is its due moment, so a 1 s interval ticks at 1, 2
        // and 3 s. The item is copied, not moved, because its action still runs below.
        state_->add(now().addMSecs(item.interval), item);
    }
    item.action();
    settle();
    return true;
}

void VirtualScheduler::advanceTo(const QDateTime& moment) {
    for (;;) {
        settle();
        {
            std::lock_guard guard(state_->lock);
            while (!state_->queue.empty() && !state_->queue.begin()->second.alive())
                state_->queue.erase(state_->queue.begin());
            // An entry due exactly at moment still runs, as does one that an action adds in time
            // for it; only when the rest lie later does the clock jump to moment.
            if (state_->queue.empty() || state_->queue.begin()->first.first > moment) {
                if (state_->now < moment) state_->now = moment;
                break;
            }
        }
        runNext();
    }
    settle();
}

void VirtualScheduler::advance(Duration by) {
    advanceTo(now().addMSecs(by.count()));
}

} // namespace vesperholm::async
