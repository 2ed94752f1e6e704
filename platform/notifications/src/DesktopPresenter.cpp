/*
 * Sends notifications over D-Bus to the desktop's notification service, and writes a log line when
 * the bus is not connected or the reply is an error. show() does not wait: the reply later brings
 * the service's number, which is kept in shown_ under the request's identifier. The next show()
 * passes that number to replace the old notification, and withdraw() passes it to close it.
 */
#include "notifications/DesktopPresenter.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace vesperholm::notifications {

namespace {
constexpr auto service = "org.freedesktop.Notifications";
constexpr auto path = "/org/freedesktop/Notifications";
constexpr auto interface = "org.freedesktop.Notifications";

// Only builds the message; the caller appends the arguments in the method's order and sends it.
QDBusMessage call(const char* method) {
    return QDBusMessage::createMethodCall(service, path, interface, method);
}
} // namespace

void logNotification(const DeliveredNotification& notification) {
    const auto& request = notification.request;
    qInfo("Notification %s%s: %s | %s", qUtf8Printable(request.identifier),
          notification.late ? " (late)" : "", qUtf8Printable(request.content.title),
          qUtf8Printable(request.content.body));
}

DesktopPresenter::DesktopPresenter(QDBusConnection bus, QString applicationName)
    : bus_(std::move(bus)), applicationName_(std::move(applicationName)),
      shown_(std::make_shared<std::map<QString, uint>>()) {}

void DesktopPresenter::show(const DeliveredNotification& notification) {
    if (!bus_.isConnected()) {
        logNotification(notification);
        return;
    }
    const auto& content = notification.request.content;
    QVariantMap hints;
    if (content.sound)
        hints.insert("sound-name", QStringLiteral("message-new-instant"));
    else
        hints.insert("suppress-sound", true);
    if (notification.late) hints.insert("x-vesperholm-late", true);

    const auto previous = shown_->find(notification.request.identifier);
    QDBusMessage notify = call("Notify");
    // In order: application name, number to replace (0 for a new notification), icon, title, body,
    // actions, hints and timeout, where -1 leaves the time to the service. D-Bus derives the
    // signature from the argument types, hence 0u and not 0.
    notify << (applicationName_.isEmpty() ? QCoreApplication::applicationName() : applicationName_)
           << (previous != shown_->end() ? previous->second : 0u) << QString() << content.title
           << content.body << QStringList() << hints << -1;

    // The watcher has no parent, so the handler below has to delete it.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify));
    // The reply may arrive after the presenter is gone; the weak pointer tells, and keeps the map
    // from outliving it.
    std::weak_ptr<std::map<QString, uint>> shown = shown_;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [shown, notification](QDBusPendingCallWatcher* finished) {
                         // Deleted later, not at once, because the watcher is still emitting this
                         // signal.
                         finished->deleteLater();
                         QDBusPendingReply<uint> reply = *finished;
                         // A reply that does not carry a uint counts as an error too.
                         if (reply.isError()) {
                             // No notification service on this desktop: the log still has it.
                             qWarning("Notification service: %s",
                                      qUtf8Printable(reply.error().message()));
                             logNotification(notification);
                             return;
                         }
                         if (auto ids = shown.lock())
                             (*ids)[notification.request.identifier] = reply.value();
                     });
}

void DesktopPresenter::withdraw(const QStringList& identifiers) {
    for (const auto& identifier : identifiers) {
        auto found = shown_->find(identifier);
        // What was never shown on the desktop in this run has no number to close.
        if (found == shown_->end()) continue;
        QDBusMessage close = call("CloseNotification");
        close << found->second;
        bus_.send(close);
        // Forgotten, so that showing the identifier again starts a new notification with 0.
        shown_->erase(found);
    }
}

} // namespace vesperholm::notifications
