#pragma once

#include "notifications/Authorization.h"
#include "notifications/NotificationRequest.h"

#include <optional>
#include <vector>

namespace vesperholm::notifications {

struct PendingRequest {
    NotificationRequest request;
    QDateTime fireDate;
};

struct CenterState {
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    std::vector<PendingRequest> pending;
    std::vector<DeliveredNotification> delivered;
};

// What the file holds; what cannot be read is reported and left out. A file that cannot be read
// at all is kept beside it as "<file>.damaged" and counts as empty.
CenterState loadState(const QString& file);
// Writes the whole state atomically; the reason when it could not.
std::optional<QString> saveState(const QString& file, const CenterState& state);

} // namespace vesperholm::notifications
