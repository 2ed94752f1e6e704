#pragma once

// The program's one clock and one scheduler. The game runs them on the real clock (optionally
// faster, for the terminal client and crash tests); tests and tools run a virtual clock they move
// by hand, so hours of story time cost nothing. Nothing else reads the system clock or sleeps.

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

namespace vesperholm::async {

using Duration = std::chrono::milliseconds;

// A repeating timer; it stops when stopped or destroyed.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void stop() = 0;
};

// The program's clock and delays; every part reads time and waits through Scheduler::shared().
class Scheduler {
public:
    virtual ~Scheduler() = default;

    virtual QDateTime now() const = 0;
    // The time on the wall, whatever the story clock says: for what a person reads outside the
    // game, such as the name of a file kept aside. Never for the story's own timing.
    static QDateTime wallClock();

    // Runs the action once on the main queue after the delay, unless the owner is gone by then.
    void after(Duration delay, std::weak_ptr<const void> owner, std::function<void()> action);
    void after(Duration delay, const QObject* owner, std::function<void()> action);

    // Runs the action on the main queue every interval until the timer is stopped or destroyed.
    virtual std::unique_ptr<Timer> every(Duration interval, std::function<void()> action) = 0;

    // The scheduler every part of the program uses; a real one unless replaced.
    static Scheduler& shared();
    static void setShared(std::shared_ptr<Scheduler> scheduler);

protected:
    virtual void schedule(Duration delay, std::function<bool()> alive,
                          std::function<void()> action) = 0;
};

// Real time through QTimer; with a time scale above 1, story time runs that much faster. The story
// clock never goes back across launches: it starts no earlier than `notBefore` (the newest moment
// the game has stored), and on the real clock it never shows less than that.
class RealScheduler final : public Scheduler {
public:
    explicit RealScheduler(double timeScale = 1.0, QDateTime notBefore = QDateTime());
    QDateTime now() const override;
    std::unique_ptr<Timer> every(Duration interval, std::function<void()> action) override;

private:
    void schedule(Duration delay, std::function<bool()> alive,
                  std::function<void()> action) override;
    int realMilliseconds(Duration story) const;

    double scale_;
    QDateTime startedAt_;
    qint64 startedMonotonic_;
};

// Time that moves only when told. Moving it first lets every piece of work in flight finish (see
// InFlight.h), then fires what falls due, in due order (ties in the order they were scheduled),
// settling again after each.
class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0),
                                                          Qt::UTC));
    ~VirtualScheduler() override;

    QDateTime now() const override;
    std::unique_ptr<Timer> every(Duration interval, std::function<void()> action) override;

    void advance(Duration by);
    void advanceTo(const QDateTime& moment);
    // Moves to the next pending action and runs it; false when nothing is pending.
    bool runNext();
    std::size_t pending() const;
    // Runs the main queue and waits for other threads until no work is in flight anywhere.
    void settle();

private:
    struct State;
    void schedule(Duration delay, std::function<bool()> alive,
                  std::function<void()> action) override;
    std::shared_ptr<State> state_;
};

} // namespace vesperholm::async
