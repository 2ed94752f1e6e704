#include "terminal/TerminalRouter.h"

#include <async/Scheduler.h>
#include <endings/EndingPresenter.h>
#include <endings/EndingsInteractor.h>
#include <endings/EndingsService.h>
#include <files/FileViewModel.h>

#include <functional>

namespace vesperholm::terminal {

using namespace std::chrono_literals;

namespace {

// The gallery, as lines.
class EndingsLines final : public EndingsViewControllerInput {
public:
    explicit EndingsLines(std::function<void(const QString&)> say) : say_(std::move(say)) {}
    void reloadData() override {}
    void setPercentText(const QString& text) override { say_("  Endings found: " + text); }
    void scrollTo(const std::shared_ptr<EndingViewModel>& viewModel) override {
        say_("  ★ New ending: " + viewModel->name);
    }

private:
    std::function<void(const QString&)> say_;
};

} // namespace

TerminalRouter::TerminalRouter(std::shared_ptr<EndingsService> endings, Output out)
    : endings_(std::move(endings)), out_(out) {}

void TerminalRouter::openEndingsGallery(const End& newEnd) {
    auto say = [weak = weak_from_this()](const QString& line) {
        if (auto self = weak.lock()) self->out_.say(line);
    };
    auto lines = std::make_shared<EndingsLines>(say);
    auto gallery = EndingPresenter::make(
        lines, std::make_shared<EndingsServiceInteractor>(endings_), endings_);
    gallery->newEnd = newEnd;
    gallery->checkNewEnd();
    // The gallery lives until its answers are in.
    async::Scheduler::shared().after(1s, std::weak_ptr<void>(gallery), [gallery, lines] {});
}

void TerminalRouter::showHint(std::shared_ptr<FileTextPhotoViewModel> file) {
    out_.say(QStringLiteral("\n   Hint: ") + Output::indented(file->text, 9) + QLatin1Char('\n'));
}

} // namespace vesperholm::terminal
