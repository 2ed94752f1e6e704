/*
 * Lets QML tests raise dialogs through a DialogHost and records the closures that run as strings.
 * attach() must come first, because alert() and spinner() use the host it makes, and
 * setCondition() needs the condition made by spinner(). The recorded closures end in log(), which
 * moves to the fixture's own thread and notes whether a dialog view is still over the item.
 */
#include "Fixture.h"

#include <QThread>

#include <thread>

using Alert = panekit::AlertViewController;
using Spinner = panekit::SpinnerViewController;

QString Fixture::shotsDir() const {
    return qEnvironmentVariable("PANEKIT_SHOTS_DIR");
}

void Fixture::attach(QQuickItem* over) {
    over_ = over;
    host_ = std::make_shared<panekit::DialogHost>(over);
    condition_.reset();
    ran_.clear();
    emit hostChanged();
    emit ranChanged();
}

void Fixture::alert(const QString& text, const QStringList& titles, bool bare) {
    static const char* const names[] = {"ok", "cancel", "cancel2"};
    std::optional<Alert::AlertButtonViewModel> buttons[3];
    for (int i = 0; i < 3 && i < titles.size(); ++i) {
        // An empty title leaves its slot without a button: "Yes", "", "Later" gives ok and cancel2
        // but no cancel.
        if (titles[i].isEmpty()) continue;
        std::function<void()> closure;
        if (!bare) closure = [this, name = QString::fromLatin1(names[i])] { log(name); };
        buttons[i].emplace(titles[i], std::move(closure));
    }
    host_->presentAlert(
        std::make_shared<Alert::ViewModel>(text, buttons[0], buttons[1], buttons[2]));
}

void Fixture::spinner(bool condition, bool closeShown) {
    condition_ = std::make_shared<panekit::Dynamic<bool>>(condition);
    auto model =
        std::make_shared<Spinner::ViewModel>([this] { log("closure"); }, condition_, closeShown);
    host_->showThrough(model, [this] { log("completion"); });
}

void Fixture::setCondition(bool holds, bool onWorker) {
    if (!onWorker) {
        condition_->setValue(holds);
        return;
    }
    std::thread worker([condition = condition_, holds] { condition->setValue(holds); });
    // After the join the condition's listeners have run on the worker, but calls they queued for
    // the GUI thread are still waiting for its event loop.
    worker.join();
}

void Fixture::log(QString what) {
    if (QThread::currentThread() != thread()) {
        // Off the GUI thread: say so, and keep the list on its own thread.
        QMetaObject::invokeMethod(
            this, [this, what] { log(what + " on a worker"); }, Qt::QueuedConnection);
        return;
    }
    // For a call that came from a worker, this looks at the scene when the queued call runs, not
    // when the closure ran.
    if (isDialogShown()) what += " while shown";
    ran_.append(what);
    emit ranChanged();
}

bool Fixture::isDialogShown() const {
    if (!over_) return false;
    for (const QQuickItem* child : over_->childItems()) {
        const QString name = child->objectName();
        if (name == QLatin1String("alertView") || name == QLatin1String("spinnerView")) return true;
    }
    return false;
}
