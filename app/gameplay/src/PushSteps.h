#pragma once

// The timing and storing steps the pushers share.

#include "gameplay/Pusher.h"

#include <async/Scheduler.h>
#include <records/Message.h>

#include <QDateTime>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace vesperholm::pushing {

using async::Duration;

inline Duration seconds(double value) {
    return Duration(static_cast<Duration::rep>(std::llround(value * 1000.0)));
}

inline QDateTime now() {
    return async::Scheduler::shared().now();
}

// Runs the step on the main queue after the delay while the owner lives; no delay still goes
// through the main queue, but without waiting for the clock.
inline void later(Duration delay, const std::weak_ptr<Pusher>& owner, std::function<void()> step) {
    if (delay.count() > 0) {
        async::Scheduler::shared().after(delay, owner, std::move(step));
        return;
    }
    async::dispatch(true, [owner, step = std::move(step)] {
        if (!owner.expired()) step();
    });
}

inline std::string describe(const Message& message) {
    return "message " + message.id;
}

} // namespace vesperholm::pushing
