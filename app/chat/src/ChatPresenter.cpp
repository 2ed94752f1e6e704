#include "chat/ChatPresenter.h"

#include "chat/ChatInteractor.h"
#include "chat/ChatViewProtocols.h"

#include <audio/AudioPlayerProtocol.h>
#include <endings/AnswersCounterService.h>
#include <endings/EndingsService.h>
#include <endings/FeedbackService.h>
#include <endings/HintsService.h>
#include <files/ArtifactPrefixIdFinder.h>
#include <files/FilesService.h>
#include <files/FilesServiceInteractor.h>
#include <gameplay/AlertPresenter.h>
#include <gameplay/DefaultsSettings.h>
#include <gameplay/GameplayService.h>
#include <gameplay/NodeParserHelperOld.h>
#include <gameplay/NotificationService.h>
#include <gameplay/OfflineService.h>
#include <gameplay/QueuePusher.h>
#include <gameplay/StorageProblems.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <tallykit/Tracker.h>
#include <utilities/Language.h>

#include <QDebug>

#include <algorithm>
#include <charconv>

namespace vesperholm {

namespace {

using namespace std::chrono_literals;
using Status = IndicatorCellViewModel::State;

QDateTime now() {
    return async::Scheduler::shared().now();
}

void record(const char* event, std::optional<tallykit::Parameters> parameters = std::nullopt) {
    tallykit::Tracker::shared().recordEvent(QString::fromLatin1(event), parameters);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

std::string text(const char* key) {
    return localized(QString::fromLatin1(key)).toStdString();
}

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

std::shared_ptr<AnswerCellInput> liveCell(const std::shared_ptr<ChatCellViewModel>& entry) {
    auto answer = std::dynamic_pointer_cast<AnswerCellViewModel>(entry);
    return answer ? std::dynamic_pointer_cast<AnswerCellInput>(answer->cell.lock()) : nullptr;
}

} // namespace

std::shared_ptr<ChatPresenter> ChatPresenter::make(std::shared_ptr<ServiceLocator> locator,
                                                   std::weak_ptr<ChatViewControllerInput> view,
                                                   std::shared_ptr<ChatRouter> router) {
    std::shared_ptr<ChatPresenter> presenter(
        new ChatPresenter(std::move(locator), std::move(view), std::move(router)));
    presenter->serviceLocator->setChatPresenter(presenter);
    return presenter;
}

ChatPresenter::ChatPresenter(std::shared_ptr<ServiceLocator> locator,
                             std::weak_ptr<ChatViewControllerInput> view,
                             std::shared_ptr<ChatRouter> router)
    : serviceLocator(std::move(locator)), data(std::make_shared<Dynamic<Entries>>(Entries())),
      messageProcessing(std::make_shared<Dynamic<bool>>(false)), view_(std::move(view)),
      router_(std::move(router)), interactor_(std::make_shared<ChatInteractor>(serviceLocator)),
      filesServiceInteractor_(FilesServiceInteractor::make(serviceLocator->artifactsService,
                                                           std::make_shared<FilesService>(),
                                                           serviceLocator->defaultsSettings)) {}

std::vector<std::shared_ptr<DiffableObject>> ChatPresenter::items() const {
    std::vector<std::shared_ptr<DiffableObject>> all;
    for (const auto& entry : data->value()) all.push_back(entry);
    if (activityIndicatorModel) all.push_back(activityIndicatorModel);
    return all;
}

ChatPresenter::Entries ChatPresenter::makeEntries(const std::vector<Message>& messages) {
    Entries entries;
    auto weak = weakSelf();
    for (const auto& m : messages) {
        switch (m.type()) {
        case TellerType::robert:
            entries.push_back(std::make_shared<RobertCellViewModel>(m));
            break;
        case TellerType::me: {
            auto entry = std::make_shared<MeCellViewModel>(m);
            entry->didSelectHandler = [weak](const std::shared_ptr<ChatCollectionCell>& cell) {
                if (auto self = weak.lock()) self->ownLineTapped(cell);
            };
            entries.push_back(entry);
            break;
        }
        case TellerType::answer: {
            auto entry = std::make_shared<AnswerCellViewModel>(m);
            entry->didSelectHandler = [weak](const std::shared_ptr<ChatCollectionCell>& cell) {
                if (auto self = weak.lock()) self->answerTapped(cell);
            };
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
    auto& locator = *serviceLocator;
    locator.gameplay->autoAnswerOptions->setValue(std::nullopt);
    auto weak = weakSelf();
    timer_ = async::Scheduler::shared().every(1s, [weak] {
        if (auto self = weak.lock()) self->tick();
    });
    data->bind([weak](const Entries&) {
        if (auto self = weak.lock()) self->scheduleScroll();
    });

    auto messages = locator.messagesService;
    auto artifacts = locator.artifactsService;
    messages->getSeen().then([weak, artifacts, messages](const std::vector<Message>& seenMessages) {
        artifacts->getSeen().then([weak, artifacts, messages, seenMessages](
                                      const std::vector<Artifact>& seenArtefacts) {
            artifacts->getUnseen().then([weak, messages, seenMessages, seenArtefacts](
                                            const std::vector<Artifact>& unseenArtefacts) {
                auto self = weak.lock();
                if (!self) return;
                self->data->setValue(self->makeEntries(seenMessages));
                bool offline =
                    self->serviceLocator->offlineService->offlineState(unseenArtefacts).isOffline;
                if (!seenArtefacts.empty())
                    if (auto endId = endingId(seenArtefacts.back()))
                        return self->showEndAtStart(*endId, seenArtefacts);
                if (!seenMessages.empty() && seenMessages.back().type() == TellerType::answer) {
                    self->restoreMusic();
                    return self->setState(State::waitingForAnswer);
                }
                messages->getUnseen().then([weak, offline](const std::vector<Message>& unseen) {
                    auto self = weak.lock();
                    if (!self) return;
                    if (!unseen.empty() && unseen.back().type() == TellerType::answer) return;
                    self->serviceLocator->nodeParser->resume({});
                    if (!offline) self->setState(State::gettingMessages);
                });
            });
        });
    });
}

void ChatPresenter::restoreMusic() {
    auto audio = serviceLocator->audioPlayer;
    serviceLocator->artifactsService->get(daokit::Filter::nameContainsIgnoringCase("music"))
        .then([audio](const std::vector<Artifact>& music) {
            if (music.empty()) return;
            if (auto song = ArtifactPrefixIdFinder::find("music", music.back()))
                audio->play(shuffledTracks(SongId{*song}), 0);
        });
}

void ChatPresenter::tick() {
    auto weak = weakSelf();
    auto& locator = *serviceLocator;
    async::zip(locator.messagesService->getUnseen(), locator.artifactsService->getUnseen())
        .then([weak](const std::pair<std::vector<Message>, std::vector<Artifact>>& unseen) {
            auto self = weak.lock();
            if (!self) return;
            auto& locator = *self->serviceLocator;
            const auto& settings = *locator.defaultsSettings;
            auto verdict =
                locator.offlineService->offlineState(locator.artifactsService->getUnseenNow());
            bool alreadyPlayed = verdict.artefact && settings.userFastMode() &&
                                 !locator.playedObjectService->findNow(verdict.artefact->elementId).empty();
            bool goneOffline = false;
            if (!alreadyPlayed && !settings.fastMode() && verdict.isOffline) {
                self->currentState_ = State::offline;
                goneOffline = true;
            }
            locator.gameplay->isHasNewArtifact->setValue(
                self->filesServiceInteractor_->hasNewFiles(unseen.second));
            bool waiting = !unseen.first.empty() || !unseen.second.empty();
            if (!goneOffline && waiting && !self->messageProcessing->value()) {
                self->messageProcessing->setValue(true);
                self->takeNextBatch();
            }
            self->setState(self->currentState_);
        });
}

void ChatPresenter::batchFailed() {
    // Without this the chat would take no further batch for the rest of the session. It retries
    // every tick, so the player and the log hear of it once, through the reporter.
    if (!warnedStoreFailure_ && serviceLocator->storageProblems)
        serviceLocator->storageProblems->report(
            StorageProblems::Kind::recordsFailing,
            QStringLiteral("the chat could not take the next lines out of the store; it retries"));
    warnedStoreFailure_ = true;
    messageProcessing->setValue(false);
}

void ChatPresenter::takeNextBatch() {
    setState(State::gettingMessages);
    auto weak = weakSelf();
    auto artifacts = serviceLocator->artifactsService;
    async::zip(interactor_->nextMessages(), interactor_->markArtefactsSeen())
        .then([weak, artifacts](const std::pair<std::optional<std::vector<Message>>, bool>& taken) {
            auto self = weak.lock();
            if (!self) return;
            if (!taken.first || !taken.second) return self->batchFailed();
            auto next = *taken.first;
            artifacts->tryGet(std::nullopt).then(
                [weak, next](const std::optional<std::vector<Artifact>>& all) {
                    auto self = weak.lock();
                    if (!self) return;
                    if (!all) return self->batchFailed();
                    auto entries = self->makeEntries(next);
                    self->data->mutate([&](Entries& list) {
                        // A step cut short by a stop is delivered again under the same ids (as
                        // one line when replayed quickly): it takes the place of what was shown
                        // of it, so no line is lost or shown twice.
                        for (auto& entry : entries) {
                            auto shown = std::find_if(list.begin(), list.end(), [&](const auto& old) {
                                return old->diffIdentifier() == entry->diffIdentifier();
                            });
                            if (shown != list.end())
                                *shown = std::move(entry);
                            else
                                list.push_back(std::move(entry));
                        }
                    });
                    self->messageProcessing->setValue(false);
                    if (!all->empty())
                        if (auto endId = endingId(all->back()))
                            return self->endOfStory(*endId, *all);
                    bool choice = std::any_of(next.begin(), next.end(), [](const Message& m) {
                        return m.type() == TellerType::answer;
                    });
                    if (choice) self->setState(State::waitingForAnswer);
                });
        });
}

void ChatPresenter::setState(State state) {
    auto& gameplay = *serviceLocator->gameplay;
    currentState_ = state;
    if (state == State::answering) gameplay.autoAnswerOptions->setValue(std::nullopt);
    if (state == State::end) gameplay.isNoise->setValue(false);

    auto pending = gameplay.autoAnswerOptions->value();
    Status status = Status::clear;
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
            status = serviceLocator->offlineService->hasNumberedOffline() ? Status::clear
                                                                          : Status::rewind;
            break;
        }
    }
    auto weak = weakSelf();
    activityIndicatorModel = std::make_shared<IndicatorCellViewModel>(
        status, [weak](IndicatorCellViewModel& indicator) {
            if (auto self = weak.lock()) self->rewindButtonTapped(indicator.state);
        });
    if (status != Status::clear) scheduleScroll();

    if (pending) {
        if (pending->date < now()) {
            gameplay.autoAnswerOptions->setValue(std::nullopt);
            fireAutoAnswer(*pending);
        } else if (pending->date.addMSecs(-2000) < now()) {
            blinkAnswers();
        }
    }
    if (auto view = view_.lock()) view->reloadIfChanged();
}

void ChatPresenter::rewindButtonTapped(Status status) {
    record("activityIndicatorTap", tallykit::Parameters{{QStringLiteral("type"), qint64(status)}});
    serviceLocator->offlineService->endOffline();
}

void ChatPresenter::scheduleScroll() {
    auto weak = weakSelf();
    async::Scheduler::shared().after(100ms, weak, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto view = self->view_.lock(); view && view->isScrolling()) view->scrollToBottom(true);
    });
}

void ChatPresenter::resetScreen() {
    data->setValue({});
    messageProcessing->setValue(false);
    if (auto view = view_.lock()) view->reloadIfChanged();
    scheduleScroll();
}

// --- the player's choices ---

void ChatPresenter::answerTapped(const std::shared_ptr<ChatCollectionCell>& tapped) {
    auto& locator = *serviceLocator;
    auto& count = *locator.answerCounterService->count;
    count.setValue(count.value() + 1);
    auto& trigger = NotificationTrigger::shared();
    trigger.currentCounts->setValue(trigger.currentCounts->value() + 1);
    auto answers = answerEntries();
    locator.audioPlayer->playSound(answerSound());

    auto cell = std::dynamic_pointer_cast<AnswerCellInput>(tapped);
    auto tappedModel = cell ? cell->answerViewModel() : nullptr;
    if (!tappedModel || !tappedModel->message || answers.empty()) return;
    Message chosen = *tappedModel->message;

    locator.gameplay->restoreNoise();
    record("selectAnswer", tallykit::Parameters{{QStringLiteral("text"), qs(chosen.text)},
                                                {QStringLiteral("id"), qs(chosen.id)}});
    if (auto view = view_.lock()) view->blockInteraction(1.5);
    setState(State::answering);

    for (const auto& entry : answers) {
        auto other = liveCell(entry);
        if (!other || other == cell) continue;
        if (!entry->message || entry->message->id != chosen.id) other->showNotChosen(0.8);
    }
    auto weak = weakSelf();
    // The tapped cell is the chosen one; it is alive, as it was just tapped.
    cell->showChosen(0.5, [weak, cell, chosen] {
        cell->fadeAway([weak, chosen] {
            if (auto self = weak.lock()) self->answerChosen(chosen);
        });
    });

    if (!trigger.alreadyAsked && trigger.currentCounts->value() > 3 &&
        !locator.gameplay->isNoise->value()) {
        auto notifications = locator.notificationService;
        async::Scheduler::shared().after(600ms, weak, [notifications] {
            NotificationTrigger::shared().alreadyAsked = true;
            notifications->askPermissionIfUndetermined();
        });
    }
}

void ChatPresenter::answerChosen(const Message& chosen) {
    Message mine = chosen;
    mine.setType(TellerType::me);
    mine.haveSeen = true;
    auto entries = withoutAnswers(data->value());
    auto own = makeEntries({mine});
    entries.insert(entries.end(), own.begin(), own.end());
    data->setValue(entries);

    auto weak = weakSelf();
    // Under one plan: a stop anywhere in it is finished by the next start, with the player's line
    // stored once and the story going on after it.
    serviceLocator->coordinator->answer(mine, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->setState(State::gettingMessages);
        self->serviceLocator->gameplay->restoreNoise();
    });
}

void ChatPresenter::fireAutoAnswer(const AutoAnswerOptions& options) {
    record("autoAnswer", tallykit::Parameters{{QStringLiteral("id"), qs(options.message.id)}});
    if (answerEntries().empty()) return;
    auto weak = weakSelf();
    Message message = options.message;
    async::dispatch(true, [weak, message] {
        auto self = weak.lock();
        if (!self || self->currentState_ != State::waitingForAnswer) return;
        self->setState(State::answering);
        if (auto view = self->view_.lock()) view->blockInteraction(1.5);
        async::Scheduler::shared().after(2s, weak, [weak, message] {
            if (auto self = weak.lock()) self->autoAnswerChosen(message);
        });
        for (const auto& entry : self->answerEntries()) {
            if (auto cell = liveCell(entry)) {
                cell->removeContainerAnimations();
                cell->showNotChosen(0.8);
            }
        }
    });
}

void ChatPresenter::autoAnswerChosen(const Message& message) {
    data->setValue(withoutAnswers(data->value()));
    setState(State::gettingMessages);
    serviceLocator->coordinator->continueAfter(message, {});
}

void ChatPresenter::blinkAnswers() {
    auto weak = weakSelf();
    async::dispatch(true, [weak] {
        auto self = weak.lock();
        if (!self) return;
        for (const auto& entry : self->answerEntries())
            if (auto cell = liveCell(entry)) cell->dimContainer(0.05);
    });
}

// --- the end of the story, rewinds, restarts and hints ---

std::optional<std::string> ChatPresenter::endingId(const Artifact& artefact) {
    return ArtifactPrefixIdFinder::find("theend", artefact);
}

ChatPresenter::Entries ChatPresenter::endEntries(const std::string& endId,
                                                 const std::vector<Artifact>& artefacts) {
    auto weak = weakSelf();
    Entries entries;
    auto notifications = serviceLocator->notificationService;
    entries.push_back(std::make_shared<EndCellViewModel>(
        "rewind", text("rewind.end.button"),
        [notifications](const auto&) { notifications->showRewindEndAlert(); }));
    std::optional<Artifact> point;
    for (const auto& a : artefacts)
        if (a.name == "point") point = a;
    if (point)
        entries.push_back(std::make_shared<EndCellViewModel>(
            "changeLastEvents", text("changeLastEvents"), [weak, point = *point](const auto&) {
                if (auto self = weak.lock()) self->changeLastEvents(point);
            }));
    entries.push_back(std::make_shared<EndCellViewModel>(
        "restartFromBegining", text("restartFromBegining"), [weak](const auto&) {
            if (auto self = weak.lock()) self->restart();
        }));
    if (serviceLocator->hintsService->hints().contains(qs(endId)))
        entries.push_back(std::make_shared<EndCellViewModel>(
            "hint", text("showHint"), [weak, endId](const auto&) {
                if (auto self = weak.lock()) self->showHint(endId);
            }));
    return entries;
}

void ChatPresenter::showEndAtStart(const std::string& endId, const std::vector<Artifact>& artefacts) {
    // Reached before a stop that came before it was written down.
    if (!serviceLocator->defaultsSettings->endings().contains(qs(endId)))
        serviceLocator->endingService->saveNewEnd(End{endId, now()});
    auto entries = endEntries(endId, artefacts);
    data->mutate([&](Entries& list) { list.insert(list.end(), entries.begin(), entries.end()); });
    serviceLocator->audioPlayer->play({menuTheme()}, 0);
    setState(State::end);
}

void ChatPresenter::endOfStory(const std::string& endId, const std::vector<Artifact>& artefacts) {
    auto weak = weakSelf();
    // The fetch only orders the steps after what the store still has to do.
    serviceLocator->messagesService->getAll().then([weak, endId, artefacts](const auto&) {
        auto self = weak.lock();
        if (!self) return;
        auto entries = self->endEntries(endId, artefacts);
        self->data->mutate(
            [&](Entries& list) { list.insert(list.end(), entries.begin(), entries.end()); });
        self->setState(State::end);
        self->serviceLocator->audioPlayer->play({menuTheme()}, 0);
        End end{endId, now()};
        // Recorded the moment it is reached: a stop before the gallery opens must not lose it.
        auto& locator = *self->serviceLocator;
        bool firstTime = !locator.defaultsSettings->endings().contains(qs(endId));
        if (firstTime) locator.endingService->saveNewEnd(end);
        async::Scheduler::shared().after(1500ms, weak, [weak, end, firstTime] {
            if (auto self = weak.lock()) self->galleryCheck(end, firstTime);
        });
    });
}

void ChatPresenter::galleryCheck(const End& end, bool firstTime) {
    if (!firstTime) return;
    if (view_.expired()) return;
    if (router_) router_->openEndingsGallery(end);
    auto weak = weakSelf();
    async::Scheduler::shared().after(3s, weak, [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto& locator = *self->serviceLocator;
        if (locator.defaultsSettings->reviewLastAnswerNumber() <
            locator.answerCounterService->count->value())
            locator.feedbackService->askForRating();
    });
}

void ChatPresenter::changeLastEvents(const Artifact& point) {
    serviceLocator->audioPlayer->playSound(menuClickSound());
    record("changeLastEvents");
    auto weak = weakSelf();
    auto action = [weak, point] {
        if (auto self = weak.lock()) self->rewind(point);
    };
    if (serviceLocator->defaultsSettings->isRestartSpendExplainShown->value())
        action();
    else
        showRestartAlert(action);
}

void ChatPresenter::restart() {
    serviceLocator->audioPlayer->playSound(menuClickSound());
    record("restartFromBegining");
    auto weak = weakSelf();
    auto action = [weak] {
        if (auto self = weak.lock()) self->flashAndRestart();
    };
    if (serviceLocator->defaultsSettings->isRestartSpendExplainShown->value())
        action();
    else
        showRestartAlert(action);
}

void ChatPresenter::flashAndRestart() {
    auto view = view_.lock();
    auto game = view ? view->gameDelegate() : nullptr;
    if (!game) return;
    auto gameplay = serviceLocator->gameplay;
    game->flashWhite([gameplay](bool) { gameplay->restart(); });
}

void ChatPresenter::showRestartAlert(std::function<void()> action) {
    auto alerts = serviceLocator->alerts();
    auto settings = serviceLocator->defaultsSettings;
    async::dispatch(true, [alerts, settings, action] {
        auto alert = std::make_shared<AlertViewModel>(
            localized(QStringLiteral("alert.restartDescription")),
            AlertButton(localized(QStringLiteral("alert.restartButton")), [settings, action] {
                settings->isRestartSpendExplainShown->setValue(true);
                action();
            }));
        if (alerts) alerts->present(alert);
    });
}

void ChatPresenter::ownLineTapped(const std::shared_ptr<ChatCollectionCell>& tapped) {
    auto cell = std::dynamic_pointer_cast<MeCellInput>(tapped);
    auto model = cell ? cell->meViewModel() : nullptr;
    if (!model || !model->message) return;
    auto& locator = *serviceLocator;
    locator.gameplay->autoAnswerOptions->setValue(std::nullopt);
    locator.nodeParser->queue.cancelAll();
    locator.queuePusher->queue().cancelAll();
    if (auto view = view_.lock()) view->blockInteraction(1.5);
    rewind(*model->message);
}

void ChatPresenter::rewind(const Noda& target) {
    auto view = view_.lock();
    auto game = view ? view->gameDelegate() : nullptr;
    if (!game) return;
    auto weak = weakSelf();
    game->flashWhite([weak, target](bool) {
        auto self = weak.lock();
        if (!self) return;
        // The plan goes first, so a stop during the cut is finished by the next start.
        DeliveryPlan plan;
        plan.deleteAfter = createDateOf(target);
        plan.deleteAnswers = true;
        plan.continueFrom = nodeOf(target);
        self->serviceLocator->coordinator->prepare(plan).then([weak, target](bool) {
            auto self = weak.lock();
            if (!self) return;
            self->interactor_->rewind(createDateOf(target))
                .then([weak, target](const std::optional<std::vector<Message>>& remaining) {
                    auto self = weak.lock();
                    if (!self || !remaining) return;
                    self->data->setValue(self->makeEntries(*remaining));
                    self->setState(State::gettingMessages);
                    // A noise period begun after the point is gone with it.
                    self->serviceLocator->gameplay->restoreNoise();
                    self->serviceLocator->coordinator->continueAfter(target, {});
                });
        });
    });
}

void ChatPresenter::showHint(const std::string& endId) {
    record("ShowHint", tallykit::Parameters{{QStringLiteral("endId"), qs(endId)}});
    if (endId != "11") return;
    auto file = std::dynamic_pointer_cast<FileTextPhotoViewModel>(
        FilesService().file(QStringLiteral("notebook4")));
    if (!file || !router_) return;
    auto hint = std::make_shared<FileTextPhotoViewModel>(
        qs("Hint" + endId), false, file->image, localized(QStringLiteral("hint.11")));
    router_->showHint(hint);
}

} // namespace vesperholm
