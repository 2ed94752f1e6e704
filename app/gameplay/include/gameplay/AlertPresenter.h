#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vesperholm {

// A button of an alert: its title and what runs after the alert has gone.
struct AlertButton {
    QString text;
    std::function<void()> closure;
};

struct AlertContent {
    QString text;
    std::optional<AlertButton> okButton;
    std::optional<AlertButton> cancelButton;
    std::optional<AlertButton> cancelButton2;
};

// Puts a modal alert over the top-most screen. Called on the main thread.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void present(const AlertContent& alert) = 0;
};

} // namespace vesperholm
