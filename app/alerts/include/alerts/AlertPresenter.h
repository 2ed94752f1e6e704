#pragma once

#include <panekit/AlertViewController.h>

#include <memory>

namespace vesperholm {

// What the game wants to ask or tell in a modal alert is the dialog kit's alert model: a text and
// up to three buttons, each closure running once the alert has gone. Each view draws it its own
// way (the windowed game through the dialog kit, the terminal as a question).
using AlertButton = panekit::AlertViewController::AlertButtonViewModel;
using AlertViewModel = panekit::AlertViewController::ViewModel;

// Puts a modal alert over the top-most screen. Called on the main thread.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void present(std::shared_ptr<AlertViewModel> alert) = 0;
};

} // namespace vesperholm
