/*
 * Checks on which thread, in what order and how often handlers attached to futures run, and how a
 * chain counts changes of thread. Values are resolved here or on the pool through dispatch. The
 * test's own thread is the main one, so nothing queued for it runs until the test processes
 * events. Tests that expect a queued handler therefore wait for a future or an atomic to show that
 * it ran before they read what it wrote.
 */
#include "Waiting.h"

#include <async/Futures.h>
#include <async/Hops.h>
#include <async/ThreadName.h>

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

using namespace vesperholm::async;

namespace {

TEST(Futures, HandlerAttachedOnTheMainThreadRunsThereEvenWhenCompletedElsewhere) {
    const Qt::HANDLE main = QThread::currentThreadId();
    Promise<int> promise;
    std::atomic<Qt::HANDLE> ranOn{nullptr};
    auto next = promise.future().then([&](int value) {
        ranOn = QThread::currentThreadId();
        return value + 1;
    });
    vesperholm::async::dispatch(false, [promise] { promise.resolve(1); });
    ASSERT_TRUE(runMainQueueUntil([&] { return next.isFinished(); }));
    EXPECT_EQ(next.result(), 2);
    EXPECT_EQ(ranOn.load(), main);

    // Already complete when attached: still later, on the main queue, never inline.
    bool ran = false;
    auto done = ready(3).then([&](int) { ran = true; });
    // No event has been processed since then() was called, so a handler that has run by now must
    // have run inline.
    EXPECT_FALSE(ran);
    ASSERT_TRUE(runMainQueueUntil([&] { return done.isFinished(); }));
    EXPECT_TRUE(ran);
}

TEST(Futures, HandlerAttachedElsewhereRunsOnThePool) {
    const Qt::HANDLE main = QThread::currentThreadId();
    std::atomic<Qt::HANDLE> ranOn{nullptr};
    std::string threadName;
    Promise<int> promise;
    vesperholm::async::dispatch(false, [&] {
        promise.future().then([&](int) {
            threadName = thisThreadName();
            // Stored last: the wait below watches ranOn, so threadName is complete once it turns
            // non-null.
            ranOn = QThread::currentThreadId();
        });
    });
    // Waits until the pool has attached the handler, so that the promise is still open at that
    // moment and resolve() below is what triggers it.
    vesperholm::async::waitForBackground();
    promise.resolve(5); // completed from the main thread all the same
    ASSERT_TRUE(runMainQueueUntil([&] { return ranOn.load() != nullptr; }));
    EXPECT_NE(ranOn.load(), main);
    EXPECT_EQ(threadName.rfind("pool-", 0), 0u) << threadName << ": not named after its starter";
}

// A chain of results at hand runs on the calling thread before andThen returns, breadth first:
// what each handler hands on waits behind what was handed before it, as on the main queue.
TEST(Futures, AndThenWorksThroughResultsAtHandOnTheCallingThreadInQueueOrder) {
    std::vector<std::string> order;
    // The first handler queues a1 and a2 and finishes with "a done"; a1 then runs and queues a11,
    // which lands behind a2.
    auto finished = ready(0).andThen([&](int) {
        order.push_back("a");
        ready(0).andThen([&](int) {
            order.push_back("a1");
            ready(0).andThen([&](int) { order.push_back("a11"); });
        });
        ready(0).andThen([&](int) { order.push_back("a2"); });
        order.push_back("a done");
    });
    EXPECT_TRUE(finished.isFinished()) << "no hand-over";
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a done", "a1", "a2", "a11"}));
    EXPECT_FALSE(runningInline());

    // A result completed by work run that way is handled in the same run.
    Promise<int> later;
    std::vector<int> seen;
    auto chained = later.future().andThen([&](int v) { seen.push_back(v); });
    runInline([&] { later.resolve(7); });
    EXPECT_TRUE(chained.isFinished());
    EXPECT_EQ(seen, std::vector<int>{7});
}

// One that comes later from another thread is handled as then() would: here on the main queue.
TEST(Futures, AndThenOnAResultFromElsewhereIsHandledAsThenWould) {
    const Qt::HANDLE main = QThread::currentThreadId();
    Promise<int> promise;
    std::atomic<Qt::HANDLE> ranOn{nullptr};
    auto next = promise.future().andThen([&](int value) {
        ranOn = QThread::currentThreadId();
        return value * 2;
    });
    vesperholm::async::dispatch(false, [promise] { promise.resolve(21); });
    ASSERT_TRUE(runMainQueueUntil([&] { return next.isFinished(); }));
    EXPECT_EQ(next.result(), 42);
    EXPECT_EQ(ranOn.load(), main);

    auto flattened = ready(1).andThenAsync([](int v) { return ready(v + 1); });
    EXPECT_TRUE(flattened.isFinished());
    EXPECT_EQ(flattened.result(), 2);
}

// A chain counts the thread hand-overs of the work that carries it; a hand-over to the thread the
// work is on already counts nothing.
TEST(Hops, AChainCountsEveryChangeOfThread) {
    // -1 means not run yet, which the wait on again relies on, as a hop count here is never
    // negative.
    std::atomic<int> onPool{-1}, backOnMain{-1}, again{-1};
    std::atomic<std::uint64_t> chainOnPool{0};
    const auto chain = newChain();
    {
        // dispatch captures the hop while this scope is in force, so the chain travels on after
        // the block has ended. It goes from 0 here to 1 on the pool and 2 back on main; the last
        // dispatch stays on main and leaves it at 2.
        HopScope scope(chain);
        vesperholm::async::dispatch(false, [&] {
            onPool = currentHop().hops;
            chainOnPool = currentHop().chain;
            vesperholm::async::dispatch(true, [&] {
                backOnMain = currentHop().hops;
                vesperholm::async::dispatch(true, [&] { again = currentHop().hops; });
            });
        });
    }
    EXPECT_EQ(currentHop().chain, 0u) << "the scope is over";
    ASSERT_TRUE(runMainQueueUntil([&] { return again.load() >= 0; }));
    EXPECT_EQ(onPool.load(), 1);
    EXPECT_EQ(chainOnPool.load(), chain.chain);
    EXPECT_EQ(backOnMain.load(), 2);
    EXPECT_EQ(again.load(), 2) << "the main queue to itself";
}

TEST(Futures, WhenAllKeepsListOrderWhateverTheArrivalOrder) {
    std::vector<Promise<std::string>> promises(3);
    std::vector<Future<std::string>> futures;
    for (auto& p : promises)
        futures.push_back(p.future());
    auto all = whenAll(futures);
    // Unfinished before each of the three values and finished right after the last, with no event
    // processed in between.
    for (int i : {2, 0, 1}) {
        EXPECT_FALSE(all.isFinished());
        promises[static_cast<std::size_t>(i)].resolve(std::to_string(i));
    }
    ASSERT_TRUE(all.isFinished());
    EXPECT_EQ(all.result(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_TRUE(whenAll(std::vector<Future<int>>{}).result().empty());
}

TEST(Futures, ZipAndChainedFutures) {
    Promise<int> a;
    Promise<std::string> b;
    auto both = zip(a.future(), b.future());
    b.resolve("b");
    EXPECT_FALSE(both.isFinished());
    a.resolve(1);
    EXPECT_EQ(both.result(), std::make_pair(1, std::string("b")));

    // 2 becomes 20 in the outer handler and 21 in the inner; chained finishes only with the inner
    // future.
    auto chained =
        ready(2).thenAsync([](int v) { return ready(v * 10).then([](int w) { return w + 1; }); });
    ASSERT_TRUE(runMainQueueUntil([&] { return chained.isFinished(); }));
    EXPECT_EQ(chained.result(), 21);
}

TEST(Futures, OnlyTheFirstValueCountsAndUnfulfilledPromisesRunNothing) {
    Promise<int> twice;
    twice.resolve(1);
    twice.resolve(2);
    EXPECT_EQ(twice.future().result(), 1);

    bool ran = false;
    // The temporary promise is gone after this statement, so the gathered future can never get its
    // value.
    Future<std::vector<int>> gathered = whenAll(std::vector<Future<int>>{Promise<int>().future()});
    {
        Promise<int> dropped;
        dropped.future().then([&](int) { ran = true; });
    }
    // A handler that must not run can't be waited for, so the main queue gets twenty passes and
    // the pool runs dry before the checks.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    vesperholm::async::waitForBackground();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(gathered.isFinished());
}

// Handlers attached while the value arrives on another thread run exactly once.
TEST(Futures, AttachingWhileCompletingRunsEachHandlerOnce) {
    std::atomic<int> runs{0};
    constexpr int rounds = 2000;
    std::vector<Future<Done>> all;
    for (int i = 0; i < rounds; ++i) {
        Promise<int> promise;
        // Each value races with the then() below: it may land before, during or after the handler
        // is attached. Fewer runs than rounds would mean a lost handler, more a repeated one.
        vesperholm::async::dispatch(false, [promise] { promise.resolve(1); });
        all.push_back(promise.future().then([&](int) { ++runs; }));
    }
    ASSERT_TRUE(runMainQueueUntil([&] {
        return std::all_of(all.begin(), all.end(), [](const auto& f) { return f.isFinished(); });
    }));
    EXPECT_EQ(runs.load(), rounds);
}

} // namespace
