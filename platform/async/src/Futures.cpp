#include "async/Futures.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace vesperholm::async {

bool onMainThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void dispatch(bool toMainQueue, std::function<void()> work) {
    auto* app = QCoreApplication::instance();
    if (toMainQueue && app) {
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
        return;
    }
    QThreadPool::globalInstance()->start(std::move(work));
}

} // namespace vesperholm::async
