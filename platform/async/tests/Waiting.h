#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

// Runs the main queue until the condition holds; the deadline only stops a broken test from
// hanging.
template <class Condition> bool runMainQueueUntil(Condition done) {
    QDeadlineTimer deadline(30000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
