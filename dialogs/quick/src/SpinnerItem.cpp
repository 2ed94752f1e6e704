/*
 * Passes the close button on to the controller and relays the exit: the host calls leave(), the
 * view answers with dismissed(), and gone is emitted once.
 */
#include "panekit/SpinnerItem.h"

namespace panekit {

SpinnerItem::SpinnerItem(std::shared_ptr<SpinnerViewController> controller, QObject* parent)
    : QObject(parent), controller_(std::move(controller)) {}

void SpinnerItem::close() {
    if (leaving_ || !isCloseShown()) return;
    // leaving_ stays false here; it changes when the host calls leave() in answer.
    controller_->closeAction();
}

bool SpinnerItem::leave() {
    if (leaving_) return false;
    leaving_ = true;
    emit leavingChanged();
    return true;
}

void SpinnerItem::dismissed() {
    if (!leaving_ || dismissed_) return;
    dismissed_ = true;
    emit gone();
}

} // namespace panekit
