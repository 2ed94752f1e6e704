#pragma once

#include <QFlags>
#include <QString>

#include <functional>
#include <optional>

namespace vesperholm::notifications {

enum class AuthorizationStatus { notDetermined, granted, denied };

enum class AuthorizationOption { alert = 1, sound = 2, badge = 4 };
Q_DECLARE_FLAGS(AuthorizationOptions, AuthorizationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(AuthorizationOptions)

struct NotificationSettings {
    AuthorizationStatus authorizationStatus = AuthorizationStatus::notDetermined;
};

// The stored names of the statuses ("notDetermined", "granted", "denied"); nothing for others.
QString statusName(AuthorizationStatus status);
std::optional<AuthorizationStatus> statusNamed(const QString& name);

// Puts the question to the player and calls `answer` once, on any thread, whenever the player has
// decided. Called on the main queue, at most once per data root.
using AuthorizationAsker =
    std::function<void(AuthorizationOptions options, std::function<void(bool granted)> answer)>;

// Answers at once with the given answer.
AuthorizationAsker fixedAnswer(bool granted);
// For runs with nobody to ask: granted when $VESPERHOLM_NOTIFICATIONS is "granted" at the time of
// asking, else denied, so that tools and tests never pop up desktop notifications unless told to.
AuthorizationAsker headlessAsker();

} // namespace vesperholm::notifications
