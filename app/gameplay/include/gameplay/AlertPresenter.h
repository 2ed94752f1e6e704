#pragma once

#include <panekit/AlertViewController.h>

#include <memory>

namespace vesperholm {

using AlertViewModel = panekit::AlertViewController::ViewModel;
using AlertButton = panekit::AlertViewController::AlertButtonViewModel;

// Puts a modal alert over the top-most screen. Called on the main thread.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void present(std::shared_ptr<AlertViewModel> alert) = 0;
};

} // namespace vesperholm
