#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <optional>

namespace vesperholm::notifications {

// What a notification shows: title, body, sound and badge, with data for whoever opens it.
struct NotificationContent {
    QString title;
    QString body;
    bool sound = false; // the platform's default sound
    std::optional<int> badge;
    // Kept as JSON across restarts: plain values, lists and maps only.
    QVariantMap userInfo;

    bool operator==(const NotificationContent&) const = default;
};

// Fires once, the interval after the request was added, on the program's clock.
struct TimeIntervalTrigger {
    std::chrono::milliseconds interval{0};
    bool repeats = false; // only one-shot triggers are supported; add() refuses repeating ones

    bool operator==(const TimeIntervalTrigger&) const = default;
};

// A notification to show later; a request added with the identifier of another replaces it.
struct NotificationRequest {
    QString identifier;
    NotificationContent content;
    TimeIntervalTrigger trigger;

    bool operator==(const NotificationRequest&) const = default;
};

// A notification that has been shown, and when.
struct DeliveredNotification {
    NotificationRequest request;
    QDateTime date; // when it was shown
    // It fell due while the program was not running and was shown at the next start.
    bool late = false;

    bool operator==(const DeliveredNotification&) const = default;
};

// Why the centre refused a request or could not save its state.
struct NotificationError {
    QString message;
};

} // namespace vesperholm::notifications
