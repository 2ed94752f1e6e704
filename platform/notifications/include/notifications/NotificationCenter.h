#pragma once

#include "notifications/Authorization.h"
#include "notifications/NotificationRequest.h"
#include "notifications/Presenter.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vesperholm::notifications {

// The phone's local notification centre. The authorisation status and the pending and delivered
// notifications live in "Notifications.json" under the data root, so they survive restarts.
// Requests fire on the program's scheduler while the centre exists; those that fell due while it
// did not are shown as late when the next one is created. Nothing is shown unless the player
// granted it; what fires otherwise is dropped.
//
// One centre per data root at a time. Any thread may call; completions and the presenter run on
// the main queue.
class NotificationCenter {
public:
    // Keeps its state in `dataFolder` (the data root). Without a presenter, the desktop one;
    // without an asker, the headless one.
    explicit NotificationCenter(const QString& dataFolder,
                                std::shared_ptr<Presenter> presenter = nullptr,
                                AuthorizationAsker asker = nullptr);
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Asks the player only while the status is not determined, and never twice: later calls get
    // the answer already given. The error says the answer could not be saved.
    void requestAuthorization(
        AuthorizationOptions options,
        std::function<void(bool granted, std::optional<NotificationError> error)> completion);
    void getNotificationSettings(std::function<void(NotificationSettings settings)> completion);

    // Schedules the request, replacing a pending one with the same identifier.
    void add(NotificationRequest request,
             std::function<void(std::optional<NotificationError> error)> completion = nullptr);
    // In the order they were added.
    void pendingRequests(std::function<void(std::vector<NotificationRequest>)> completion);
    // In the order they were shown.
    void deliveredNotifications(std::function<void(std::vector<DeliveredNotification>)> completion);

    void removePendingRequests(const QStringList& identifiers);
    void removeAllPendingRequests();
    void removeDeliveredNotifications(const QStringList& identifiers);
    void removeAllDeliveredNotifications();

private:
    class Core;
    std::shared_ptr<Core> core_;
};

} // namespace vesperholm::notifications
