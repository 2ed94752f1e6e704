#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vesperholm {

// One button of an alert the game asks for.
struct AlertButton {
    AlertButton(QString text, std::function<void()> closure = {})
        : text(std::move(text)), closure(std::move(closure)) {}
    QString text;
    // Runs once the alert has gone, when this button was chosen.
    std::function<void()> closure;
};

// What the game wants to ask or tell in a modal alert: a text and up to three buttons. Each view
// draws it its own way (the windowed game through the dialog kit, the terminal as a question).
struct AlertViewModel {
    AlertViewModel(QString text, std::optional<AlertButton> okButton,
                   std::optional<AlertButton> cancelButton = std::nullopt,
                   std::optional<AlertButton> cancelButton2 = std::nullopt)
        : text(std::move(text)), okButton(std::move(okButton)),
          cancelButton(std::move(cancelButton)), cancelButton2(std::move(cancelButton2)) {}
    QString text;
    std::optional<AlertButton> okButton; // absent hides the button
    std::optional<AlertButton> cancelButton;
    std::optional<AlertButton> cancelButton2;
};

// Puts a modal alert over the top-most screen. Called on the main thread.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void present(std::shared_ptr<AlertViewModel> alert) = 0;
};

} // namespace vesperholm
