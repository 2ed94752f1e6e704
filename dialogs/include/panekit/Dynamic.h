#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace panekit {

// The dialog kit keeps its own copy of the observable value so that it stands apart from any
// program that uses it.
//
// An observable value, shared by reference (std::shared_ptr) among whoever watches it. Every
// assignment and every in-place change notifies, even when the value stays equal: the listeners
// registered when the notification starts are called in registration order, synchronously on the
// writing thread, each with the value as it stands when it is called. Listeners are never removed,
// so a listener that refers back to the holder's owner captures it weakly.
//
// The lock only keeps the value and the list whole across threads; it is never held while a
// listener runs, so listeners may read and assign freely.
template <class T> class Dynamic {
public:
    using Listener = std::function<void(const T&)>;

    explicit Dynamic(T value) : value_(std::move(value)) {}
    Dynamic(const Dynamic&) = delete;
    Dynamic& operator=(const Dynamic&) = delete;

    T value() const {
        std::lock_guard guard(lock_);
        return value_;
    }

    void setValue(T value) {
        {
            std::lock_guard guard(lock_);
            value_ = std::move(value);
        }
        notify();
    }

    // Changes the stored value in place (say, appends to a stored list), then notifies.
    template <class Change> void mutate(Change&& change) {
        {
            std::lock_guard guard(lock_);
            std::forward<Change>(change)(value_);
        }
        notify();
    }

    // Adds the listener at the end, or with isOnlyOneListener makes it the only one. Calls nobody.
    void bind(Listener listener, bool isOnlyOneListener = false) {
        add(std::make_shared<const Listener>(std::move(listener)), isOnlyOneListener);
    }

    // Registers the listener as bind() does, then calls just that listener with the current value.
    void bindAndFire(Listener listener, bool isOnlyOneListener = false) {
        auto shared = std::make_shared<const Listener>(std::move(listener));
        add(shared, isOnlyOneListener);
        (*shared)(value());
    }

private:
    using Entry = std::shared_ptr<const Listener>;

    void add(Entry listener, bool isOnlyOneListener) {
        std::lock_guard guard(lock_);
        if (isOnlyOneListener) listeners_.clear();
        listeners_.push_back(std::move(listener));
    }

    void notify() {
        std::vector<Entry> listeners;
        {
            std::lock_guard guard(lock_);
            listeners = listeners_;
        }
        for (const auto& listener : listeners)
            (*listener)(value());
    }

    mutable std::mutex lock_;
    T value_;
    std::vector<Entry> listeners_;
};

} // namespace panekit
