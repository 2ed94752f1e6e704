/*
 * Stands in for an animated answer cell: effects that end in a callback become plain delays on the
 * shared scheduler, and dimming becomes a printed line.
 */
#include "terminal/TerminalCell.h"

#include <async/Scheduler.h>
#include <utilities/StringTables.h>

namespace vesperholm::terminal {

using namespace std::chrono_literals;

TerminalCell::TerminalCell(std::shared_ptr<AnswerCellViewModel> answer,
                           std::shared_ptr<MeCellViewModel> me, Output out,
                           std::shared_ptr<const StringTables> strings)
    : answer_(std::move(answer)), me_(std::move(me)), out_(out), strings_(std::move(strings)) {}

void TerminalCell::showChosen(double duration, std::function<void()> finished) {
    // Seconds become whole milliseconds with the rest cut off: 0.25 waits 250 ms, 0.0004 waits 0.
    async::Scheduler::shared().after(std::chrono::milliseconds(int(duration * 1000)),
                                     std::weak_ptr<void>(alive_), std::move(finished));
}

void TerminalCell::dimContainer(double) {
    // Nothing here resets warned_, so repeated dimming says the line once per cell.
    if (!warned_)
        out_.say(QStringLiteral("  ") + strings_->localized(QStringLiteral("terminal.hurry")));
    warned_ = true;
}

void TerminalCell::fadeAway(std::function<void()> completion) {
    async::Scheduler::shared().after(300ms, std::weak_ptr<void>(alive_), std::move(completion));
}

} // namespace vesperholm::terminal
