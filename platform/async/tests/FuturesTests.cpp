/*
 * Checks on which thread a future's handlers run, how futures combine, and that each handler runs
 * at most once. Handlers attached on the main thread need its event loop, so those tests pump it
 * with runMainQueueUntil(); a combined future whose inputs are resolved directly is read without
 * pumping.
 */
#include "Waiting.h"

#include <async/Futures.h>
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
    // Resolved on a pool thread, so the handler has to travel back to the main queue, where it was
    // attached.
    vesperholm::async::dispatch(false, [promise] { promise.resolve(1); });
    ASSERT_TRUE(runMainQueueUntil([&] { return next.isFinished(); }));
    EXPECT_EQ(next.result(), 2);
    EXPECT_EQ(ranOn.load(), main);

    // Already complete when attached: still later, on the main queue, never inline.
    bool ran = false;
    auto done = ready(3).then([&](int) { ran = true; });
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
            // Written last: once the main thread sees a value here, threadName is complete and can
            // be read without a lock.
            ranOn = QThread::currentThreadId();
        });
    });
    // Makes sure the handler is attached before the promise is resolved, and that the job is
    // finished with the locals it captured by reference.
    vesperholm::async::waitForBackground();
    promise.resolve(5); // completed from the main thread all the same
    ASSERT_TRUE(runMainQueueUntil([&] { return ranOn.load() != nullptr; }));
    EXPECT_NE(ranOn.load(), main);
    EXPECT_EQ(threadName.rfind("pool-", 0), 0u) << threadName << ": not named after its starter";
}

TEST(Futures, WhenAllKeepsListOrderWhateverTheArrivalOrder) {
    std::vector<Promise<std::string>> promises(3);
    std::vector<Future<std::string>> futures;
    for (auto& p : promises) futures.push_back(p.future());
    auto all = whenAll(futures);
    // Resolved as 2, 0, 1, yet the result must read 0, 1, 2. The check at the top of each round
    // shows that one or two values are not enough.
    for (int i : {2, 0, 1}) {
        EXPECT_FALSE(all.isFinished());
        promises[static_cast<std::size_t>(i)].resolve(std::to_string(i));
    }
    ASSERT_TRUE(all.isFinished());
    EXPECT_EQ(all.result(), (std::vector<std::string>{"0", "1", "2"}));
    // An empty list has nothing to wait for, so its result is there at once.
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

    // The value goes from 2 to 20 in the inner future and to 21 in its handler; the outer future
    // must wait for the inner one.
    auto chained = ready(2).thenAsync([](int v) { return ready(v * 10).then([](int w) { return w + 1; }); });
    ASSERT_TRUE(runMainQueueUntil([&] { return chained.isFinished(); }));
    EXPECT_EQ(chained.result(), 21);
}

TEST(Futures, OnlyTheFirstValueCountsAndUnfulfilledPromisesRunNothing) {
    Promise<int> twice;
    twice.resolve(1);
    twice.resolve(2);
    EXPECT_EQ(twice.future().result(), 1);

    bool ran = false;
    // The only promise is a temporary that is gone after this line, so the gathered future can
    // never finish.
    Future<std::vector<int>> gathered = whenAll(std::vector<Future<int>>{Promise<int>().future()});
    {
        Promise<int> dropped;
        dropped.future().then([&](int) { ran = true; });
    }
    // That nothing happens cannot be waited for, so both queues get a fair chance to run a stray
    // handler before the checks.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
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
        // Each round races the pool's resolve() against then() on this thread, so over many rounds
        // the handler is attached both before and after completion. A lost handler would leave a
        // future unfinished; a doubled one would push the count above 2000.
        Promise<int> promise;
        vesperholm::async::dispatch(false, [promise] { promise.resolve(1); });
        all.push_back(promise.future().then([&](int) { ++runs; }));
    }
    ASSERT_TRUE(runMainQueueUntil([&] {
        return std::all_of(all.begin(), all.end(), [](const auto& f) { return f.isFinished(); });
    }));
    EXPECT_EQ(runs.load(), rounds);
}

} // namespace
