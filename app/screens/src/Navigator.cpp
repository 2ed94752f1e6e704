#include "screens/Navigator.h"

#include <QMetaMethod>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vesperholm {

Navigator::Navigator(QObject* parent) : QObject(parent) {}

void Navigator::adopt(QObject* controller) {
    if (!controller) return;
    if (controller->metaObject()->indexOfSignal("closeRequested()") >= 0)
        connect(controller, SIGNAL(closeRequested()), this, SLOT(dismissSender()),
                Qt::UniqueConnection);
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

// The intro film's pipeline goes with its screen; what its decoders took from the heap is then
// handed back to the system, which glibc does not do by itself for memory freed in small pieces
// (about 60 MB after the film).
static void handBackFreedMemory() {
#ifdef __GLIBC__
    QTimer::singleShot(1000, [] { malloc_trim(0); });
#endif
}

void Navigator::screenClosed(QObject* controller) {
    for (const auto& shown : stack_)
        if (shown.controller == controller && shown.screen == QLatin1String("intro"))
            handBackFreedMemory();
    const auto before = stack_.size();
    stack_.removeIf([controller](const Shown& shown) {
        return shown.controller == controller || !shown.controller;
    });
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
    for (const auto& shown : stack_)
        names << shown.screen;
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
