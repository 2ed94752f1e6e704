/*
 * Asks the desktop over the session bus to hold off the screen saver, and withdraws the request
 * later. setHeld() records only the wish; apply() compares it with the cookie from the last
 * granted request and sends whichever call closes the gap. Requests are asynchronous, and their
 * reply runs apply() again, so the latest wish wins.
 */
#include "screensaver/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace vesperholm {

namespace {

Q_LOGGING_CATEGORY(screenSaverLog, "vesperholm.screensaver")

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QString applicationName, QObject* parent)
    : QObject(parent), applicationName_(std::move(applicationName)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    // The bus drops a hold when its owner disconnects, but a quit should say so itself.
    if (cookie_) {
        auto bus = QDBusConnection::sessionBus();
        bus.call(QDBusMessage::createMethodCall(service, path, service, QStringLiteral("UnInhibit"))
                     << *cookie_,
                 QDBus::NoBlock);
    }
}

void ScreenSaverInhibitor::setHeld(bool held) {
    wanted_ = held;
    apply();
}

void ScreenSaverInhibitor::apply() {
    if (asking_) return; // the answer's arrival applies what is wanted by then
    auto bus = QDBusConnection::sessionBus();
    if (wanted_ && !cookie_) {
        if (!bus.isConnected()) {
            if (!unavailableReported_)
                qCInfo(screenSaverLog) << "no session bus; the screen may dim";
            // Shared with the refusal branch below and never reset, so one object logs at most one
            // failure.
            unavailableReported_ = true;
            return;
        }
        asking_ = true;
        auto call = bus.asyncCall(
            QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Inhibit"))
            << applicationName_ << QStringLiteral("playing"));
        // As a child of this object the watcher dies with it, so a late reply cannot reach a
        // destroyed inhibitor.
        auto* watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    // Must precede the apply() below, which would otherwise return at its first
                    // check.
                    asking_ = false;
                    QDBusPendingReply<uint> reply = *w;
                    if (reply.isError()) {
                        if (!unavailableReported_)
                            qCInfo(screenSaverLog) << "the screen saver would not be held off:"
                                                   << reply.error().message();
                        unavailableReported_ = true;
                        // No retry here; the next setHeld(true) asks again, since no cookie is
                        // stored.
                        return;
                    }
                    cookie_ = reply.value();
                    // If setHeld(false) came during the wait, this call finds a cookie nobody
                    // wants and releases it at once.
                    apply();
                });
    } else if (!wanted_ && cookie_) {
        bus.call(QDBusMessage::createMethodCall(service, path, service, QStringLiteral("UnInhibit"))
                     << *cookie_,
                 QDBus::NoBlock);
        // Without this, a later setHeld(true) would take the released cookie for a live hold and
        // ask for nothing.
        cookie_.reset();
    }
}

} // namespace vesperholm
