/*
 * Runs real queues on their worker threads and checks order, cancellation, completion actions, the
 * count of work in flight and shutdown. Operations and completion actions record what happened in
 * a Journal or in atomics and raise a Signal, and the test thread waits for that signal before it
 * checks the record. The tests with a virtual clock need no signal: they rely on advance() letting
 * busy queues settle before time moves.
 */
#include "Operations.h"

#include <async/Futures.h>
#include <async/InFlight.h>
#include <async/Scheduler.h>
#include <async/ThreadName.h>
#include <operations/OperationQueue.h>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace vesperholm::operations;
using namespace std::chrono_literals;
using testing_operations::arrives;
using testing_operations::Step;

namespace {

// A thread-safe record of what happened, in order.
struct Journal {
    // Guards lines, which the worker, helper threads and the test thread may all touch.
    std::mutex lock;
    std::vector<std::string> lines;
    void add(std::string line) {
        std::lock_guard guard(lock);
        lines.push_back(std::move(line));
    }
    // Returns a copy made under the lock, so the caller can compare it while other threads go on
    // adding.
    std::vector<std::string> read() {
        std::lock_guard guard(lock);
        return lines;
    }
};

// A signal the test can wait for.
struct Signal {
    // Must stay declared before future, whose initializer takes its shared state from this
    // promise. A signal can be raised once; a second set_value() throws.
    std::promise<void> promise;
    std::shared_future<void> future = promise.get_future().share();
    void raise() { promise.set_value(); }
};

TEST(OperationQueue, RunsInOrderOneAtATimeOnItsOwnThread) {
    Journal journal;
    std::atomic<int> inside{0}, mostInside{0};
    std::atomic<bool> onCallerThread{false}, onANamedThread{true};
    const auto caller = std::this_thread::get_id();
    Signal last;
    // Declared after the locals that the operations capture by reference, so it is destroyed first
    // and joins its worker while they still exist.
    OperationQueue queue("test.serial", QueuePriority::low);
    EXPECT_EQ(queue.priority(), QueuePriority::low);
    for (int i = 0; i < 20; ++i) {
        queue.addOperation(std::make_shared<Step>([&, i](Step& self) {
                               // The increment counts this operation too: alone it records 1,
                               // while an overlap with another would record 2 and fail the check
                               // below.
                               mostInside = std::max(mostInside.load(), ++inside);
                               if (std::this_thread::get_id() == caller) onCallerThread = true;
                               if (vesperholm::async::thisThreadName() != "test.serial")
                                   onANamedThread = false;
                               journal.add(std::to_string(i));
                               --inside;
                               // Every other one finishes from the background pool rather than in
                               // place.
                               if (i % 2)
                                   vesperholm::async::dispatch(false, [&self] { self.done(); });
                               else
                                   self.done();
                           }),
                           i == 19 ? std::function<void()>([&] { last.raise(); }) : nullptr);
    }
    // Completion 19 runs only after the nineteen earlier operations have finished, so this one
    // signal covers the whole run.
    ASSERT_TRUE(arrives(last.future));
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(std::to_string(i));
    EXPECT_EQ(journal.read(), expected);
    EXPECT_EQ(mostInside.load(), 1);
    EXPECT_FALSE(onCallerThread.load());
    EXPECT_TRUE(onANamedThread.load()) << "the queue's thread carries the queue's name";
}

TEST(OperationQueue, AnOperationFinishingLaterHoldsTheNextBack) {
    Signal firstExecuting, release, secondDone;
    std::atomic<bool> firstFinishedWhenSecondStarted{false};
    OperationQueue queue("test.hold");
    // The work never calls done(), so the operation stays in the running slot after execute()
    // returns.
    auto first = std::make_shared<Step>([&](Step&) { firstExecuting.raise(); });
    queue.addOperation(first);
    queue.addOperation(std::make_shared<Step>([&](Step& self) {
                           firstFinishedWhenSecondStarted = first->isFinished();
                           self.done();
                       }),
                       [&] { secondDone.raise(); });

    ASSERT_TRUE(arrives(firstExecuting.future));
    // The first operation returned from execute but has not finished: the queue waits.
    std::thread finisher([&] {
        release.future.wait();
        first->done();
    });
    // One running and one waiting. The number is stable here because the finisher is still blocked
    // on release.
    EXPECT_EQ(queue.operationCount(), 2u);
    release.raise();
    ASSERT_TRUE(arrives(secondDone.future));
    finisher.join();
    EXPECT_TRUE(firstFinishedWhenSecondStarted.load());
    // The worker empties the running slot before it calls a completion action, so the count is
    // already 0 when secondDone is raised.
    EXPECT_EQ(queue.operationCount(), 0u);
}

TEST(OperationQueue, CancelAllReachesWaitingAndRunningOperations) {
    Journal journal;
    Signal running, release, allDone;
    OperationQueue queue("test.cancel");
    auto first = std::make_shared<Step>([&](Step&) { running.raise(); });
    auto second = std::make_shared<Step>([&](Step& self) { self.done(); });
    auto third = std::make_shared<Step>([&](Step& self) { self.done(); });
    queue.addOperation(first, [&] { journal.add("first done"); });
    queue.addOperation(second, [&] { journal.add("second done"); });
    queue.addOperation(third, [&] {
        journal.add("third done");
        allDone.raise();
    });
    ASSERT_TRUE(arrives(running.future));
    // The first operation is past the cancel check in start(), so it gets only the mark. The other
    // two have yet to reach that check and will finish there without executing.
    queue.cancelAll();
    EXPECT_TRUE(first->isCancelled());
    EXPECT_TRUE(first->isExecuting()); // the running one only learns of it when it looks

    // Like a pusher whose delay ends: it looks at the mark, then finishes.
    std::thread later([&] {
        release.future.wait();
        // Recorded before done(), since finishing lets the worker run the completion action that
        // adds the next line.
        journal.add(first->isCancelled() ? "first saw cancel" : "first missed cancel");
        first->done();
    });
    release.raise();
    ASSERT_TRUE(arrives(allDone.future));
    later.join();
    EXPECT_EQ(journal.read(), (std::vector<std::string>{"first saw cancel", "first done",
                                                        "second done", "third done"}));
    EXPECT_EQ(second->executions() + third->executions(), 0);
    EXPECT_TRUE(second->isFinished());
    EXPECT_TRUE(third->isFinished());
}

TEST(OperationQueue, CompletionRunsOnceAfterFinishEvenWhenFinishedTwice) {
    Journal journal;
    Signal done;
    OperationQueue queue("test.once");
    // Both calls happen inside start(), before the worker can wind the operation up. The second
    // finds the finish already recorded and adds nothing.
    auto twice = std::make_shared<Step>([](Step& self) {
        self.done();
        self.done();
    });
    queue.addOperation(
        twice, [&] { journal.add(twice->isFinished() ? "twice finished" : "twice unfinished"); });
    // A second operation that also finishes twice shows that the finish record is cleared between
    // entries and that no extra completion slips in.
    queue.addOperation(std::make_shared<Step>([&](Step& self) {
                           journal.add("next");
                           self.done();
                           self.done();
                       }),
                       [&] {
                           journal.add("next completed");
                           done.raise();
                       });
    ASSERT_TRUE(arrives(done.future));
    EXPECT_EQ(journal.read(),
              (std::vector<std::string>{"twice finished", "next", "next completed"}));
    EXPECT_EQ(twice->executions(), 1);
}

TEST(OperationQueue, IsBusyOnlyWhileItHasWorkOfItsOwn) {
    Signal executing, finished;
    std::atomic<bool> busyInside{false};
    OperationQueue queue("test.busy");
    // The count is shared by the whole program, so the test compares with this starting value
    // rather than with zero.
    const auto before = vesperholm::async::workInFlight();
    EXPECT_FALSE(queue.isBusy());
    auto waitingForTime = std::make_shared<Step>([&](Step&) {
        // The worker calls start() without holding the queue's lock, so an operation may query its
        // own queue. The answer is true because the worker is still inside start().
        busyInside = queue.isBusy();
        executing.raise();
    });
    queue.addOperation(waitingForTime, [&] { finished.raise(); });
    ASSERT_TRUE(arrives(executing.future));
    EXPECT_TRUE(busyInside.load());
    // Executing but waiting for something outside the queue: not busy, so time may move.
    while (queue.isBusy())
        std::this_thread::yield(); // the worker leaves start()
    // The worker leaves the busy state and gives back its count under the same lock, so once
    // isBusy() has returned false the count is already down.
    EXPECT_EQ(vesperholm::async::workInFlight(), before) << "an idle queue holds no count";
    // Finishing from the test thread makes the queue busy again, until the worker has run the
    // completion action.
    waitingForTime->done();
    ASSERT_TRUE(arrives(finished.future));
}

TEST(OperationQueue, ADroppedQueueGivesBackItsCount) {
    const auto before = vesperholm::async::workInFlight();
    Signal executing;
    {
        OperationQueue queue("test.gone");
        // Neither operation ever calls done(), so when the scope ends the first is still
        // unfinished and the second still waits behind it.
        queue.addOperation(std::make_shared<Step>([&](Step&) { executing.raise(); }));
        queue.addOperation(std::make_shared<Step>([](Step&) {}));
        ASSERT_TRUE(arrives(executing.future));
    }
    // Stopping overrides being busy when the count is worked out, so the destructor gives back a
    // count that is still held, even with the worker inside start().
    EXPECT_EQ(vesperholm::async::workInFlight(), before);
}

TEST(OperationQueue, VirtualTimeMovesOnlyWhenTheQueueIsIdle) {
    vesperholm::async::VirtualScheduler clock;
    std::atomic<int> ran{0};
    OperationQueue queue("test.clock");
    for (int i = 0; i < 30; ++i) {
        queue.addOperation(std::make_shared<Step>([&](Step& self) {
            ++ran;
            // Finishing on the pool leaves moments when the worker has nothing to do but the chain
            // is not over; the dispatched work has to hold the clock back then.
            vesperholm::async::dispatch(false, [&self] { self.done(); });
        }));
    }
    auto owner = std::make_shared<int>(0);
    // Stays at -1 if the timer never fires, which a start value of 0 could not tell from firing
    // before any operation ran.
    int ranWhenDue = -1;
    clock.after(1ms, owner, [&] { ranWhenDue = ran.load(); });
    // The timer is due after 1 ms, but it reads 30 only if the whole chain drains before the clock
    // moves.
    clock.advance(1ms);
    EXPECT_EQ(ranWhenDue, 30);
}

TEST(OperationQueue, AnOperationWaitingOutADelayHoldsTheNextOneUntilTimeMoves) {
    vesperholm::async::VirtualScheduler clock;
    auto owner = std::make_shared<int>(0);
    Journal journal;
    OperationQueue queue("test.delay");
    // Like a pusher: execute schedules a delay on the main queue and finishes when it ends.
    queue.addOperation(std::make_shared<Step>([&](Step& self) {
        journal.add("typing");
        clock.after(3s, owner, [&] {
            journal.add("stored");
            self.done();
        });
    }));
    queue.addOperation(std::make_shared<Step>([&](Step& self) {
        journal.add("next");
        self.done();
    }));
    // The delay starts when execute() runs, at virtual time 0. After 2 s it has 1 s left, so
    // nothing is stored yet; the next advance reaches 3 s and releases both remaining lines.
    clock.advance(2s);
    EXPECT_EQ(journal.read(), std::vector<std::string>{"typing"});
    clock.advance(1s);
    EXPECT_EQ(journal.read(), (std::vector<std::string>{"typing", "stored", "next"}));
    EXPECT_FALSE(queue.isBusy());
}

TEST(OperationQueue, ShutdownCancelsAndDropsWhatIsLeft) {
    Signal running;
    std::atomic<bool> completed{false};
    auto queue = std::make_unique<OperationQueue>("test.shutdown");
    auto stuck = std::make_shared<Step>([&](Step&) { running.raise(); });
    auto waiting = std::make_shared<Step>([](Step& self) { self.done(); });
    queue->addOperation(stuck, [&] { completed = true; });
    queue->addOperation(waiting, [&] { completed = true; });
    ASSERT_TRUE(arrives(running.future));
    // Returns although stuck never finished: the destructor joins the worker, which waits for a
    // wake-up and not for the operation itself.
    queue.reset();
    EXPECT_TRUE(stuck->isCancelled());
    EXPECT_TRUE(waiting->isCancelled());
    EXPECT_EQ(waiting->executions(), 0);
    // The queue's observer holds only a weak pointer to the core, which is gone once the worker
    // has been joined, so this change reaches no queue.
    stuck->done(); // finishing after the queue is gone is harmless
    EXPECT_FALSE(completed.load());
}

TEST(OperationQueue, MayBeDestroyedByItsOwnCompletionAction) {
    auto queue = std::make_shared<OperationQueue>("test.self");
    // Held by the action too: the worker outlives the queue and may still be raising it.
    auto gone = std::make_shared<Signal>();
    std::weak_ptr<OperationQueue> watch = queue;
    // The extra pointer level lets the completion action give up a queue reference that the test
    // and the action share.
    auto holder = std::make_shared<std::shared_ptr<OperationQueue>>(queue);
    queue->addOperation(std::make_shared<Step>([](Step& self) { self.done(); }), [holder, gone] {
        holder->reset();
        gone->raise();
    });
    // Either reset may be the last. If it is this one, the destructor runs here and joins the
    // worker; if it is the one in the action, it runs on the worker, which cannot join itself and
    // is detached.
    queue.reset();
    ASSERT_TRUE(arrives(gone->future));
    // Both references were dropped before gone was raised or waited for, so the result does not
    // depend on which thread came last.
    EXPECT_TRUE(watch.expired());
}

} // namespace
