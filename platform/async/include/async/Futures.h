#pragma once

// QtCore futures on the program's default execution context: a success handler attached on the
// main thread runs on the main thread; attached anywhere else it runs on the shared background
// pool. A future that never completes (its promise dropped unfulfilled) never runs its handlers.

#include <QCoreApplication>
#include <QFuture>
#include <QList>
#include <QPromise>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace vesperholm::async {

inline bool onMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Attaches a success handler on the default execution context.
template <class T, class F> auto then(QFuture<T> future, F&& handler) {
    if (onMainThread()) return future.then(QCoreApplication::instance(), std::forward<F>(handler));
    return future.then(QThreadPool::globalInstance(), std::forward<F>(handler));
}

// Attaches a handler that itself answers with a future; the result completes with the inner one.
namespace detail {
template <class> struct FutureValue;
template <class R> struct FutureValue<QFuture<R>> {
    using type = R;
};
} // namespace detail

template <class T, class F> auto thenAsync(QFuture<T> future, F&& handler) {
    using Inner = std::invoke_result_t<F, T>;
    using R = typename detail::FutureValue<Inner>::type;
    auto promise = std::make_shared<QPromise<R>>();
    promise->start();
    QFuture<R> result = promise->future();
    then(future, [promise, handler = std::forward<F>(handler)](T value) mutable {
        Inner inner = handler(std::move(value));
        inner.then(QtFuture::Launch::Sync, [promise](R r) {
            promise->addResult(std::move(r));
            promise->finish();
        });
    });
    return result;
}

template <class T> QFuture<std::decay_t<T>> ready(T&& value) {
    return QtFuture::makeReadyFuture(std::forward<T>(value));
}

namespace detail {
// Collects results as they arrive, in list order, and completes once with all of them.
template <class T> struct Gathering {
    explicit Gathering(qsizetype count) : results(count), left(count) { promise.start(); }
    std::mutex lock;
    QList<std::optional<T>> results;
    qsizetype left;
    QPromise<QList<T>> promise;

    void arrive(qsizetype at, T value) {
        std::lock_guard guard(lock);
        results[at] = std::move(value);
        if (--left > 0) return;
        QList<T> all;
        all.reserve(results.size());
        for (auto& r : results) all.push_back(std::move(*r));
        promise.addResult(std::move(all));
        promise.finish();
    }
};
} // namespace detail

// Completes with every result, in the order of the list, once the last one has arrived.
template <class T> QFuture<QList<T>> whenAll(const QList<QFuture<T>>& futures) {
    if (futures.isEmpty()) return QtFuture::makeReadyFuture(QList<T>());
    auto gathering = std::make_shared<detail::Gathering<T>>(futures.size());
    QFuture<QList<T>> result = gathering->promise.future();
    for (qsizetype i = 0; i < futures.size(); ++i) {
        QFuture<T> f = futures[i];
        f.then(QtFuture::Launch::Sync, [gathering, i](T value) { gathering->arrive(i, std::move(value)); });
    }
    return result;
}

// Both results together, once both have arrived.
template <class A, class B> QFuture<std::pair<A, B>> zip(QFuture<A> first, QFuture<B> second) {
    struct Pairing {
        std::mutex lock;
        std::optional<A> a;
        std::optional<B> b;
        QPromise<std::pair<A, B>> promise;
        void completeIfBoth() {
            if (!a || !b) return;
            promise.addResult(std::make_pair(std::move(*a), std::move(*b)));
            promise.finish();
        }
    };
    auto pairing = std::make_shared<Pairing>();
    pairing->promise.start();
    QFuture<std::pair<A, B>> result = pairing->promise.future();
    first.then(QtFuture::Launch::Sync, [pairing](A value) {
        std::lock_guard guard(pairing->lock);
        pairing->a = std::move(value);
        pairing->completeIfBoth();
    });
    second.then(QtFuture::Launch::Sync, [pairing](B value) {
        std::lock_guard guard(pairing->lock);
        pairing->b = std::move(value);
        pairing->completeIfBoth();
    });
    return result;
}

} // namespace vesperholm::async
