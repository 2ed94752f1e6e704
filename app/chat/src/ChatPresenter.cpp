/*
 * Drives the chat: a timer looks at the records once a second, takes out the next unseen lines,
 * turns them into entries and moves the chat from state to state. The path runs from tick through
 * takeNextBatch and show to setState, which also rebuilds the activity indicator and watches the
 * deadline of a timed answer. A choice goes to the coordinator, and the lines it writes come back
 * through a later tick. The messageProcessing flag allows one batch at a time, and endings are
 * passed to the end presenter. The object has to be built with make and then started.
 */
#include "chat/ChatPresenter.h"

#include "ChatSteps.h"

#include "chat/ChatEndPresenter.h"
#include "chat/ChatInteractor.h"
#include "chat/ChatViewProtocols.h"

#include <alerts/StorageProblems.h>
#include <audio/AudioPlayerProtocol.h>
#include <endings/AnswersCounterService.h>
#include <files/ArtifactPrefixIdFinder.h>
#include <files/FilesService.h>
#include <files/FilesServiceInteractor.h>
#include <gameplay/Coordinator.h>
#include <gameplay/NotificationService.h>
#include <gameplay/OfflineService.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <records/Records.h>
#include <tallykit/Tracker.h>
#include <utilities/WhileAlive.h>

#include <algorithm>

namespace vesperholm {

namespace {

using namespace chat_steps;
using namespace std::chrono_literals;
using Status = IndicatorCellViewModel::State;

bool isAnswer(const std::shared_ptr<ChatCellViewModel>& entry) {
    return std::dynamic_pointer_cast<AnswerCellViewModel>(entry) != nullptr;
}

// Entries that carry a line other than an offered answer.
ChatPresenter::Entries withoutAnswers(const ChatPresenter::Entries& entries) {
    ChatPresenter::Entries kept;
    for (const auto& entry : entries)
        if (entry->message && entry->message->type() != TellerType::answer) kept.push_back(entry);
    return kept;
}

// Null when the entry is no offered answer or when its cell no longer exists, for example because
// it is not on screen; callers skip such entries.
std::shared_ptr<AnswerCellInput> liveCell(const std::shared_ptr<ChatCellViewModel>& entry) {
    auto answer = std::dynamic_pointer_cast<AnswerCellViewModel>(entry);
    return answer ? std::dynamic_pointer_cast<AnswerCellInput>(answer->cell.lock()) : nullptr;
}

} // namespace

// Building takes two steps because the end presenter and the gameplay service need a pointer to a
// presenter that a shared_ptr already owns, which does not exist inside the constructor.
std::shared_ptr<ChatPresenter> ChatPresenter::make(ChatServices services,
                                                   std::weak_ptr<ChatViewControllerInput> view,
                                                   std::shared_ptr<ChatRouter> router) {
    std::shared_ptr<ChatPresenter> presenter(new ChatPresenter(std::move(services), view, router));
    presenter->end_ = std::make_shared<ChatEndPresenter>(presenter->services, presenter,
                                                         std::move(view), std::move(router));
    presenter->services.gameplay->setChatScreen(presenter);
    return presenter;
}

// The parameter is moved from at once, so the later initialisers read the member, not the
// parameter. Members are initialised in the order of their declaration, so services has to be
// declared ahead of those that use it.
ChatPresenter::ChatPresenter(ChatServices services_, std::weak_ptr<ChatViewControllerInput> view,
                             std::shared_ptr<ChatRouter> router)
    : services(std::move(services_)), data(std::make_shared<Dynamic<Entries>>(Entries())),
      messageProcessing(std::make_shared<Dynamic<bool>>(false)),
      reachedEnd(std::make_shared<Dynamic<std::optional<std::string>>>(std::nullopt)),
      view_(std::move(view)), router_(std::move(router)),
      interactor_(std::make_shared<ChatInteractor>(services.messages, services.artifacts)),
      filesServiceInteractor_(FilesServiceInteractor::make(
          services.artifacts, std::make_shared<FilesService>(*services.strings),
          services.settings)) {}

ChatPresenter::~ChatPresenter() = default;

// The indicator is not part of the data; it is added here so that it comes after the newest entry.
std::vector<std::shared_ptr<DiffableObject>> ChatPresenter::items() const {
    std::vector<std::shared_ptr<DiffableObject>> all;
    for (const auto& entry : data->value())
        all.push_back(entry);
    if (activityIndicatorModel) all.push_back(activityIndicatorModel);
    return all;
}

// The result can be shorter than the input, since hidden messages give no entry. Callers must not
// match the two by position.
ChatPresenter::Entries ChatPresenter::makeEntries(const std::vector<Message>& messages) {
    Entries entries;
    auto weak = weakSelf();
    for (const auto& stored : messages) {
        // The text is the one of the language in force, looked up as the line is shown.
        Message m = stored;
        // Only the copy is changed. The entry's message therefore carries the shown words, while
        // the record in the store keeps its own.
        m.text = shownText(stored, *services.strings, services.storyTexts.get());
        switch (m.type()) {
        case TellerType::robert:
            entries.push_back(std::make_shared<RobertCellViewModel>(m));
            break;
        case TellerType::me: {
            auto entry = std::make_shared<MeCellViewModel>(m);
            // The presenter owns the list and the list owns the handlers, so a strong pointer here
            // would keep the presenter alive for good.
            entry->didSelectHandler = whileAlive(
                weak, [](ChatPresenter& self, const auto& cell) { self.ownLineTapped(cell); });
            entries.push_back(entry);
            break;
        }
        case TellerType::answer: {
            auto entry = std::make_shared<AnswerCellViewModel>(m);
            entry->didSelectHandler = whileAlive(
                weak, [](ChatPresenter& self, const auto& cell) { self.answerTapped(cell); });
            entries.push_back(entry);
            break;
        }
        case TellerType::system:
            entries.push_back(std::make_shared<SystemCellViewModel>(m));
            break;
        case TellerType::hidden:
            break;
        }
    }
    return entries;
}

ChatPresenter::Entries ChatPresenter::answerEntries() const {
    Entries answers;
    for (const auto& entry : data->value())
        if (isAnswer(entry)) answers.push_back(entry);
    return answers;
}

// --- the loop ---

void ChatPresenter::start() {
    // A timed answer left from an earlier screen must not fire on this one.
    services.gameplay->autoAnswerOptions->setValue(std::nullopt);
    auto weak = weakSelf();
    timer_ = async::Scheduler::shared().every(
        1s, whileAlive(weak, [](ChatPresenter& self) { self.tick(); }));
    // Bound before showStored fills the list, so the first fill scrolls to the bottom as well.
    data->bind(
        whileAlive(weak, [](ChatPresenter& self, const Entries&) { self.scheduleScroll(); }));
    // The store tells what it wrote: a file handed over marks the files button at once. The
    // lines themselves are taken at the chat's pace, one a tick.
    services.messages->records()->observe(weak, [weak](const RecordChanges& changes) {
        // Writes that only bring or mark lines cannot change the files mark, so they are passed
        // over.
        if (changes.artefacts.empty() && !changes.wipe && !changes.deleteAfter) return;
        async::dispatch(true, whileAlive(weak, [](ChatPresenter& self) { self.filesChanged(); }));
    });

    // What was shown before, and whether Robert is offline.
    const bool offline = services.offline->offlineState(services.artifacts->getUnseen()).isOffline;
    showStored(services.messages->getSeen(), services.artifacts->getSeen(), offline);
}

// Picks how to carry on, and the order of the checks matters: a finished story first, then a
// choice already on screen, then a choice stored but not shown yet, and only then a story that has
// to be resumed. Resuming in one of the earlier cases would run the story on past the player.
void ChatPresenter::showStored(const std::vector<Message>& seenMessages,
                               const std::vector<Artifact>& seenArtefacts, bool offline) {
    data->setValue(makeEntries(seenMessages));
    // An ending taken out before the last lines were shown waits for them.
    if (!seenArtefacts.empty() && services.messages->getUnseen().empty())
        if (auto endId = ChatEndPresenter::endingId(seenArtefacts.back()))
            return end_->showEndAtStart(*endId, seenArtefacts);
    // The options were on screen before, so the state is set at once and the music brought back;
    // nothing is resumed until the player picks.
    if (!seenMessages.empty() && seenMessages.back().type() == TellerType::answer) {
        restoreMusic();
        return setState(State::waitingForAnswer);
    }
    // Answers already offered wait for the player; anything else is finished first.
    const auto unseen = services.messages->getUnseen();
    // No state is set here. The first tick takes these options out, and show then switches to
    // waiting for an answer.
    if (!unseen.empty() && unseen.back().type() == TellerType::answer) return;
    services.coordinator->resume({});
    // When Robert is away the state is left to the tick, which also checks whether lines from
    // before he left are still to be shown.
    if (!offline) setState(State::gettingMessages);
}

// The last matching artefact decides what plays; with none the audio is left as it is.
void ChatPresenter::restoreMusic() {
    const auto music = services.artifacts->withNameContaining("music");
    if (music.empty()) return;
    if (auto song = ArtifactPrefixIdFinder::find("music", music.back()))
        services.audio->play(shuffledTracks(SongId{*song}), 0);
}

// Once a second: what is due by time (Robert's return, a timed answer, the next waiting line)
// is looked at in the records in memory, which every write brings up to date as it is stored.
void ChatPresenter::tick() {
    const auto unseenMessages = services.messages->getUnseen();
    const auto unseenArtefacts = services.artifacts->getUnseen();
    const auto& settings = *services.settings;
    auto verdict = services.offline->offlineState(unseenArtefacts);
    // In the user's fast mode an absence whose node was played before is not sat through again.
    bool alreadyPlayed = verdict.artefact && settings.userFastMode() &&
                         services.playedObjects->wasPlayed(verdict.artefact->elementId);
    // Robert's lines from before he went away are shown first, not held back until he is back.
    const bool linesBefore =
        verdict.artefact &&
        std::any_of(unseenMessages.begin(), unseenMessages.end(),
                    [&](const Message& m) { return m.createDate <= verdict.artefact->createDate; });
    bool goneOffline = false;
    // Say he leaves at 10:00. A waiting line from 9:58 keeps the chat going so that it is shown
    // first; once only a line from 10:02 waits, the chat goes offline and holds it back.
    if (!alreadyPlayed && !settings.fastMode() && verdict.isOffline && !linesBefore) {
        currentState_ = State::offline;
        goneOffline = true;
    }
    filesChanged();
    bool waiting = !unseenMessages.empty() || !unseenArtefacts.empty();
    // While a batch is being written its lines may still count as unseen, so a tick without this
    // flag could take the same ones again.
    if (!goneOffline && waiting && !messageProcessing->value()) {
        messageProcessing->setValue(true);
        takeNextBatch();
    }
    // Runs even when the state is the same, because setState is also where the deadline of a timed
    // answer is checked each second.
    setState(currentState_);
}

// The mark is "some file handed over is not opened yet", whether its line was shown before a
// relaunch or is still to come.
void ChatPresenter::filesChanged() {
    services.gameplay->isHasNewArtifact->setValue(
        filesServiceInteractor_->hasNewFiles(services.artifacts->getAll()));
}

void ChatPresenter::batchFailed(const Error& error) {
    // The batch is let go and taken again at the next tick; the player and the log hear of it
    // once, through the reporter.
    if (services.storageProblems)
        services.storageProblems->report(
            StorageProblems::Kind::recordsFailing,
            QStringLiteral(
                "the chat could not take the next lines out of the store (%1); it retries")
                .arg(QString::fromStdString(error.message())));
    // Without this the flag would stay up and no later tick would take anything.
    messageProcessing->setValue(false);
}

void ChatPresenter::takeNextBatch() {
    setState(State::gettingMessages);
    // The lines come back only after they were stored as seen, so nothing is shown that the store
    // could not record.
    interactor_->takeNext().then(
        whileAlive(weakSelf(), [](ChatPresenter& self, const Result<std::vector<Message>>& taken) {
            if (!taken) return self.batchFailed(taken.error());
            self.show(*taken, self.services.artifacts->getAll());
        }));
}

void ChatPresenter::show(const std::vector<Message>& next, const std::vector<Artifact>& all) {
    auto entries = makeEntries(next);
    data->mutate([&](Entries& list) {
        // A step cut short by a stop is delivered again under the same ids (as one line when
        // replayed quickly): it takes the place of what was shown of it, so no line is lost or
        // shown twice.
        for (auto& entry : entries) {
            // The identifier holds the type as well as the id, so a player's own line does not
            // replace an offered answer with the same id.
            auto shown = std::find_if(list.begin(), list.end(), [&](const auto& old) {
                return old->diffIdentifier() == entry->diffIdentifier();
            });
            if (shown != list.end())
                *shown = std::move(entry);
            else
                list.push_back(std::move(entry));
        }
    });
    // Lowered before the ending is looked at, because that branch returns early and the flag would
    // otherwise stay up.
    messageProcessing->setValue(false);
    // Artefacts are taken out with the line before them, so the ending's marker can be out while
    // Robert's last lines still wait: the story has ended once they are shown, and only once.
    if (!all.empty() && !reachedEnd->value() && services.messages->getUnseen().empty())
        if (auto endId = ChatEndPresenter::endingId(all.back()))
            return end_->endOfStory(*endId, all);
    // A batch without options leaves the state at gettingMessages, as set when it was taken, so
    // the typing indicator stays until the next line.
    bool choice = std::any_of(next.begin(), next.end(),
                              [](const Message& m) { return m.type() == TellerType::answer; });
    if (choice) setState(State::waitingForAnswer);
}

// The one place where the state, the indicator and the timed answer are brought into line. It is
// called on every tick, so whatever is added here has to bear being repeated with the same state.
void ChatPresenter::setState(State state) {
    auto& gameplay = *services.gameplay;
    currentState_ = state;
    // The choice is being made, so the timed answer must not fire on top of it.
    if (state == State::answering) gameplay.autoAnswerOptions->setValue(std::nullopt);
    if (state == State::end) gameplay.isNoise->setValue(false);

    auto pending = gameplay.autoAnswerOptions->value();
    Status status = Status::clear;
    // A running timed answer shows the points whatever the state, even while the player is still
    // choosing.
    if (pending) {
        status = Status::points;
    } else {
        switch (state) {
        case State::gettingMessages:
            status = gameplay.isForwardingNow->value() ? Status::rewindBlinking : Status::points;
            break;
        case State::waitingForAnswer:
        case State::answering:
        case State::end:
            status = Status::clear;
            break;
        case State::offline:
            // The rewind button is offered only for an absence without a number.
            status = services.offline->hasNumberedOffline() ? Status::clear : Status::rewind;
            break;
        }
    }
    // A new model is made on each call; the list sees a change only when the status differs from
    // the last one.
    activityIndicatorModel = std::make_shared<IndicatorCellViewModel>(
        status, whileAlive(weakSelf(), [](ChatPresenter& self, IndicatorCellViewModel& indicator) {
            self.rewindButtonTapped(indicator.state);
        }));
    if (status != Status::clear) scheduleScroll();

    if (pending) {
        // With a deadline of 12:00:10, a tick at 12:00:07 does nothing, one at 12:00:09 is inside
        // the last two seconds and blinks the answers, and one at 12:00:11 fires.
        if (pending->date < now()) {
            // Cleared before firing, or the next tick would fire it again. The options stay usable
            // below because pending is a copy.
            gameplay.autoAnswerOptions->setValue(std::nullopt);
            fireAutoAnswer(*pending);
        } else if (pending->date.addMSecs(-2000) < now()) {
            blinkAnswers();
        }
    }
    // Comes last, so the view reads the new indicator and not the one before it.
    if (auto view = view_.lock()) view->reloadIfChanged();
}

// Turns a moment of the story's clock into one of the real clock. With a scale of 60, a moment 30
// story minutes ahead is 1,800,000 ms away, which gives 30,000 ms, or half a minute from now.
QDateTime onPlayersClock(const QDateTime& storyMoment, const QDateTime& storyNow,
                         double timeScale) {
    // At scale 1 both clocks run alike, and a zero or negative scale cannot be divided by
    // sensibly; the moment is returned unchanged.
    if (timeScale == 1.0 || timeScale <= 0) return storyMoment;
    const qint64 storyLeft = storyNow.msecsTo(storyMoment);
    return QDateTime::currentDateTime().addMSecs(qint64(double(storyLeft) / timeScale));
}

// Returns a null date unless the chat is offline, so callers have to check it before showing a
// time.
QDateTime ChatPresenter::backOnline() const {
    if (currentState_ != State::offline) return {};
    return services.offline->offlineState(services.artifacts->getUnseen()).endDate;
}

// No state is changed here; the following ticks learn from the offline service whether lines can
// be taken again.
void ChatPresenter::rewindButtonTapped(Status status) {
    record(*services.tracker, "activityIndicatorTap",
           tallykit::Parameters{{QStringLiteral("type"), qint64(status)}});
    services.offline->endOffline();
}

// Whether the list follows its newest entry is asked when the delay is over, so a player who has
// scrolled up in the meantime is not pulled back down.
void ChatPresenter::scheduleScroll() {
    auto weak = weakSelf();
    async::Scheduler::shared().after(100ms, weak, whileAlive(weak, [](ChatPresenter& self) {
                                         if (auto view = self.view_.lock();
                                             view && view->isScrolling())
                                             view->scrollToBottom(true);
                                     }));
}

// Replaces the whole list, so end entries and offered answers go too unless they are among the
// lines given.
void ChatPresenter::showOnly(const std::vector<Message>& lines) {
    data->setValue(makeEntries(lines));
}

// Lines are rebuilt from their message and end entries from their id. The words now in the message
// are those of the previous language, and they stay if the new one has no text for the line.
void ChatPresenter::languageChanged() {
    data->mutate([&](Entries& list) {
        for (auto& entry : list) {
            if (entry->message) {
                auto again = makeEntries({*entry->message});
                // A message that gives no entry leaves the old one in place, so the list keeps its
                // length and order while it is walked.
                if (again.size() == 1) entry = again.front();
            } else if (auto end = std::dynamic_pointer_cast<EndCellViewModel>(entry)) {
                // The handler is handed on, as it holds the point or the ending the entry was made
                // for.
                entry = std::make_shared<EndCellViewModel>(end->id, end_->endEntryText(end->id),
                                                           end->didSelectHandler);
            }
        }
    });
    setState(currentState_);
}

void ChatPresenter::resetScreen() {
    data->setValue({});
    messageProcessing->setValue(false);
    // Lets the ending of the new run be noticed by show.
    reachedEnd->setValue(std::nullopt);
    if (auto view = view_.lock()) view->reloadIfChanged();
    scheduleScroll();
}

// --- the player's choices ---

void ChatPresenter::answerTapped(const std::shared_ptr<ChatCollectionCell>& tapped) {
    // Both counts go up before the checks below, so a tap counts even when it leads no further.
    // This one is compared when a rating is considered, the other decides when to ask about
    // notifications.
    auto& count = *services.answerCounter->count;
    count.setValue(count.value() + 1);
    auto& trigger = NotificationTrigger::shared();
    trigger.currentCounts->setValue(trigger.currentCounts->value() + 1);
    auto answers = answerEntries();
    services.audio->playSound(answerSound());

    auto cell = std::dynamic_pointer_cast<AnswerCellInput>(tapped);
    auto tappedModel = cell ? cell->answerViewModel() : nullptr;
    if (!tappedModel || !tappedModel->message || answers.empty()) return;
    // A copy, because the entry leaves the list before the story goes on with this message.
    Message chosen = *tappedModel->message;

    services.gameplay->restoreNoise();
    record(*services.tracker, "selectAnswer",
           tallykit::Parameters{{QStringLiteral("text"), qs(chosen.text)},
                                {QStringLiteral("id"), qs(chosen.id)}});
    // Keeps a second option from being tapped while the chosen one is highlighted.
    if (auto view = view_.lock()) view->blockInteraction(1.5);
    setState(State::answering);

    for (const auto& entry : answers) {
        auto other = liveCell(entry);
        if (!other || other == cell) continue;
        // Compared by id as well as by cell, so another entry for the same answer is not shown as
        // rejected.
        if (!entry->message || entry->message->id != chosen.id) other->showNotChosen(0.8);
    }
    auto weak = weakSelf();
    // The tapped cell is the chosen one; it is alive, as it was just tapped.
    cell->showChosen(0.5, [weak, cell, chosen] {
        // The choice takes effect after the highlight and the fade have both ended. Whoever
        // implements the cell has to run both callbacks, or the chat stays in the answering state.
        cell->fadeAway(
            whileAlive(weak, [chosen](ChatPresenter& self) { self.answerChosen(chosen); }));
    });

    // The count already includes this tap: 3 is not enough, 4 is. During a noise period the
    // question is put off to a later answer.
    if (!trigger.alreadyAsked && trigger.currentCounts->value() > 3 &&
        !services.gameplay->isNoise->value()) {
        auto notifications = services.notifications;
        async::Scheduler::shared().after(600ms, weak, [notifications] {
            // Marked when the question is really put, not when it is planned, so a presenter gone
            // within the 600 ms leaves it open.
            NotificationTrigger::shared().alreadyAsked = true;
            notifications->askPermissionIfUndetermined();
        });
    }
}

// The player's line keeps the id of the chosen answer and changes only its type. It is marked as
// seen because it goes on screen right here; left unseen, it would be taken out again as a new
// line.
void ChatPresenter::answerChosen(const Message& chosen) {
    Message mine = chosen;
    mine.setType(TellerType::me);
    mine.haveSeen = true;
    // The offered answers leave the screen here; the store loses them under the answer's plan.
    auto entries = withoutAnswers(data->value());
    auto own = makeEntries({mine});
    entries.insert(entries.end(), own.begin(), own.end());
    // The options go and the player's line comes in one assignment, so the list is never shown
    // with neither.
    data->setValue(entries);

    // The story goes on from here: the player's line is stored with the plan of what follows,
    // in one write, and Robert's next line is delivered after it.
    setState(State::gettingMessages);
    services.gameplay->restoreNoise();
    services.coordinator->answer(mine, {});
}

void ChatPresenter::fireAutoAnswer(const AutoAnswerOptions& options) {
    record(*services.tracker, "autoAnswer",
           tallykit::Parameters{{QStringLiteral("id"), qs(options.message.id)}});
    // With no options on screen there is nothing to choose for the player; the timed answer was
    // already cleared by setState.
    if (answerEntries().empty()) return;
    auto weak = weakSelf();
    async::dispatch(true, whileAlive(weak, [weak, message = options.message](ChatPresenter& self) {
                        // Checked again because the block runs later: a tap in between has moved
                        // the state to answering, and the player's choice wins.
                        if (self.currentState_ != State::waitingForAnswer) return;
                        self.setState(State::answering);
                        if (auto view = self.view_.lock()) view->blockInteraction(1.5);
                        // Two seconds leave room for the 0.8 second fade and outlast the 1.5
                        // second block on touches.
                        async::Scheduler::shared().after(
                            2s, weak, whileAlive(weak, [message](ChatPresenter& self) {
                                self.autoAnswerChosen(message);
                            }));
                        for (const auto& entry : self.answerEntries()) {
                            if (auto cell = liveCell(entry)) {
                                // The blinking repeats until it is removed, so it has to stop
                                // before the fade starts.
                                cell->removeContainerAnimations();
                                cell->showNotChosen(0.8);
                            }
                        }
                    }));
}

// Unlike answerChosen, this adds no line of the player's own: the options vanish and the story
// continues after the given message.
void ChatPresenter::autoAnswerChosen(const Message& message) {
    data->setValue(withoutAnswers(data->value()));
    setState(State::gettingMessages);
    services.coordinator->continueAfter(message, {});
}

// Can be called on more than one tick within the last two seconds, so a cell may be asked to blink
// while it is blinking already.
void ChatPresenter::blinkAnswers() {
    async::dispatch(true, whileAlive(weakSelf(), [](ChatPresenter& self) {
                        for (const auto& entry : self.answerEntries())
                            if (auto cell = liveCell(entry)) cell->dimContainer(0.05);
                    }));
}

void ChatPresenter::ownLineTapped(const std::shared_ptr<ChatCollectionCell>& tapped) {
    auto cell = std::dynamic_pointer_cast<MeCellInput>(tapped);
    auto model = cell ? cell->meViewModel() : nullptr;
    if (!model || !model->message) return;
    // The timed answer and the coordinator's running work are stopped before the rewind, as either
    // could add lines after the place the story is being cut back to.
    services.gameplay->autoAnswerOptions->setValue(std::nullopt);
    services.coordinator->cancelAll();
    if (auto view = view_.lock()) view->blockInteraction(1.5);
    // Goes straight to the rewind, without the question the end entries ask.
    end_->rewind(*model->message);
}

} // namespace vesperholm
