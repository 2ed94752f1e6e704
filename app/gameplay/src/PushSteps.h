#pragma once

// The timing and storing steps the pushers share.

#include "gameplay/Pusher.h"

#include <alerts/StorageProblems.h>
#include <async/Scheduler.h>
#include <records/Message.h>

#include <QDateTime>
#include <QDebug>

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

// The save's outcome as the pusher needs it: true either way. A failure goes to the storage
// problems reporter, which tells the player and the log once; every delivery of a story on a
// failing disk fails, so a line per failure would flood the log.
inline async::Future<bool> settled(const async::Future<bool>& saved, std::string what,
                                   std::shared_ptr<StorageProblems> problems) {
    async::Promise<bool> done;
    saved.onResult([done, what = std::move(what), problems = std::move(problems)](bool stored) {
        if (!stored) {
            const QString detail =
                QString::fromStdString(what + " was not stored; the story moves on");
            if (problems)
                problems->report(StorageProblems::Kind::recordsFailing, detail);
            else
                qWarning().noquote() << QStringLiteral("push: ") + detail;
        }
        done.resolve(true);
    });
    return done.future();
}

inline std::string describe(const Message& message) {
    return "message " + message.id;
}

} // namespace vesperholm::pushing
