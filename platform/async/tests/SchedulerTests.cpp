/*
 * Tests both clocks: the virtual one by moving its time and comparing what fired, the real one by
 * running the event loop until scaled-down delays have passed. Virtual tests don't sleep through a
 * delay, so hours cost nothing, and their actions run inside advance() on the test's own thread,
 * which lets plain variables record them.
 */
#include "Waiting.h"

#include <async/Futures.h>
#include <async/Scheduler.h>

#include <QThread>

#include <gtest/gtest.h>

using namespace vesperholm::async;
using namespace std::chrono_literals;

namespace {

TEST(VirtualScheduler, FiresDelaysInDueOrderWithoutWaiting) {
    VirtualScheduler clock;
    const QDateTime start = clock.now();
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> fired;
    clock.after(8h, owner,
                [&] { fired.push_back("8h at " + std::to_string(start.secsTo(clock.now()))); });
    clock.after(3s, owner, [&] { fired.push_back("3s"); });
    clock.after(3s, owner, [&] { fired.push_back("3s second"); });
    clock.after(1s, owner, [&] {
        fired.push_back("1s");
        clock.after(1s, owner, [&] { fired.push_back("1s+1s"); });
    });

    // The nested delay is added at 1 s and falls due exactly at 2 s, so the same advance still
    // runs it.
    clock.advance(2s);
    EXPECT_EQ(fired, (std::vector<std::string>{"1s", "1s+1s"}));
    EXPECT_EQ(start.secsTo(clock.now()), 2);
    // Ends at 9 h 2 s, yet the 8 h action reads 28800 s, as time stops at each due moment on the
    // way.
    clock.advance(9h);
    EXPECT_EQ(fired, (std::vector<std::string>{"1s", "1s+1s", "3s", "3s second", "8h at 28800"}));
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(VirtualScheduler, OwnersAreHeldWeakly) {
    VirtualScheduler clock;
    int fired = 0;
    auto owner = std::make_shared<int>(0);
    clock.after(1s, owner, [&] { ++fired; });
    auto* object = new QObject();
    clock.after(1s, object, [&] { ++fired; });
    owner.reset();
    delete object;
    clock.advance(1min);
    EXPECT_EQ(fired, 0);
}

TEST(VirtualScheduler, RepeatsUntilTheTimerStops) {
    VirtualScheduler clock;
    int ticks = 0;
    auto timer = clock.every(1s, [&] { ++ticks; });
    clock.advance(10s);
    EXPECT_EQ(ticks, 10);
    timer.reset();
    // The stopped timer's entry is still queued here and is dropped when the advance reaches it.
    clock.advance(10s);
    EXPECT_EQ(ticks, 10);
}

TEST(VirtualScheduler, TimeMovesOnlyOnceBackgroundWorkHasSettled) {
    VirtualScheduler clock;
    auto owner = std::make_shared<int>(0);
    bool fired = false;
    // Background work that, on the main queue, schedules a delay: advancing must see it.
    vesperholm::async::dispatch(false, [&] {
        vesperholm::async::dispatch(true, [&] { clock.after(5s, owner, [&] { fired = true; }); });
    });
    // The target is fixed at start plus 5 s before the background work settles; the delay is then
    // added with time still at start, so it falls due just at the target.
    clock.advance(5s);
    EXPECT_TRUE(fired);
}

TEST(RealScheduler, RunsDelaysAndTicksOnTheMainThread) {
    RealScheduler clock(1000.0); // a thousand times faster than the wall clock
    const Qt::HANDLE main = QThread::currentThreadId();
    auto owner = std::make_shared<int>(0);
    Qt::HANDLE ranOn = nullptr;
    clock.after(2s, owner, [&] { ranOn = QThread::currentThreadId(); });
    int ticks = 0;
    auto timer = clock.every(1s, [&] { ++ticks; });
    // At this scale the 2 s delay lasts 2 ms and a tick 1 ms.
    ASSERT_TRUE(runMainQueueUntil([&] { return ranOn != nullptr && ticks >= 3; }));
    EXPECT_EQ(ranOn, main);
    EXPECT_GE(clock.now(), QDateTime::currentDateTimeUtc());
}

TEST(RealScheduler, StoryTimeNeverGoesBackAcrossLaunches) {
    // A faster clock runs ahead of the wall clock; the next launch starts where the story was.
    const QDateTime stored = QDateTime::currentDateTimeUtc().addSecs(3600);
    // Scale 1.0 and any other scale take different branches in now().
    for (double scale : {1.0, 20.0}) {
        SCOPED_TRACE(scale);
        RealScheduler clock(scale, stored);
        const QDateTime first = clock.now();
        EXPECT_GE(first, stored);
        EXPECT_GE(clock.now(), first);
    }
    RealScheduler unbounded(1.0, QDateTime::currentDateTimeUtc().addSecs(-3600));
    // A time an hour in the past is ignored; one second of slack covers the gap between the two
    // clock reads.
    EXPECT_GE(unbounded.now().secsTo(QDateTime::currentDateTimeUtc()), -1) << "the wall clock";
}

TEST(Scheduler, SharedCanBeReplaced) {
    auto clock = std::make_shared<VirtualScheduler>();
    Scheduler::setShared(clock);
    EXPECT_EQ(&Scheduler::shared(), clock.get());
    Scheduler::setShared(nullptr);
    EXPECT_NE(dynamic_cast<RealScheduler*>(&Scheduler::shared()), nullptr);
}

} // namespace
