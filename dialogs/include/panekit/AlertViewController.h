#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace panekit {

// A message box with a text and up to three buttons. What it shows is described here; each
// front end (the windowed game, the terminal) draws it its own way.
class AlertViewController {
public:
    struct AlertButtonViewModel {
        AlertButtonViewModel(QString text, std::function<void()> closure = {})
            : text(std::move(text)), closure(std::move(closure)) {}
        QString text;
        // Runs once the alert has gone, when this button was tapped.
        std::function<void()> closure;
    };

    struct ViewModel {
        ViewModel(QString text, std::optional<AlertButtonViewModel> okButton,
                  std::optional<AlertButtonViewModel> cancelButton = std::nullopt,
                  std::optional<AlertButtonViewModel> cancelButton2 = std::nullopt)
            : text(std::move(text)), okButton(std::move(okButton)),
              cancelButton(std::move(cancelButton)), cancelButton2(std::move(cancelButton2)) {}
        QString text;
        std::optional<AlertButtonViewModel> okButton; // absent hides the button
        std::optional<AlertButtonViewModel> cancelButton;
        std::optional<AlertButtonViewModel> cancelButton2;
    };

    enum class Button { ok, cancel, cancel2 };

    explicit AlertViewController(std::shared_ptr<ViewModel> viewModel);

    // Which buttons show.
    bool isShown(Button button) const;
    // A tap: remembers the button; the alert then leaves, and only once it has gone does
    // `dismissed()` run that button's closure (none when its view model is absent).
    void tap(Button button);
    void dismissed();

    const std::shared_ptr<ViewModel> viewModel;
    std::optional<Button> tappedButton() const { return tapped_; }

private:
    const std::optional<AlertButtonViewModel>& button(Button which) const;
    std::optional<Button> tapped_;
    bool closed_ = false;
};

} // namespace panekit
