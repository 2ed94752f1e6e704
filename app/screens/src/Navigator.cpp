/*
 * Keeps the stack of shown screens, each a name with its controller, and asks for screens to be
 * presented, replaced or dismissed by emitting signals. Presenting and replacing change the stack
 * at once, while a dismissal is only a request: the entry stays until screenClosed is called for
 * its controller. A controller's own closeRequested signal leads to the same request.
 */
#include "screens/Navigator.h"

#include <QMetaMethod>

namespace vesperholm {

Navigator::Navigator(QObject* parent) : QObject(parent) {}

void Navigator::adopt(QObject* controller) {
    if (!controller) return;
    // A controller without this signal is accepted too. The unique connection keeps one that is
    // adopted twice from asking twice.
    if (controller->metaObject()->indexOfSignal("closeRequested()") >= 0)
        connect(controller, SIGNAL(closeRequested()), this, SLOT(dismissSender()), Qt::UniqueConnection);
}

void Navigator::present(const QString& screen, QObject* controller) {
    adopt(controller);
    stack_.append({screen, controller});
    emit screensChanged();
    emit presentRequested(screen, controller);
}

void Navigator::replaceRoot(const QString& screen, QObject* controller) {
    adopt(controller);
    // QML reports each old screen closed once the dissolve has ended; their controllers go then.
    stack_ = {{screen, controller}};
    emit screensChanged();
    emit rootRequested(screen, controller);
}

void Navigator::dismiss(QObject* controller) {
    // A controller that has left the stack, as after replaceRoot, is ignored, so its late request
    // emits nothing.
    for (const auto& shown : stack_)
        if (shown.controller == controller) return emit dismissRequested(controller);
}

void Navigator::dismissSender() {
    dismiss(sender());
}

void Navigator::screenClosed(QObject* controller) {
    const auto before = stack_.size();
    // Entries with a null controller are dropped as well, whichever controller was closed.
    stack_.removeIf([controller](const Shown& shown) { return shown.controller == controller || !shown.controller; });
    if (stack_.size() != before) emit screensChanged();
    release(controller);
}

void Navigator::release(QObject* controller) {
    // Only controllers parented to the navigator are deleted here; deleteLater lets a signal still
    // being delivered finish first.
    if (controller && controller->parent() == this) controller->deleteLater();
}

QStringList Navigator::screens() const {
    QStringList names;
    for (const auto& shown : stack_) names << shown.screen;
    return names;
}

QString Navigator::top() const {
    return stack_.isEmpty() ? QString() : stack_.last().screen;
}

QList<QObject*> Navigator::controllers() const {
    QList<QObject*> list;
    for (const auto& shown : stack_)
        if (shown.controller) list << shown.controller.data();
    return list;
}

bool Navigator::isShown(const QObject* controller) const {
    for (const auto& shown : stack_)
        if (shown.controller == controller) return true;
    return false;
}

} // namespace vesperholm
