/*
 * Joins the chat's presenter, its printed lines, the questions, the menus and the router into one
 * game played over a single Output. A typed line is offered to a waiting question first and is
 * parsed as a command only if none takes it; the command then goes to the chat or the menus.
 * Scripted play is driven by the chat's reloads and by questions being presented, and acts after
 * short delays on the shared scheduler. The closures bound here hold the client weakly, so none of
 * them keeps it alive. The callbacks for finishing and quitting are to be set before start, as
 * events that come earlier find them empty.
 */
#include "terminal/TerminalClient.h"

#include "terminal/ChatLines.h"
#include "terminal/Command.h"
#include "terminal/Menus.h"
#include "terminal/TerminalAlerts.h"
#include "terminal/TerminalRouter.h"

#include <alerts/StorageProblems.h>
#include <async/Scheduler.h>
#include <chat/ChatPresenter.h>
#include <gameplay/GameplayService.h>
#include <gameplay/OfflineService.h>
#include <locator/ServiceLocator.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/Records.h>
#include <utilities/StringTables.h>

namespace vesperholm::terminal {

using namespace std::chrono_literals;
using State = ChatPresenter::State;
using Status = IndicatorCellViewModel::State;

namespace {

// The locator keeps its alert presenter for good; the client must stay free to go.
class AlertRelay final : public AlertPresenter {
public:
    explicit AlertRelay(std::weak_ptr<AlertPresenter> target) : target_(std::move(target)) {}
    void present(std::shared_ptr<AlertViewModel> alert) override {
        // Once the target has gone, the alert is dropped here with no button pressed.
        if (auto t = target_.lock()) t->present(alert);
    }

private:
    std::weak_ptr<AlertPresenter> target_;
};

// A question is answered with ok or no; a Russian player may say да or нет.
QString inPlainWords(const QString& line) {
    // The whole line has to match, whatever its case and outer spaces: " ДА " becomes "ok", while
    // "да да" goes on unchanged.
    const QString word = line.trimmed().toLower();
    if (word == QStringLiteral("да") || word == QStringLiteral("д")) return QStringLiteral("ok");
    if (word == QStringLiteral("нет") || word == QStringLiteral("н")) return QStringLiteral("no");
    return line;
}

} // namespace

std::shared_ptr<TerminalClient> TerminalClient::make(std::shared_ptr<ServiceLocator> locator,
                                                     ClientOptions options, QTextStream& out) {
    // The wiring is done here and not in the constructor, because a weak pointer to the client
    // exists only once a shared_ptr owns it. The private constructor also rules out make_shared.
    std::shared_ptr<TerminalClient> client(new TerminalClient(locator, options, out));
    std::weak_ptr<TerminalClient> weak = client;
    locator->setAlertPresenter(std::make_shared<AlertRelay>(client->alerts_));
    client->presenter_ =
        ChatPresenter::make(locator->chatServices(), client->chat_, client->router_);
    // Presenter and chat need each other: the presenter is made with the chat, and only then can
    // the chat be given the presenter.
    client->chat_->attach(client->presenter_);
    client->presenter_->reachedEnd->bind([weak](const std::optional<std::string>& endId) {
        if (auto self = weak.lock()) self->endReached(endId);
    });
    // While saving waits on the storage, one quiet line says so, and one more when it goes on.
    if (auto problems = locator->storageProblems)
        problems->waiting->bind([weak](const std::optional<QString>& status) {
            if (auto self = weak.lock()) self->storageWaits(status);
        });
    // A question still waiting when new choices come is put under them, next to the prompt.
    client->chat_->onChoicesShown([weak] {
        if (auto self = weak.lock()) self->alerts_->remind();
    });
    if (options.autopilot) {
        client->chat_->onReload([weak] {
            if (auto self = weak.lock()) self->autopilotStep();
        });
        client->alerts_->onPresented([weak] {
            // The "ok" takes the same path as a typed one, through handleInput to the waiting
            // question.
            async::Scheduler::shared().after(500ms, weak, [weak] {
                if (auto self = weak.lock()) self->handleInput(QStringLiteral("ok"));
            });
        });
    }
    return client;
}

// The initializers read the member locator_, since the parameter is empty after the move. So
// locator_ and out_ have to be declared before the members built from them.
TerminalClient::TerminalClient(std::shared_ptr<ServiceLocator> locator, ClientOptions options,
                               QTextStream& out)
    : locator_(std::move(locator)), options_(options), out_(out, options.width),
      chat_(std::make_shared<ChatLines>(out_, locator_->strings)),
      router_(std::make_shared<TerminalRouter>(locator_->endingService, locator_->strings, out_)),
      alerts_(std::make_shared<TerminalAlerts>(out_, locator_->strings)),
      menus_(std::make_shared<Menus>(locator_, out_)) {
    chat_->setTimeScale(options.timeScale);
}

TerminalClient::~TerminalClient() = default;

QString TerminalClient::text(const char* key) const {
    return locator_->strings->localized(QString::fromLatin1(key));
}

void TerminalClient::storageWaits(const std::optional<QString>& status) {
    // Equal states print nothing, so an empty status at the start does not announce that saving
    // goes on again.
    if (status == storageStatus_) return;
    const bool wasWaiting = storageStatus_.has_value();
    storageStatus_ = status;
    if (status)
        out_.say(QStringLiteral("      ⏸ ") + *status);
    else if (wasWaiting)
        out_.say(QStringLiteral("      ") + text("storage.goingOn"));
}

void TerminalClient::onFinished(std::function<void(const std::string&)> finished) {
    finished_ = std::move(finished);
}

void TerminalClient::onQuit(std::function<void(int)> quit) {
    quit_ = std::move(quit);
}

void TerminalClient::quit(int exitCode) {
    if (quit_) quit_(exitCode);
}

void TerminalClient::start() {
    const bool fresh = locator_->records->empty();
    if (!options_.autopilot) menus_->showHelp();
    if (fresh) {
        out_.say(text("terminal.newStory"));
        auto presenter = presenter_;
        // The presenter starts only from restart's callback. The closure owns the presenter
        // itself, so it can still run if the client has gone.
        locator_->gameplay->restart([presenter] { presenter->start(); });
    } else {
        presenter_->start();
    }
}

void TerminalClient::endReached(const std::optional<std::string>& endId) {
    // True only on the step from no ending to one: none, "a", "b" counts "a" alone, while none,
    // "a", none, "b" counts both.
    const bool first = endId && !reachedEnd_;
    reachedEnd_ = endId;
    // Scripted play ends at its ending; a player stays there until choosing one of its entries.
    if (!first || !finished_ || !options_.autopilot) return;
    // After the gallery check, which comes 1.5 s after the end.
    auto weak = weak_from_this();
    // The id is copied, as the reference passed in need not last the two seconds.
    async::Scheduler::shared().after(2s, weak, [weak, id = *endId] {
        if (auto self = weak.lock()) self->finishWhenAllShown(id);
    });
}

void TerminalClient::finishWhenAllShown(const std::string& endId) {
    if (!finished_) return;
    // The ending's record can be stored while Robert's last lines still wait their turn in the
    // chat; they are part of the ending.
    if (!locator_->messagesService->getUnseen().empty() || presenter_->messageProcessing->value()) {
        // Asks again every second, with no limit on the tries, until no message is unseen and none
        // is being processed.
        auto weak = weak_from_this();
        async::Scheduler::shared().after(1s, weak, [weak, endId] {
            if (auto self = weak.lock()) self->finishWhenAllShown(endId);
        });
        return;
    }
    finished_(endId);
}

void TerminalClient::leave() {
    out_.leave();
}

void TerminalClient::handleInput(const QString& line) {
    // Has to come before anything else is printed: it moves up one line to rewrite the status and
    // the echo, which must still be the last thing on the screen.
    out_.typed(line);
    // While a question waits, every line ends here: "quit" is no answer to it, so the question is
    // shown again and the command is not run.
    if (alerts_->answer(inPlainWords(line))) return;
    using Kind = Command::Kind;
    const Command command = Command::parse(line);
    switch (command.kind) {
    case Kind::nothing:
        return;
    case Kind::answer:
        return chat_->choose(command.number);
    case Kind::rewind:
        return chat_->rewindTo(command.number);
    case Kind::endEntry:
        return chat_->pressEnd(command.number);
    case Kind::skip:
        return chat_->pressIndicator();
    case Kind::files:
    case Kind::open: {
        // Both kinds share this path, but only "files" may come without arguments. Several words
        // are joined with single spaces into one name.
        if (command.kind == Kind::open && command.arguments.isEmpty())
            return out_.say(QStringLiteral("  ") + text("terminal.files.openWhat"));
        // The pending answers come again under the file, where the player looks next.
        std::weak_ptr<ChatLines> chat = chat_;
        return menus_->showFiles(command.arguments.join(QLatin1Char(' ')), [chat] {
            if (auto lines = chat.lock()) lines->showPendingChoices();
        });
    }
    case Kind::endings:
        return menus_->showEndings();
    case Kind::settings:
        return menus_->showSettings();
    case Kind::set:
        // A wrong setting has said what it takes; that is the one message.
        if (menus_->changeSetting(command.arguments)) menus_->showSettings();
        return;
    case Kind::help:
        return menus_->showHelp();
    case Kind::quit:
        return quit(0);
    case Kind::unknown:
        break;
    }
    // Every case above except unknown returns, so no handled command reaches this message.
    out_.say(QStringLiteral("  ") + text("terminal.unknownCommand"));
}

void TerminalClient::autopilotStep() {
    // Read without a check: make binds this step only when autopilot is set.
    const auto& pilot = *options_.autopilot;
    if (pilot.skipOffline && presenter_->currentState() == State::offline) {
        if (chat_->status() == Status::rewind)
            chat_->pressIndicator();
        else if (locator_->offlineService->hasNumberedOffline())
            // A numbered period shows no button; scripted play ends it as the button would.
            locator_->offlineService->endOffline();
    }
    auto answers = chat_->answers();
    // The state is read afresh here, since ending an offline period just above may have changed
    // it.
    if (presenter_->currentState() != State::waitingForAnswer || answers.empty() || choicePending_)
        return;
    // Returns before choicePending_ is set, so a later reload can still answer.
    if (pilot.letTimeRunOut && locator_->gameplay->autoAnswerOptions->value()) return;
    // Reloads during the 1.5 s delay would otherwise each schedule an answer of their own.
    choicePending_ = true;
    std::vector<std::string> ids;
    for (const auto& answer : answers)
        ids.push_back(answer->id);
    // The count of the player's own lines stands for the progress, so a relaunch at the same point
    // passes the same input.
    const int pick = pilot.pick(ids, chat_->ownLines().size());
    auto weak = weak_from_this();
    async::Scheduler::shared().after(1500ms, weak, [weak, pick] {
        auto self = weak.lock();
        if (!self || !self->choicePending_) return;
        // Cleared before the state is checked: if the choice has gone meanwhile, the next one can
        // still be answered.
        self->choicePending_ = false;
        if (self->presenter_->currentState() != State::waitingForAnswer) return;
        self->out_.say(QStringLiteral("  > %1").arg(pick));
        // Goes straight to the chat, because through handleInput a waiting question would take the
        // number.
        self->chat_->choose(pick);
    });
}

} // namespace vesperholm::terminal
