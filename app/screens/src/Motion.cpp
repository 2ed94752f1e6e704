/*
 * Keeps one flag for reduced motion, shared by C++ and QML across the process, and signals when it
 * changes.
 */
#include "screens/Motion.h"

#include <QQmlEngine>

namespace vesperholm {

Motion* Motion::instance() {
    static Motion* motion = new Motion;
    return motion;
}

Motion* Motion::create(QQmlEngine*, QJSEngine*) {
    // With C++ ownership a QML engine will not delete the shared object.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void Motion::setReduced(bool reduced) {
    if (reduced == reduced_) return;
    reduced_ = reduced;
    emit reducedChanged();
}

} // namespace vesperholm
