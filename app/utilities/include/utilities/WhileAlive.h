#pragma once

#include <memory>
#include <utility>

namespace vesperholm {

// A callback that holds its owner weakly: it calls `f(owner, arguments…)` while the owner lives
// and does nothing once it is gone. Delayed steps and store completions outlive screens.
template <class T, class F> auto whileAlive(std::weak_ptr<T> owner, F f) {
    return [owner = std::move(owner), f = std::move(f)](auto&&... arguments) {
        if (auto self = owner.lock()) f(*self, std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace vesperholm
