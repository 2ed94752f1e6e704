#pragma once

// One-shot results with success handlers, on the program's default execution context: a handler
// attached on the main thread runs on the main queue; attached anywhere else it runs on the shared
// background pool. A result completes at most once; a promise dropped without a value never runs
// the handlers of its future.
//
// These are the program's own rather than QFuture's continuations: with the QtCore this project
// builds on, a continuation attached while its future completes on another thread can run twice.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vesperholm::async {

// The value of a result that carries none.
using Done = std::monostate;

bool onMainThread();
// Runs the work later: on the main queue, or on the shared background pool.
void dispatch(bool toMainQueue, std::function<void()> work);
// Whether the background pool has work queued or running; and waiting until it has none.
bool backgroundBusy();
void waitForBackground();
// Whether work handed to the main queue has not run yet.
bool mainQueuePending();

// Runs the job on the calling thread, after what this thread was handed before it: the outermost
// call works through every job handed meanwhile, in order, before it returns. So a chain of
// results that are all at hand is worked through breadth first, as the main queue would, without
// a hand-over (see Future::andThen).
void runInline(std::function<void()> job);
// Whether the calling thread is working through such jobs now.
bool runningInline();

template <class T> class Future;
template <class T> class Promise;
template <class T> Future<std::decay_t<T>> ready(T&& value);

namespace detail {
template <class T> struct State {
    std::mutex lock;
    std::condition_variable finished;
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> waiting;

    // Runs `handler` with the value on the completing thread, or at once when it is already there.
    void whenDone(std::function<void(const T&)> handler) {
        std::unique_lock guard(lock);
        if (!value) {
            waiting.push_back(std::move(handler));
            return;
        }
        guard.unlock();
        handler(*value);
    }
};

template <class> struct FutureValue;
template <class R> struct FutureValue<Future<R>> { using type = R; };

template <class F, class T> using HandlerResult = std::invoke_result_t<F, const T&>;
template <class R> using Stored = std::conditional_t<std::is_void_v<R>, Done, R>;
} // namespace detail

// The reading end of a one-shot result: handlers attached with then() run once it completes.
template <class T> class Future {
public:
    bool isFinished() const {
        std::lock_guard guard(state_->lock);
        return state_->value.has_value();
    }

    // Blocks until the value is there; for tools, tests and benchmarks, never for the main thread
    // of a running game.
    const T& result() const {
        std::unique_lock guard(state_->lock);
        state_->finished.wait(guard, [&] { return state_->value.has_value(); });
        return *state_->value;
    }

    // Attaches a success handler on the default execution context; its result completes the
    // returned future (a handler returning nothing completes it with Done).
    template <class F> auto then(F handler) const {
        using R = detail::HandlerResult<F, T>;
        using V = detail::Stored<R>;
        Promise<V> next;
        Future<V> result = next.future();
        bool toMain = onMainThread();
        state_->whenDone([toMain, next, handler = std::move(handler)](const T& value) mutable {
            dispatch(toMain, [next, handler = std::move(handler), value]() mutable {
                if constexpr (std::is_void_v<R>) {
                    handler(value);
                    next.resolve(Done{});
                } else {
                    next.resolve(handler(value));
                }
            });
        });
        return result;
    }

    // As then(), except that the handler runs on the calling thread (see runInline) when the
    // value is already there, or when it comes from work this thread runs that way: a chain of
    // results that are all at hand costs no hand-over. A value that comes later from elsewhere
    // is handled as then() does.
    template <class F> auto andThen(F handler) const {
        using R = detail::HandlerResult<F, T>;
        using V = detail::Stored<R>;
        Promise<V> next;
        Future<V> future = next.future();
        auto work = [next, handler = std::move(handler)](const T& value) mutable {
            if constexpr (std::is_void_v<R>) {
                handler(value);
                next.resolve(Done{});
            } else {
                next.resolve(handler(value));
            }
        };
        if (isFinished()) {
            runInline([work = std::move(work), value = result()]() mutable { work(value); });
            return future;
        }
        bool toMain = onMainThread();
        state_->whenDone([toMain, work = std::move(work)](const T& value) mutable {
            auto job = [work = std::move(work), value]() mutable { work(value); };
            if (runningInline())
                runInline(std::move(job));
            else
                dispatch(toMain, std::move(job));
        });
        return future;
    }

    // As thenAsync(), on andThen()'s terms.
    template <class F> auto andThenAsync(F handler) const {
        using Inner = detail::HandlerResult<F, T>;
        using R = typename detail::FutureValue<Inner>::type;
        Promise<R> next;
        Future<R> result = next.future();
        andThen([next, handler = std::move(handler)](const T& value) mutable {
            Inner inner = handler(value);
            inner.onResult([next](const R& r) { next.resolve(r); });
        });
        return result;
    }

    // Runs the callback on whichever thread completes the future (at once when it already has).
    // Only for combinators that do no real work; handlers belong in then().
    void onResult(std::function<void(const T&)> callback) const {
        state_->whenDone(std::move(callback));
    }

    // Attaches a handler that answers with a future of its own; the result follows that one.
    template <class F> auto thenAsync(F handler) const {
        using Inner = detail::HandlerResult<F, T>;
        using R = typename detail::FutureValue<Inner>::type;
        Promise<R> next;
        Future<R> result = next.future();
        then([next, handler = std::move(handler)](const T& value) mutable {
            Inner inner = handler(value);
            inner.onResult([next](const R& r) { next.resolve(r); });
        });
        return result;
    }

private:
    friend class Promise<T>;
    explicit Future(std::shared_ptr<detail::State<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::State<T>> state_;
};

// The writing end of a one-shot result; copies share it, and the first value resolved wins.
template <class T> class Promise {
public:
    Promise() : state_(std::make_shared<detail::State<T>>()) {}

    Future<T> future() const { return Future<T>(state_); }

    // The first value wins; later ones are ignored.
    void resolve(T value) const {
        std::vector<std::function<void(const T&)>> handlers;
        {
            std::lock_guard guard(state_->lock);
            if (state_->value) return;
            state_->value = std::move(value);
            handlers.swap(state_->waiting);
        }
        state_->finished.notify_all();
        for (auto& handler : handlers)
            handler(*state_->value);
    }

private:
    std::shared_ptr<detail::State<T>> state_;
};

template <class T> Future<std::decay_t<T>> ready(T&& value) {
    Promise<std::decay_t<T>> promise;
    promise.resolve(std::forward<T>(value));
    return promise.future();
}

// Every result, in the order of the list, once the last one has arrived.
template <class T> Future<std::vector<T>> whenAll(const std::vector<Future<T>>& futures) {
    if (futures.empty()) return ready(std::vector<T>());
    struct Gathering {
        std::mutex lock;
        std::vector<std::optional<T>> results;
        std::size_t left;
        Promise<std::vector<T>> promise;
    };
    auto gathering = std::make_shared<Gathering>();
    gathering->results.resize(futures.size());
    gathering->left = futures.size();
    for (std::size_t i = 0; i < futures.size(); ++i) {
        futures[i].onResult([gathering, i](const T& value) {
            std::vector<T> all;
            {
                std::lock_guard guard(gathering->lock);
                gathering->results[i] = value;
                if (--gathering->left > 0) return;
                for (auto& r : gathering->results)
                    all.push_back(std::move(*r));
            }
            gathering->promise.resolve(std::move(all));
        });
    }
    return gathering->promise.future();
}

// Both results together, once both have arrived.
template <class A, class B>
Future<std::pair<A, B>> zip(const Future<A>& first, const Future<B>& second) {
    struct Pairing {
        std::mutex lock;
        std::optional<A> a;
        std::optional<B> b;
        Promise<std::pair<A, B>> promise;
        void arrived(std::unique_lock<std::mutex> guard) {
            if (!a || !b) return;
            auto both = std::make_pair(*a, *b);
            guard.unlock();
            promise.resolve(std::move(both));
        }
    };
    auto pairing = std::make_shared<Pairing>();
    first.onResult([pairing](const A& value) {
        std::unique_lock guard(pairing->lock);
        pairing->a = value;
        pairing->arrived(std::move(guard));
    });
    second.onResult([pairing](const B& value) {
        std::unique_lock guard(pairing->lock);
        pairing->b = value;
        pairing->arrived(std::move(guard));
    });
    return pairing->promise.future();
}

} // namespace vesperholm::async
