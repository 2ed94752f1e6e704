#include "TerminalClient.h"

#include <async/Scheduler.h>
#include <endings/EndingPresenter.h>
#include <endings/EndingsInteractor.h>
#include <endings/EndingsService.h>
#include <files/ArtifactPrefixIdFinder.h>
#include <files/FileViewModel.h>
#include <files/FilesService.h>
#include <files/FilesServiceInteractor.h>
#include <preferences/DefaultsSettings.h>
#include <gameplay/GameplayService.h>
#include <gameplay/OfflineService.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <utilities/Language.h>

#include <panekit/AlertViewController.h>

#include <QCoreApplication>

namespace vesperholm::terminal {

using namespace std::chrono_literals;
using State = ChatPresenter::State;
using Status = IndicatorCellViewModel::State;

namespace {

// The dialog kit's model of an alert the game asked for.
std::shared_ptr<panekit::AlertViewController::ViewModel> dialogOf(const AlertViewModel& alert) {
    using Button = panekit::AlertViewController::AlertButtonViewModel;
    auto button = [](const std::optional<AlertButton>& b) -> std::optional<Button> {
        if (!b) return std::nullopt;
        return Button(b->text, b->closure);
    };
    return std::make_shared<panekit::AlertViewController::ViewModel>(
        alert.text, button(alert.okButton), button(alert.cancelButton), button(alert.cancelButton2));
}

template <class Model> std::vector<std::shared_ptr<Model>> entriesOf(const ChatPresenter& presenter) {
    std::vector<std::shared_ptr<Model>> found;
    for (const auto& entry : presenter.data->value())
        if (auto model = std::dynamic_pointer_cast<Model>(entry)) found.push_back(model);
    return found;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Indents the lines after the first, so a long message reads as one.
QString indented(const QString& text, int width) {
    QString padding(width, QLatin1Char(' '));
    return text.trimmed().replace(QLatin1Char('\n'), QLatin1Char('\n') + padding);
}

std::optional<int> numberAfter(const QString& word, const QString& prefix) {
    if (!word.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    int n = word.mid(prefix.size()).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The screens hold what they route to strongly; the client must stay free to go.
class RouterRelay final : public ChatRouter {
public:
    explicit RouterRelay(std::weak_ptr<ChatRouter> target) : target_(std::move(target)) {}
    void openEndingsGallery(const End& end) override {
        if (auto t = target_.lock()) t->openEndingsGallery(end);
    }
    void showHint(std::shared_ptr<FileTextPhotoViewModel> file) override {
        if (auto t = target_.lock()) t->showHint(std::move(file));
    }

private:
    std::weak_ptr<ChatRouter> target_;
};

class AlertRelay final : public AlertPresenter {
public:
    explicit AlertRelay(std::weak_ptr<AlertPresenter> target) : target_(std::move(target)) {}
    void present(std::shared_ptr<AlertViewModel> alert) override {
        if (auto t = target_.lock()) t->present(alert);
    }

private:
    std::weak_ptr<AlertPresenter> target_;
};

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

// A cell on the terminal: it has nothing to animate, so each animation just takes its time.
class TerminalCell final : public AnswerCellInput, public MeCellInput {
public:
    TerminalCell(std::shared_ptr<AnswerCellViewModel> answer, std::shared_ptr<MeCellViewModel> me,
                 std::function<void(const QString&)> say)
        : answer_(std::move(answer)), me_(std::move(me)), say_(std::move(say)) {}
    std::shared_ptr<AnswerCellViewModel> answerViewModel() const override { return answer_; }
    std::shared_ptr<MeCellViewModel> meViewModel() const override { return me_; }
    void showChosen(double duration, std::function<void()> finished) override {
        async::Scheduler::shared().after(std::chrono::milliseconds(int(duration * 1000)),
                                         std::weak_ptr<void>(alive_), std::move(finished));
    }
    void showNotChosen(double) override {}
    void dimContainer(double) override {
        if (!warned_) say_(QStringLiteral("  (hurry: Robert will not wait much longer)"));
        warned_ = true;
    }
    void removeContainerAnimations() override {}
    void fadeAway(std::function<void()> completion) override {
        async::Scheduler::shared().after(300ms, std::weak_ptr<void>(alive_), std::move(completion));
    }

private:
    std::shared_ptr<AnswerCellViewModel> answer_;
    std::shared_ptr<MeCellViewModel> me_;
    std::function<void(const QString&)> say_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool warned_ = false;
};

std::shared_ptr<TerminalClient> TerminalClient::make(std::shared_ptr<ServiceLocator> locator,
                                                     ClientOptions options, QTextStream& out) {
    std::shared_ptr<TerminalClient> client(new TerminalClient(locator, options, out));
    std::weak_ptr<TerminalClient> weak = client;
    locator->setAlertPresenter(std::make_shared<AlertRelay>(weak));
    client->presenter_ =
        ChatPresenter::make(locator->chatServices(), weak, std::make_shared<RouterRelay>(weak));
    return client;
}

TerminalClient::TerminalClient(std::shared_ptr<ServiceLocator> locator, ClientOptions options,
                               QTextStream& out)
    : locator_(std::move(locator)), options_(options), out_(out) {}

TerminalClient::~TerminalClient() = default;

void TerminalClient::say(const QString& line) {
    out_ << line << Qt::endl;
}

void TerminalClient::onFinished(std::function<void(const std::string&)> finished) {
    finished_ = std::move(finished);
}

void TerminalClient::start() {
    auto messages = locator_->messagesService->dao.fetchNowOrFail();
    auto artefacts = locator_->artifactsService->dao.fetchNowOrFail();
    if (!messages || !artefacts) {
        // A store that cannot be read is not an empty one: a new story would erase the save.
        QTextStream(stderr) << "vesperholm-terminal: "
                            << localized(QStringLiteral("storage.notRead")) << Qt::endl;
        // Queued, so that it ends the event loop about to run.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(2); }, Qt::QueuedConnection);
        return;
    }
    bool fresh = messages->empty() && artefacts->empty();
    if (!options_.autopilot) showHelp();
    if (fresh) {
        say(QStringLiteral("— a new story begins —"));
        auto presenter = presenter_;
        locator_->gameplay->restart([presenter] { presenter->start(); });
    } else {
        presenter_->start();
    }
}

// --- the chat ---

void TerminalClient::reloadIfChanged() {
    std::vector<std::shared_ptr<ChatCellViewModel>> entries = presenter_->data->value();
    std::vector<DiffIdentity> ids;
    for (const auto& entry : entries) ids.push_back(entry->diffIdentifier());

    std::size_t common = 0;
    while (common < shown_.size() && common < ids.size() && shown_[common] == ids[common]) ++common;
    if (common < shown_.size()) {
        // Offered answers go once one is chosen; anything else going means a rewind or restart.
        bool onlyAnswers = true;
        auto answerGone = [&](const DiffIdentity& id) {
            const auto* text = std::get_if<QString>(&id);
            return text && text->endsWith(q(rawValue(TellerType::answer)));
        };
        for (std::size_t i = common; i < shown_.size(); ++i) onlyAnswers = onlyAnswers && answerGone(shown_[i]);
        bool ownLineAdded = false;
        for (std::size_t i = common; i < entries.size(); ++i)
            ownLineAdded = ownLineAdded || std::dynamic_pointer_cast<MeCellViewModel>(entries[i]);
        if (!onlyAnswers)
            say(ids.empty() ? QStringLiteral("\n— the story starts over —")
                            : QStringLiteral("\n— back in time —"));
        else if (!ownLineAdded)
            say(QStringLiteral("   (you said nothing; Robert went on)"));
    }
    // A line delivered again after a stop may now hold more than was shown of it.
    for (std::size_t i = 0; i < common; ++i) {
        const auto& now = entries[i]->text;
        const auto& before = shownTexts_[i];
        if (now == before || !dynamic_cast<const RobertCellViewModel*>(entries[i].get())) continue;
        QString rest = q(now.rfind(before, 0) == 0 ? now.substr(before.size()) : now).trimmed();
        if (!rest.isEmpty()) say(QStringLiteral("Robert: ") + indented(rest, 8));
    }
    shown_ = ids;
    shownTexts_.clear();
    for (const auto& entry : entries) shownTexts_.push_back(entry->text);
    bool newAnswers = false;
    for (std::size_t i = common; i < entries.size(); ++i) {
        if (std::dynamic_pointer_cast<AnswerCellViewModel>(entries[i])) {
            newAnswers = true;
            continue;
        }
        showEntry(*entries[i]);
    }
    if (newAnswers) showChoices();

    if (auto indicator = presenter_->activityIndicatorModel; indicator && indicator->state != status_)
        showStatus(indicator->state);

    if (presenter_->currentState() == State::end && !reachedEnd_) {
        auto all = locator_->artifactsService->dao.fetchNow();
        std::string endId = "?";
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (auto id = ArtifactPrefixIdFinder::find("theend", *it)) {
                endId = *id;
                break;
            }
        reachedEnd_ = endId;
        if (finished_) {
            // After the gallery check, which comes 1.5 s after the end.
            auto weak = weak_from_this();
            async::Scheduler::shared().after(2s, weak, [weak, endId] {
                if (auto self = weak.lock(); self && self->finished_) self->finished_(endId);
            });
        }
    } else if (presenter_->currentState() != State::end) {
        reachedEnd_.reset();
    }
    if (options_.autopilot) autopilotStep();
}

void TerminalClient::showEntry(const ChatCellViewModel& entry) {
    if (dynamic_cast<const RobertCellViewModel*>(&entry)) {
        say(QStringLiteral("Robert: ") + indented(q(entry.text), 8));
    } else if (dynamic_cast<const MeCellViewModel*>(&entry)) {
        int n = 0;
        for (const auto& own : entriesOf<MeCellViewModel>(*presenter_)) {
            ++n;
            if (own->id == entry.id) break;
        }
        say(QStringLiteral("   You: ") + indented(q(entry.text), 8) +
            QStringLiteral("   [r%1]").arg(n));
    } else if (dynamic_cast<const SystemCellViewModel*>(&entry)) {
        say(QStringLiteral("      · ") + q(entry.text) + QStringLiteral(" ·"));
    } else if (dynamic_cast<const EndCellViewModel*>(&entry)) {
        int n = 0;
        for (const auto& end : entriesOf<EndCellViewModel>(*presenter_)) {
            ++n;
            if (end.get() == &entry) break;
        }
        say(QStringLiteral("   [e%1] ").arg(n) + q(entry.text));
    }
}

void TerminalClient::showChoices() {
    int n = 0;
    for (const auto& answer : entriesOf<AnswerCellViewModel>(*presenter_))
        say(QStringLiteral("   [%1] ").arg(++n) + q(answer->text));
}

void TerminalClient::showStatus(Status status) {
    status_ = status;
    switch (status) {
    case Status::points:
        say(QStringLiteral("      Robert is typing…"));
        break;
    case Status::rewindBlinking:
        say(QStringLiteral("      ⏩ going quickly over what you have seen"));
        break;
    case Status::rewind: {
        auto state = locator_->offlineService->offlineState(
            locator_->artifactsService->getUnseenNow().value_or(std::vector<Artifact>()));
        QString until = state.endDate.toLocalTime().toString(QStringLiteral("HH:mm"));
        say(QStringLiteral("      Robert is offline until %1. (type \"skip\" not to wait)").arg(until));
        break;
    }
    case Status::clear:
        if (presenter_->currentState() == State::offline) {
            auto state = locator_->offlineService->offlineState(
                locator_->artifactsService->getUnseenNow().value_or(std::vector<Artifact>()));
            say(QStringLiteral("      Robert is offline. He will be back at %1.")
                    .arg(state.endDate.toLocalTime().toString(QStringLiteral("HH:mm"))));
        }
        break;
    }
}

void TerminalClient::blockInteraction(double seconds) {
    blockedUntil_ = async::Scheduler::shared().now().addMSecs(qint64(seconds * 1000));
}

bool TerminalClient::blocked() const {
    return blockedUntil_.isValid() && async::Scheduler::shared().now() < blockedUntil_;
}

std::shared_ptr<GameViewControlllerDelegate> TerminalClient::gameDelegate() const {
    return std::const_pointer_cast<TerminalClient>(shared_from_this());
}

void TerminalClient::flashWhite(std::function<void(bool)> action) {
    say(QStringLiteral("\n   ✶ ✶ ✶  a white flash  ✶ ✶ ✶\n"));
    flashing_ = true;
    auto weak = weak_from_this();
    async::Scheduler::shared().after(2s, weak, [weak, action] {
        if (auto self = weak.lock()) self->flashing_ = false;
        action(true);
    });
}

void TerminalClient::openEndingsGallery(const End& newEnd) {
    auto say = [weak = weak_from_this()](const QString& line) {
        if (auto self = weak.lock()) self->say(line);
    };
    auto lines = std::make_shared<EndingsLines>(say);
    auto gallery = EndingPresenter::make(
        lines, std::make_shared<EndingsServiceInteractor>(locator_->endingService),
        locator_->endingService);
    gallery->newEnd = newEnd;
    gallery->checkNewEnd();
    // The gallery lives until its answers are in.
    async::Scheduler::shared().after(1s, std::weak_ptr<void>(gallery), [gallery, lines] {});
}

void TerminalClient::showHint(std::shared_ptr<FileTextPhotoViewModel> file) {
    say(QStringLiteral("\n   Hint: ") + indented(file->text, 9) + QLatin1Char('\n'));
}

void TerminalClient::present(std::shared_ptr<AlertViewModel> alert) {
    alert_ = alert;
    QString buttons;
    if (alert->okButton) buttons += QStringLiteral("ok: ") + alert->okButton->text;
    if (alert->cancelButton) buttons += QStringLiteral(" / no: ") + alert->cancelButton->text;
    say(QStringLiteral("\n  [!] ") + indented(alert->text, 6) + QStringLiteral("\n      (") + buttons +
        QStringLiteral(")"));
    if (options_.autopilot) {
        auto weak = weak_from_this();
        async::Scheduler::shared().after(500ms, weak, [weak] {
            if (auto self = weak.lock()) self->handleInput(QStringLiteral("ok"));
        });
    }
}

// --- the player's input ---

void TerminalClient::handleInput(const QString& raw) {
    const QString line = raw.trimmed();
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString word = words.value(0).toLower();

    if (alert_) {
        bool yes = word.isEmpty() || word == "ok" || word == "y" || word == "yes";
        bool no = word == "n" || word == "no" || word == "cancel";
        if (yes || no) {
            // The alert goes first; the button's closure runs once it has gone.
            panekit::AlertViewController alert(dialogOf(*std::exchange(alert_, nullptr)));
            alert.tap(yes || !alert.isShown(panekit::AlertViewController::Button::cancel)
                          ? panekit::AlertViewController::Button::ok
                          : panekit::AlertViewController::Button::cancel);
            alert.dismissed();
            return;
        }
        say(QStringLiteral("  (answer the question first: ok or no)"));
        return;
    }

    bool ok = false;
    int number = word.toInt(&ok);
    if (ok) return choose(number);
    if (auto n = numberAfter(word, "r"); n && (words.size() == 1 || !n)) return rewindTo(*n);
    if (word == "r" && words.size() > 1) return rewindTo(words[1].toInt());
    if (auto n = numberAfter(word, "e")) return pressEnd(*n);
    if (word == "e" && words.size() > 1) return pressEnd(words[1].toInt());
    if (word == "skip") return pressIndicator();
    if (word == "files") return showFiles({});
    if (word == "open" && words.size() > 1) return showFiles(words[1]);
    if (word == "endings") return showEndings();
    if (word == "settings") return showSettings();
    if (word == "set" && changeSetting(words.mid(1))) return showSettings();
    if (word == "help" || word == "?") return showHelp();
    if (word == "quit" || word == "exit") return QCoreApplication::quit();
    if (!word.isEmpty()) say(QStringLiteral("  (unknown command; type help)"));
}

void TerminalClient::choose(int number) {
    auto answers = entriesOf<AnswerCellViewModel>(*presenter_);
    if (presenter_->currentState() != State::waitingForAnswer || blocked() || flashing_)
        return say(QStringLiteral("  (not now)"));
    if (number < 1 || number > int(answers.size())) return say(QStringLiteral("  (no such answer)"));
    cells_.clear();
    std::shared_ptr<TerminalCell> tapped;
    auto say = [weak = weak_from_this()](const QString& line) {
        if (auto self = weak.lock()) self->say(line);
    };
    for (int i = 0; i < int(answers.size()); ++i) {
        auto cell = std::make_shared<TerminalCell>(answers[i], nullptr, say);
        answers[i]->cell = cell;
        cells_.push_back(cell);
        if (i == number - 1) tapped = cell;
    }
    choicePending_ = false;
    if (answers[number - 1]->didSelectHandler) answers[number - 1]->didSelectHandler(tapped);
}

void TerminalClient::rewindTo(int number) {
    auto own = entriesOf<MeCellViewModel>(*presenter_);
    if (number < 1 || number > int(own.size())) return say(QStringLiteral("  (no such line of yours)"));
    if (blocked() || flashing_) return say(QStringLiteral("  (not now)"));
    auto cell = std::make_shared<TerminalCell>(nullptr, own[number - 1], nullptr);
    own[number - 1]->cell = cell;
    if (own[number - 1]->didSelectHandler) own[number - 1]->didSelectHandler(cell);
}

void TerminalClient::pressEnd(int number) {
    auto ends = entriesOf<EndCellViewModel>(*presenter_);
    if (number < 1 || number > int(ends.size())) return say(QStringLiteral("  (no such entry)"));
    if (flashing_) return;
    if (ends[number - 1]->didSelectHandler) ends[number - 1]->didSelectHandler(nullptr);
}

void TerminalClient::pressIndicator() {
    auto indicator = presenter_->activityIndicatorModel;
    if (!indicator || (indicator->state != Status::rewind && indicator->state != Status::rewindBlinking))
        return say(QStringLiteral("  (nothing to skip)"));
    if (indicator->tapClosure) indicator->tapClosure(*indicator);
}

void TerminalClient::autopilotStep() {
    const auto& pilot = *options_.autopilot;
    if (pilot.skipOffline && presenter_->currentState() == State::offline) {
        if (status_ == Status::rewind)
            pressIndicator();
        else if (locator_->offlineService->hasNumberedOffline())
            // A numbered period shows no button; scripted play ends it as the button would.
            locator_->offlineService->endOffline();
    }
    auto answers = entriesOf<AnswerCellViewModel>(*presenter_);
    if (presenter_->currentState() != State::waitingForAnswer || answers.empty() || choicePending_)
        return;
    choicePending_ = true;
    int pick = 1;
    if (pilot.rule == Autopilot::Rule::random) {
        // Drawn from the seed and the player's progress, not from a stream, so that a relaunch on
        // the same records picks what an uninterrupted run picks at the same question.
        std::uint64_t hash = 14695981039346656037ull; // FNV-1a
        auto mix = [&hash](std::string_view bytes) {
            for (unsigned char c : bytes)
                hash = (hash ^ c) * 1099511628211ull;
            hash = (hash ^ 0xffu) * 1099511628211ull; // ends each field
        };
        mix(std::to_string(pilot.seed));
        mix(std::to_string(entriesOf<MeCellViewModel>(*presenter_).size()));
        for (const auto& answer : answers)
            mix(answer->id);
        // splitmix64's finaliser spreads FNV's weak low bits before the modulo.
        hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9ull;
        hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebull;
        hash ^= hash >> 31;
        pick = 1 + int(hash % answers.size());
    }
    auto weak = weak_from_this();
    async::Scheduler::shared().after(1500ms, weak, [weak, pick] {
        auto self = weak.lock();
        if (!self || !self->choicePending_) return;
        self->choicePending_ = false;
        if (self->presenter_->currentState() != State::waitingForAnswer) return;
        self->say(QStringLiteral("  > %1").arg(pick));
        self->choose(pick);
    });
}

// --- commands ---

void TerminalClient::showHelp() {
    say(QStringLiteral(
        "Type the number of an answer to reply. Other commands:\n"
        "  r<N>       go back to your line N (rewind)      e<N>     an entry under an ending\n"
        "  skip       don't wait for Robert when offline    files    your files; open <N|name>\n"
        "  endings    the endings you found                 settings (set language|fast|sounds|music …)\n"
        "  help       this text                             quit"));
}

void TerminalClient::showFiles(const QString& open) {
    auto settings = locator_->defaultsSettings;
    auto interactor = FilesServiceInteractor::make(locator_->artifactsService,
                                                   std::make_shared<FilesService>(), settings);
    auto weak = weak_from_this();
    interactor->getFiles().then([weak, interactor, open, settings](const FileViewModels& files) {
        auto self = weak.lock();
        if (!self) return;
        if (open.isEmpty()) {
            if (files.empty()) return self->say(QStringLiteral("  ") + localized(QStringLiteral("noFiles")).trimmed());
            int n = 0;
            for (const auto& file : files)
                self->say(QStringLiteral("  %1. %2%3").arg(++n).arg(file->name,
                                                                   file->isNew ? QStringLiteral("  (new)") : QString()));
            return;
        }
        bool ok = false;
        int n = open.toInt(&ok);
        std::shared_ptr<FileViewModel> chosen;
        for (int i = 0; i < int(files.size()); ++i)
            if ((ok && i + 1 == n) || files[i]->name == open) chosen = files[i];
        if (!chosen) return self->say(QStringLiteral("  (no such file)"));
        if (auto text = std::dynamic_pointer_cast<FileTextPhotoViewModel>(chosen))
            self->say(QStringLiteral("\n  ") + text->name + QStringLiteral(" [") + text->image +
                      QStringLiteral("]\n  ") + indented(text->text, 2) + QLatin1Char('\n'));
        else if (auto photo = std::dynamic_pointer_cast<FilePhotoViewModel>(chosen))
            self->say(QStringLiteral("  ") + photo->name + QStringLiteral(": a picture (") +
                      photo->image + QStringLiteral(")"));
        markFileSeen(*settings, chosen->name);
    });
}

void TerminalClient::showEndings() {
    auto interactor = std::make_shared<EndingsServiceInteractor>(locator_->endingService);
    auto weak = weak_from_this();
    async::zip(interactor->viewModels(), interactor->percentage())
        .then([weak, interactor](const std::pair<EndingViewModels, int>& result) {
            auto self = weak.lock();
            if (!self) return;
            for (const auto& ending : result.first)
                self->say((ending->visible ? QStringLiteral("  ✓ ") : QStringLiteral("  · ")) +
                          (ending->visible ? ending->name : QStringLiteral("???")));
            self->say(QStringLiteral("  Endings found: ") +
                      EndingPresenter::percentText(result.second, Language::current()));
        });
}

void TerminalClient::showSettings() {
    auto& settings = *locator_->defaultsSettings;
    auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    say(QStringLiteral("  language %1 · fast %2 · sounds %3 · music %4")
            .arg(Language::current().rawValue(), onOff(settings.userFastMode()),
                 onOff(settings.userSoundsOn()), onOff(settings.userMusicOn->value())));
}

bool TerminalClient::changeSetting(const QStringList& words) {
    if (words.size() != 2) {
        say(QStringLiteral("  (set language en|ru, set fast|sounds|music on|off)"));
        return false;
    }
    const QString what = words[0].toLower(), value = words[1].toLower();
    auto& settings = *locator_->defaultsSettings;
    if (what == "language") {
        auto language = Language::fromRawValue(value);
        if (!language) return say(QStringLiteral("  (en or ru)")), false;
        Language::setCurrent(*language);
        return true;
    }
    if (value != "on" && value != "off") return say(QStringLiteral("  (on or off)")), false;
    bool on = value == "on";
    if (what == "fast") settings.setUserFastMode(on);
    else if (what == "sounds") settings.setUserSoundsOn(on);
    else if (what == "music") settings.userMusicOn->setValue(on);
    else return say(QStringLiteral("  (language, fast, sounds or music)")), false;
    return true;
}

} // namespace vesperholm::terminal
