#include "terminal/TerminalAlerts.h"

#include <alerts/AlertPresenter.h>
#include <utilities/StringTables.h>

#include <QStringList>

#include <utility>

namespace vesperholm::terminal {

TerminalAlerts::TerminalAlerts(Output out, std::shared_ptr<const StringTables> strings)
    : out_(out), strings_(std::move(strings)) {}

void TerminalAlerts::onPresented(std::function<void()> presented) {
    presented_ = std::move(presented);
}

void TerminalAlerts::present(std::shared_ptr<AlertViewModel> alert) {
    alert_ = alert;
    showQuestion();
    if (presented_) presented_();
}

void TerminalAlerts::remind() {
    if (alert_) showQuestion();
}

void TerminalAlerts::showQuestion() {
    const auto& alert = alert_;
    QString buttons;
    if (alert->okButton) buttons += QStringLiteral("ok: ") + alert->okButton->text;
    if (alert->cancelButton) buttons += QStringLiteral(" / no: ") + alert->cancelButton->text;
    out_.say(QStringLiteral("\n  [!] ") + Output::indented(alert->text, 6) +
             QStringLiteral("\n      (") + buttons + QStringLiteral(")"));
}

bool TerminalAlerts::answer(const QString& line) {
    if (!alert_) return false;
    const QString word =
        line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0).toLower();
    // Only an explicit choice answers: a stray Enter must not allow notifications.
    bool yes = word == "ok" || word == "y" || word == "yes";
    bool no = word == "n" || word == "no" || word == "cancel";
    if (!yes && !no) {
        // The question may be far up by now: it comes again, right above the prompt.
        showQuestion();
        out_.say(QStringLiteral("  ") +
                 strings_->localized(QStringLiteral("terminal.answerFirst")));
        return true;
    }
    // The alert goes first; the button's closure runs once it has gone. An alert without a
    // cancel button takes no for ok, the only answer it has.
    using Button = panekit::AlertViewController::Button;
    panekit::AlertViewController alert(std::exchange(alert_, nullptr));
    alert.tap(yes || !alert.isShown(Button::cancel) ? Button::ok : Button::cancel);
    alert.dismissed();
    return true;
}

} // namespace vesperholm::terminal
