#pragma once

#include <alerts/AlertPresenter.h>

#include "terminal/Output.h"

#include <QString>

#include <functional>
#include <memory>

namespace vesperholm {
class StringTables;
}

namespace vesperholm::terminal {

// Alerts as questions answered with ok or no, through the dialog kit's AlertViewController.
class TerminalAlerts final : public AlertPresenter {
public:
    TerminalAlerts(Output out, std::shared_ptr<const StringTables> strings);

    // One question at a time: a newer one takes the place of an unanswered one.
    void present(std::shared_ptr<AlertViewModel> alert) override;
    // Runs after each question is shown.
    void onPresented(std::function<void()> presented);

    bool pending() const { return alert_ != nullptr; }
    // Shows a waiting question again (under new choices, so it is not lost above them).
    void remind();
    // A typed line while a question waits: ok and no answer it; anything else (an empty line too)
    // shows the question again. False when no question waits, so the line is something else.
    bool answer(const QString& line);

private:
    void showQuestion();

    Output out_;
    std::shared_ptr<const StringTables> strings_;
    std::shared_ptr<AlertViewModel> alert_;
    std::function<void()> presented_;
};

} // namespace vesperholm::terminal
