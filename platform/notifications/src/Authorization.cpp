/*
 * Turns authorisation statuses into their stored names and back, and makes askers that decide
 * without a player. statusNamed searches by way of statusName, so the spellings stand in one
 * place.
 */
#include "notifications/Authorization.h"

#include <QtGlobal>

namespace vesperholm::notifications {

QString statusName(AuthorizationStatus status) {
    switch (status) {
    case AuthorizationStatus::notDetermined:
        return QStringLiteral("notDetermined");
    case AuthorizationStatus::granted:
        return QStringLiteral("granted");
    case AuthorizationStatus::denied:
        return QStringLiteral("denied");
    }
    return {};
}

std::optional<AuthorizationStatus> statusNamed(const QString& name) {
    for (auto status : {AuthorizationStatus::notDetermined, AuthorizationStatus::granted,
                        AuthorizationStatus::denied})
        if (statusName(status) == name) return status;
    return std::nullopt;
}

AuthorizationAsker fixedAnswer(bool granted) {
    // The answer comes before the asker returns, on the caller's thread, so the caller must be
    // ready for it by then.
    return [granted](AuthorizationOptions, std::function<void(bool)> answer) { answer(granted); };
}

AuthorizationAsker headlessAsker() {
    return fixedAnswer(false);
}

} // namespace vesperholm::notifications
