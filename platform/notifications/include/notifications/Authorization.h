#pragma once

#include <QFlags>
#include <QString>

#include <functional>
#include <optional>

namespace vesperholm::notifications {

// Whether the player has allowed notifications, refused them, or not been asked yet.
enum class AuthorizationStatus { notDetermined, granted, denied };

// What notifications ask to be allowed to do; combined as AuthorizationOptions.
enum class AuthorizationOption { alert = 1, sound = 2, badge = 4 };
Q_DECLARE_FLAGS(AuthorizationOptions, AuthorizationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(AuthorizationOptions)

// What getNotificationSettings answers: the authorisation status.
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
// For runs with nobody to ask: denied, so that tools and tests never pop up desktop notifications
// unless they pass an asker that grants.
AuthorizationAsker headlessAsker();

} // namespace vesperholm::notifications
