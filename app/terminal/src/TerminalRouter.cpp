/*
 * Prints what the windowed game would open as views: a newly reached ending and a hint file. For
 * an ending, the shared presenter is handed a small line-printing view, which turns its calls into
 * text and sends them back through the router's Output. A hint is printed directly.
 */
#include "terminal/TerminalRouter.h"

#include <async/Scheduler.h>
#include <endings/EndingPresenter.h>
#include <endings/EndingsInteractor.h>
#include <endings/EndingsService.h>
#include <files/FileViewModel.h>
#include <utilities/StringTables.h>

#include <functional>

namespace vesperholm::terminal {

using namespace std::chrono_literals;

namespace {

// The gallery, as lines.
class EndingsLines final : public EndingsViewControllerInput {
public:
    EndingsLines(std::function<void(const QString&)> say,
                 std::shared_ptr<const StringTables> strings)
        : say_(std::move(say)), strings_(std::move(strings)) {}
    // The list itself is not printed; only the percentage and the new ending are.
    void reloadData() override {}
    void setPercentText(const QString& text) override {
        say_(QStringLiteral("  ") +
             strings_->localized(QStringLiteral("terminal.endings.found")).arg(text));
    }
    void scrollTo(const std::shared_ptr<EndingViewModel>& viewModel) override {
        say_(QStringLiteral("  ") +
             strings_->localized(QStringLiteral("terminal.endings.new")).arg(viewModel->name));
    }

private:
    std::function<void(const QString&)> say_;
    std::shared_ptr<const StringTables> strings_;
};

} // namespace

TerminalRouter::TerminalRouter(std::shared_ptr<EndingsService> endings,
                               std::shared_ptr<const StringTables> strings, Output out)
    : endings_(std::move(endings)), strings_(std::move(strings)), out_(out) {}

void TerminalRouter::openEndingsGallery(const End& newEnd) {
    // The view keeps this closure and may outlast the router; its lines are then dropped.
    // weak_from_this needs the router to be owned by a shared_ptr.
    auto say = [weak = weak_from_this()](const QString& line) {
        if (auto self = weak.lock()) self->out_.say(line);
    };
    EndingPresenter::announceNewEnd(std::make_shared<EndingsLines>(say, strings_), endings_,
                                    newEnd);
}

void TerminalRouter::showHint(std::shared_ptr<FileTextPhotoViewModel> file) {
    // The hint's lines go under its first, however long the word before it.
    const QString label = QStringLiteral("   ") +
                          strings_->localized(QStringLiteral("terminal.hint")) + QLatin1Char(' ');
    // A five-character word makes the label 3 + 5 + 1 = 9 wide, so later lines start with 9
    // spaces. The leading line break is not part of that width.
    out_.say(QLatin1Char('\n') + label + Output::indented(file->text, int(label.size())) +
             QLatin1Char('\n'));
}

} // namespace vesperholm::terminal
