/*
 * Holds the behaviour of alerts and spinners apart from any front end. An alert remembers its
 * first tap and runs that button's closure only once dismissed() reports that the view has gone. A
 * spinner is put up only when its condition is false; it then listens to that condition and hands
 * its follow-up to the host, to be run after the view is down.
 */
#include "panekit/AlertViewController.h"
#include "panekit/SpinnerViewController.h"

namespace panekit {

AlertViewController::AlertViewController(std::shared_ptr<ViewModel> model)
    : viewModel(std::move(model)) {}

const std::optional<AlertViewController::AlertButtonViewModel>&
AlertViewController::button(Button which) const {
    switch (which) {
    case Button::ok:
        return viewModel->okButton;
    case Button::cancel:
        return viewModel->cancelButton;
    case Button::cancel2:
        break;
    }
    return viewModel->cancelButton2;
}

bool AlertViewController::isShown(Button which) const {
    return button(which).has_value();
}

void AlertViewController::tap(Button which) {
    // The alert leaves once; a second tap while it goes reaches nothing.
    if (tapped_) return;
    tapped_ = which;
}

void AlertViewController::dismissed() {
    if (!tapped_ || closed_) return;
    // Set before the closure runs, so that a closure which leads back here cannot run twice.
    closed_ = true;
    const auto& tapped = button(*tapped_);
    if (tapped && tapped->closure) tapped->closure();
}

void SpinnerViewController::showThrough(std::shared_ptr<ViewModel> viewModel,
                                        std::shared_ptr<Host> from,
                                        std::function<void()> completion) {
    if (viewModel->isCondition && !viewModel->isCondition->value()) {
        auto spinner = std::make_shared<SpinnerViewController>(viewModel, from);
        // The callback keeps the spinner alive until the host has called it. loaded() goes first,
        // so a completion that sets the condition finds the listener in place.
        from->present(spinner, [spinner, completion] {
            spinner->loaded();
            if (completion) completion();
        });
        return;
    }
    if (viewModel->presentingClosure) viewModel->presentingClosure();
}

SpinnerViewController::SpinnerViewController(std::shared_ptr<ViewModel> model,
                                             std::shared_ptr<Host> host)
    : viewModel(std::move(model)), host_(std::move(host)) {}

void SpinnerViewController::loaded() {
    if (!viewModel->isCondition) return;
    // Listeners are never removed, so a strong reference would form a cycle: spinner, view model,
    // condition, listener, spinner.
    std::weak_ptr<SpinnerViewController> weak = weak_from_this();
    viewModel->isCondition->bind([weak](const bool& holds) {
        if (!holds) return;
        auto self = weak.lock();
        auto host = self ? self->host_.lock() : nullptr;
        if (!host) return;
        // A host that calls this later must hold the spinner until then; otherwise the lock fails
        // and the follow-up is skipped.
        host->dismiss(self, [weak] {
            auto self = weak.lock();
            if (self && self->viewModel->presentingClosure) self->viewModel->presentingClosure();
        });
    });
}

void SpinnerViewController::closeAction() {
    // The empty callback is what leaves the follow-up out.
    if (auto host = host_.lock()) host->dismiss(shared_from_this(), {});
}

} // namespace panekit
