#include "panekit/DialogHost.h"

#include "panekit/AlertItem.h"
#include "panekit/SpinnerItem.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>

namespace panekit {

namespace {

// The module's qmldir and views are also among this library's resources, under qrc:/Panekit.
const QString resourceImportPath = QStringLiteral("qrc:/");

// Above anything the scene itself stacks.
constexpr qreal dialogZ = 100000;

} // namespace

DialogHost::DialogHost(QQuickItem* over, QQmlEngine* engine) : over_(over), engine_(engine) {
    if (!engine_ && over) engine_ = qmlEngine(over);
    if (!engine_) {
        ownEngine_ = std::make_unique<QQmlEngine>();
        engine_ = ownEngine_.get();
    }
    // So that `import Panekit` works whether or not the program points at the module folder.
    engine_->addImportPath(resourceImportPath);
}

DialogHost::~DialogHost() {
    // The views belong to no QObject; they go before the engine that made them.
    delete alert_.view.data();
    for (const auto& spinner : spinners_)
        delete spinner.view.data();
}

QQmlComponent& DialogHost::component(std::unique_ptr<QQmlComponent>& slot, const char* type) {
    if (!slot) {
        // Through the module rather than the file, so that the view sees the module's C++ types.
        slot = std::make_unique<QQmlComponent>(engine_);
        slot->setData(QByteArray("import Panekit\n") + type + " {}\n", QUrl());
    }
    return *slot;
}

QQuickItem* DialogHost::focusItem() const {
    auto* window = over_ ? over_->window() : nullptr;
    return window ? window->activeFocusItem() : nullptr;
}

QQuickItem* DialogHost::createView(QQmlComponent& component, const char* modelName,
                                   QObject* model) {
    if (!over_) return nullptr;
    QObject* object = component.beginCreate(engine_->rootContext());
    auto* view = qobject_cast<QQuickItem*>(object);
    if (!view) {
        qWarning("panekit: cannot make a dialog view: %s", qPrintable(component.errorString()));
        if (object) {
            component.completeCreate();
            delete object;
        }
        return nullptr;
    }
    component.setInitialProperties(view,
                                   {{QString::fromLatin1(modelName), QVariant::fromValue(model)},
                                    {QStringLiteral("fontFamily"), viewFontFamily()}});
    // Parented before it completes, so that it fills `over` from its first frame.
    view->setParentItem(over_);
    view->setZ(dialogZ + ++stacked_);
    component.completeCreate();
    view->forceActiveFocus(Qt::PopupFocusReason);
    return view;
}

void DialogHost::takeAway(const Shown& shown) {
    QQuickItem* view = shown.view;
    if (!view) return;
    const bool hadFocus = view->hasActiveFocus();
    view->setVisible(false);
    view->setParentItem(nullptr);
    // Its own exit animation is what calls here; it goes once that call has returned.
    view->deleteLater();
    if (hadFocus && shown.previousFocus && shown.previousFocus->window())
        shown.previousFocus->forceActiveFocus(Qt::PopupFocusReason);
}

void DialogHost::presentAlert(std::shared_ptr<AlertViewController::ViewModel> viewModel) {
    pendingAlerts_.push_back(std::make_shared<AlertViewController>(std::move(viewModel)));
    showNextAlert();
}

void DialogHost::showNextAlert() {
    while (!alertUp_ && !pendingAlerts_.empty()) {
        auto controller = std::move(pendingAlerts_.front());
        pendingAlerts_.pop_front();
        auto* item = new AlertItem(std::move(controller));
        const QPointer<QQuickItem> previousFocus = focusItem();
        QQuickItem* view = createView(component(alertComponent_, "AlertView"), "alert", item);
        if (!view) {
            delete item;
            continue;
        }
        item->setParent(view);
        alert_ = {view, previousFocus};
        alertUp_ = true;
        connect(item, &AlertItem::gone, this, [this] {
            takeAway(alert_);
            alert_ = {};
            emit alertViewChanged();
        });
        // Only after the closure: an alert it asks for queues behind those already waiting.
        connect(item, &AlertItem::closed, this, [this] {
            alertUp_ = false;
            showNextAlert();
        });
        emit alertViewChanged();
    }
}

void DialogHost::showThrough(std::shared_ptr<SpinnerViewController::ViewModel> viewModel,
                             std::function<void()> completion) {
    SpinnerViewController::showThrough(std::move(viewModel), shared_from_this(),
                                       std::move(completion));
}

void DialogHost::present(std::shared_ptr<SpinnerViewController> spinner,
                         std::function<void()> presented) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, spinner, presented] { present(spinner, presented); },
            Qt::QueuedConnection);
        return;
    }
    ShownSpinner shown;
    shown.controller = spinner;
    shown.previousFocus = focusItem();
    auto* item = new SpinnerItem(spinner);
    shown.view = createView(component(spinnerComponent_, "SpinnerView"), "spinner", item);
    if (shown.view) {
        item->setParent(shown.view);
        shown.item = item;
        connect(item, &SpinnerItem::gone, this, [this, item] { spinnerGone(item); });
    } else {
        delete item;
    }
    spinners_.push_back(std::move(shown));
    emit spinnerViewChanged();
    if (presented) presented();
}

void DialogHost::dismiss(std::shared_ptr<SpinnerViewController> spinner,
                         std::function<void()> done) {
    // A spinner's condition may turn true on any thread; its view lives on this one.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, spinner, done] { dismiss(spinner, done); }, Qt::QueuedConnection);
        return;
    }
    auto shown = std::find_if(spinners_.begin(), spinners_.end(),
                              [&](const ShownSpinner& s) { return s.controller == spinner; });
    // Gone already, or going: the follow-up runs once at most.
    if (shown == spinners_.end() || (shown->item && shown->item->isLeaving())) return;
    shown->done = std::move(done);
    if (shown->item) {
        shown->item->leave();
        return;
    }
    // Its view could not be made: nothing to fade.
    auto follow = std::move(shown->done);
    spinners_.erase(shown);
    emit spinnerViewChanged();
    if (follow) follow();
}

void DialogHost::spinnerGone(SpinnerItem* item) {
    auto found = std::find_if(spinners_.begin(), spinners_.end(),
                              [&](const ShownSpinner& s) { return s.item == item; });
    if (found == spinners_.end()) return;
    // Holds the controller until its follow-up has run.
    ShownSpinner shown = std::move(*found);
    spinners_.erase(found);
    takeAway(shown);
    emit spinnerViewChanged();
    if (shown.done) shown.done();
}

QString DialogHost::viewFontFamily() const {
    return fontFamily_.isEmpty() ? QGuiApplication::font().family() : fontFamily_;
}

QQuickItem* DialogHost::alertView() const {
    return alert_.view;
}

QQuickItem* DialogHost::spinnerView() const {
    for (auto it = spinners_.rbegin(); it != spinners_.rend(); ++it)
        if (it->view) return it->view;
    return nullptr;
}

void DialogHost::setFontFamily(const QString& family) {
    if (family == fontFamily_) return;
    fontFamily_ = family;
    if (alert_.view) alert_.view->setProperty("fontFamily", viewFontFamily());
    for (const auto& spinner : spinners_)
        if (spinner.view) spinner.view->setProperty("fontFamily", viewFontFamily());
    emit fontFamilyChanged();
}

} // namespace panekit
