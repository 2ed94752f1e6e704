#pragma once

// For the views that draw alerts with the dialog kit (link panekit to use it).

#include "alerts/AlertPresenter.h"

#include <panekit/AlertViewController.h>

#include <memory>
#include <optional>

namespace vesperholm {

// The dialog kit's model of an alert the game asked for.
inline std::shared_ptr<panekit::AlertViewController::ViewModel> dialogOf(const AlertViewModel& alert) {
    using Button = panekit::AlertViewController::AlertButtonViewModel;
    auto button = [](const std::optional<AlertButton>& b) -> std::optional<Button> {
        if (!b) return std::nullopt;
        return Button(b->text, b->closure);
    };
    return std::make_shared<panekit::AlertViewController::ViewModel>(
        alert.text, button(alert.okButton), button(alert.cancelButton), button(alert.cancelButton2));
}

} // namespace vesperholm
