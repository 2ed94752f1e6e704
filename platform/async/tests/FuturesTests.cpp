#include "Waiting.h"

#include <async/Futures.h>

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

using namespace vesperholm;

namespace {

TEST(Futures, HandlerAttachedOnTheMainThreadRunsThere) {
    const Qt::HANDLE main = QThread::currentThreadId();
    QPromise<int> promise;
    promise.start();
    std::atomic<Qt::HANDLE> ranOn{nullptr};
    auto next = async::then(promise.future(), [&](int value) {
        ranOn = QThread::currentThreadId();
        return value + 1;
    });
    QThreadPool::globalInstance()->start([&] {
        promise.addResult(1);
        promise.finish();
    });
    ASSERT_TRUE(runMainQueueUntil([&] { return next.isFinished(); }));
    EXPECT_EQ(next.result(), 2);
    EXPECT_EQ(ranOn.load(), main);
}

TEST(Futures, HandlerAttachedElsewhereRunsOnThePool) {
    const Qt::HANDLE main = QThread::currentThreadId();
    std::atomic<Qt::HANDLE> ranOn{nullptr};
    std::atomic<bool> done{false};
    QThreadPool::globalInstance()->start([&] {
        QPromise<int> promise;
        promise.start();
        auto next = async::then(promise.future(), [&](int) {
            ranOn = QThread::currentThreadId();
            done = true;
        });
        promise.addResult(5);
        promise.finish();
        next.waitForFinished();
    });
    ASSERT_TRUE(runMainQueueUntil([&] { return done.load(); }));
    EXPECT_NE(ranOn.load(), main);
    EXPECT_NE(ranOn.load(), nullptr);
}

TEST(Futures, WhenAllKeepsListOrderWhateverTheArrivalOrder) {
    std::vector<QPromise<QString>> promises(3);
    QList<QFuture<QString>> futures;
    for (auto& p : promises) {
        p.start();
        futures.push_back(p.future());
    }
    auto all = async::whenAll(futures);
    for (int i : {2, 0, 1}) {
        EXPECT_FALSE(all.isFinished());
        promises[i].addResult(QString::number(i));
        promises[i].finish();
    }
    ASSERT_TRUE(runMainQueueUntil([&] { return all.isFinished(); }));
    EXPECT_EQ(all.result(), (QList<QString>{"0", "1", "2"}));

    auto none = async::whenAll(QList<QFuture<int>>{});
    ASSERT_TRUE(none.isFinished());
    EXPECT_TRUE(none.result().isEmpty());
}

TEST(Futures, ZipPairsTwoResults) {
    QPromise<int> a;
    QPromise<QString> b;
    a.start();
    b.start();
    auto both = async::zip(a.future(), b.future());
    b.addResult("b");
    b.finish();
    EXPECT_FALSE(both.isFinished());
    a.addResult(1);
    a.finish();
    ASSERT_TRUE(runMainQueueUntil([&] { return both.isFinished(); }));
    EXPECT_EQ(both.result(), std::make_pair(1, QString("b")));
}

TEST(Futures, AnUnfulfilledPromiseNeverRunsItsHandlers) {
    bool ran = false;
    QFuture<QList<int>> gathered;
    {
        QPromise<int> promise;
        promise.start();
        async::then(promise.future(), [&](int) { ran = true; });
        gathered = async::whenAll(QList<QFuture<int>>{promise.future()});
    } // dropped without a result
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(gathered.isFinished() && gathered.resultCount() > 0);
}

} // namespace
