/*
 * Prints what a windowed chat would open as screens: the endings gallery and a hint file. A new
 * ending goes through EndingPresenter, which talks to a view that turns its calls into lines,
 * while a hint is formatted and printed directly.
 */
#include "terminal/TerminalRouter.h"

#include <async/Scheduler.h>
#include <endings/EndingPresenter.h>
#include <endings/EndingsInteractor.h>
#include <endings/EndingsService.h>
#include <files/FileViewModel.h>
#include <utilities/Language.h>

#include <functional>

namespace vesperholm::terminal {

using namespace std::chrono_literals;

namespace {

// The gallery, as lines.
class EndingsLines final : public EndingsViewControllerInput {
public:
    explicit EndingsLines(std::function<void(const QString&)> say) : say_(std::move(say)) {}
    void reloadData() override {}
    void setPercentText(const QString& text) override {
        say_(QStringLiteral("  ") + localized(QStringLiteral("terminal.endings.found")).arg(text));
    }
    void scrollTo(const std::shared_ptr<EndingViewModel>& viewModel) override {
        say_(QStringLiteral("  ") +
             localized(QStringLiteral("terminal.endings.new")).arg(viewModel->name));
    }

private:
    std::function<void(const QString&)> say_;
};

} // namespace

TerminalRouter::TerminalRouter(std::shared_ptr<EndingsService> endings, Output out)
    : endings_(std::move(endings)), out_(out) {}

void TerminalRouter::openEndingsGallery(const End& newEnd) {
    // The router must be owned by a shared_ptr: otherwise this weak pointer is empty and the
    // gallery's lines are dropped.
    auto say = [weak = weak_from_this()](const QString& line) {
        if (auto self = weak.lock()) self->out_.say(line);
    };
    EndingPresenter::announceNewEnd(std::make_shared<EndingsLines>(say), endings_, newEnd);
}

void TerminalRouter::showHint(std::shared_ptr<FileTextPhotoViewModel> file) {
    // The hint's lines go under its first, however long the word before it.
    const QString label =
        QStringLiteral("   ") + localized(QStringLiteral("terminal.hint")) + QLatin1Char(' ');
    // With a four-letter word the label is 3 + 4 + 1 = 8 columns, so each later line of the text
    // gets 8 spaces.
    out_.say(QLatin1Char('\n') + label + Output::indented(file->text, int(label.size())) +
             QLatin1Char('\n'));
}

} // namespace vesperholm::terminal
