#pragma once

#include "notifications/Presenter.h"

#include <QDBusConnection>

#include <map>
#include <memory>

namespace vesperholm::notifications {

// Shows notifications through the freedesktop notification service on the given bus; with no bus
// connected, or when the service refuses, writes them to the log instead so none goes unseen.
// A late notification keeps its text and carries the hint "x-vesperholm-late".
class DesktopPresenter final : public Presenter {
public:
    explicit DesktopPresenter(QDBusConnection bus = QDBusConnection::sessionBus(),
                              QString applicationName = {});

    void show(const DeliveredNotification& notification) override;
    void withdraw(const QStringList& identifiers) override;

private:
    QDBusConnection bus_;
    QString applicationName_;
    // The service's number for each identifier shown in this run, so a repeat replaces the old one.
    std::shared_ptr<std::map<QString, uint>> shown_;
};

// The line a notification leaves in the log when it cannot be shown on the desktop.
void logNotification(const DeliveredNotification& notification);

} // namespace vesperholm::notifications
