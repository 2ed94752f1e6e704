#pragma once

#include <async/Scheduler.h>

#include <QObject>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <memory>

namespace vesperholm {

// Anything that can stop taking touches: views, QML items, test doubles.
template <class T>
concept Enableable = requires(T& target) {
    target.setEnabled(true);
};

namespace detail {
inline async::Duration secondsToDuration(double seconds) {
    return async::Duration(std::llround(std::max(0.0, seconds) * 1000.0));
}
} // namespace detail

// Stops the target taking touches at once and lets it take them again after `seconds`, on the
// main queue (against double taps). Each call schedules its own re-enable, so a second call
// before the first delay ends does not postpone it. The target is held weakly.
template <Enableable T> void blockInteraction(const std::shared_ptr<T>& target, double seconds) {
    if (!target) return;
    target->setEnabled(false);
    std::weak_ptr<T> weak = target;
    async::Scheduler::shared().after(detail::secondsToDuration(seconds),
                                     std::weak_ptr<const void>(target), [weak] {
                                         if (auto alive = weak.lock()) alive->setEnabled(true);
                                     });
}

template <Enableable T>
requires std::derived_from<T, QObject>
void blockInteraction(T* target, double seconds) {
    if (!target) return;
    target->setEnabled(false);
    // The scheduler runs the action only while the object is alive.
    async::Scheduler::shared().after(detail::secondsToDuration(seconds), target,
                                     [target] { target->setEnabled(true); });
}

} // namespace vesperholm
