#pragma once

#include "notifications/NotificationRequest.h"

#include <QStringList>

namespace vesperholm::notifications {

// Shows notifications to the player. The centre calls it on the main queue only, and only for
// what the player allowed.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void show(const DeliveredNotification& notification) = 0;
    // The delivered notifications with these identifiers were removed; take them off the screen.
    virtual void withdraw(const QStringList& identifiers) { (void)identifiers; }
};

} // namespace vesperholm::notifications
