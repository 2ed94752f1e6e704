/*
 * Presents an alert controller's texts and buttons to QML and carries the alert through its exit
 * in two steps. A tap or a close request sets leaving_ and signals the view; when the view later
 * calls dismissed(), gone is emitted, the controller runs the tapped closure, and closed follows.
 * Both flags only go from false to true, so each step happens once per item.
 */
#include "panekit/AlertItem.h"

namespace panekit {

namespace {

using Button = AlertViewController::Button;

std::optional<Button> buttonAt(int index) {
    switch (index) {
    case 0:
        return Button::ok;
    case 1:
        return Button::cancel;
    case 2:
        return Button::cancel2;
    }
    return std::nullopt;
}

QString titleOf(const std::optional<AlertViewController::AlertButtonViewModel>& button) {
    return button ? button->text : QString();
}

} // namespace

AlertItem::AlertItem(std::shared_ptr<AlertViewController> controller, QObject* parent)
    : QObject(parent), controller_(std::move(controller)) {}

QString AlertItem::text() const {
    return controller_->viewModel->text;
}

QString AlertItem::okText() const {
    return titleOf(controller_->viewModel->okButton);
}

QString AlertItem::cancelText() const {
    return titleOf(controller_->viewModel->cancelButton);
}

QString AlertItem::cancel2Text() const {
    return titleOf(controller_->viewModel->cancelButton2);
}

bool AlertItem::isOkShown() const {
    return controller_->isShown(Button::ok);
}

bool AlertItem::isCancelShown() const {
    return controller_->isShown(Button::cancel);
}

bool AlertItem::isCancel2Shown() const {
    return controller_->isShown(Button::cancel2);
}

void AlertItem::tap(int index) {
    const auto button = buttonAt(index);
    if (leaving_ || !button || !controller_->isShown(*button)) return;
    // The controller must know the button before leave() signals, since a handler may call
    // dismissed() straight from that signal.
    controller_->tap(*button);
    leave(index);
}

void AlertItem::closeRequested() {
    if (leaving_) return;
    leave(-1);
}

void AlertItem::leave(int button) {
    // Set before the signal, so that a handler reads a matching pair.
    tapped_ = button;
    leaving_ = true;
    emit leavingChanged();
}

void AlertItem::dismissed() {
    if (!leaving_ || dismissed_) return;
    dismissed_ = true;
    emit gone();
    // Without a tap the controller runs nothing, which is what a close asks for.
    controller_->dismissed();
    emit closed();
}

} // namespace panekit
