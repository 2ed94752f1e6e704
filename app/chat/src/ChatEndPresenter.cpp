/*
 * Takes over the chat when the story reaches an ending: it adds the end choices to the chat's
 * list, records the ending, and carries out the rewind, restart or hint the player picks. An
 * ending already reached when the chat opens comes in through showEndAtStart, one reached while
 * playing through endOfStory, which also leads to the gallery and the rating request. The list,
 * the state and reachedEnd belong to the chat presenter and are changed through a weak pointer.
 * Handlers and timers that need this object go through whileAlive, as they may run after it is
 * gone.
 */
#include "chat/ChatEndPresenter.h"

#include "ChatSteps.h"

#include "chat/ChatPresenter.h"
#include "chat/ChatViewProtocols.h"

#include <alerts/AlertPresenter.h>
#include <alerts/LossQuestions.h>
#include <audio/AudioPlayerProtocol.h>
#include <endings/AnswersCounterService.h>
#include <endings/EndingsService.h>
#include <endings/FeedbackService.h>
#include <endings/HintsService.h>
#include <files/ArtifactPrefixIdFinder.h>
#include <files/FilesService.h>
#include <gameplay/Coordinator.h>
#include <gameplay/GameplayService.h>
#include <gameplay/NotificationService.h>
#include <preferences/DefaultsSettings.h>
#include <records/MessagesService.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>
#include <utilities/WhileAlive.h>

namespace vesperholm {

namespace {

using namespace chat_steps;
using namespace std::chrono_literals;
using State = ChatPresenter::State;

} // namespace

ChatEndPresenter::ChatEndPresenter(ChatServices services, std::weak_ptr<ChatPresenter> chat,
                                   std::weak_ptr<ChatViewControllerInput> view,
                                   std::shared_ptr<ChatRouter> router)
    : services_(std::move(services)), chat_(std::move(chat)), view_(std::move(view)),
      router_(std::move(router)) {}

std::string ChatEndPresenter::text(const char* key) const {
    return services_.strings->localized(QString::fromLatin1(key)).toStdString();
}

// The chat presenter calls this again with an entry's id when the language changes, so the mapping
// from id to key belongs here and not where the entry is built.
std::string ChatEndPresenter::endEntryText(const std::string& id) const {
    if (id == "rewind") return text("rewind.end.button");
    if (id == "hint") return text("showHint");
    // "changeLastEvents" and "restartFromBegining" are their own keys.
    return text(id.c_str());
}

// Empty when the artefact marks no ending. Callers pass the last artefact of their list, so a
// marker followed by another artefact no longer counts.
std::optional<std::string> ChatEndPresenter::endingId(const Artifact& artefact) {
    return ArtifactPrefixIdFinder::find("theend", artefact);
}

// The order of the add calls is the order on screen. A rewind to the point is offered only when a
// point was handed over, and a hint only for endings the hints service lists.
ChatEndPresenter::Entries ChatEndPresenter::endEntries(const std::string& endId,
                                                       const std::vector<Artifact>& artefacts) {
    auto weak = weak_from_this();
    Entries entries;
    auto add = [&](const char* id, ChatCellViewModel::SelectHandler handler) {
        entries.push_back(
            std::make_shared<EndCellViewModel>(id, endEntryText(id), std::move(handler)));
    };
    // This handler holds the service itself and needs nothing from this object, hence no
    // whileAlive.
    auto notifications = services_.notifications;
    add("rewind", [notifications](const auto&) { notifications->showRewindEndAlert(); });
    std::optional<Artifact> point;
    // There is no break on purpose of order: with points at places 2 and 7 of the list, the one at
    // 7 stays and becomes the rewind target.
    for (const auto& a : artefacts)
        if (a.name == "point") point = a;
    if (point)
        add("changeLastEvents",
            whileAlive(weak, [point = *point](ChatEndPresenter& self, const auto&) {
                self.changeLastEvents(point);
            }));
    add("restartFromBegining",
        whileAlive(weak, [](ChatEndPresenter& self, const auto&) { self.restart(); }));
    if (services_.hints->hints().contains(qs(endId)))
        add("hint", whileAlive(weak, [endId](ChatEndPresenter& self, const auto&) {
                self.showHint(endId);
            }));
    return entries;
}

void ChatEndPresenter::appendEntries(const Entries& entries) {
    if (auto chat = chat_.lock())
        chat->data->mutate(
            [&](Entries& list) { list.insert(list.end(), entries.begin(), entries.end()); });
}

// Unlike endOfStory, this opens no gallery and asks for no rating; it only brings the screen back
// to the ending.
void ChatEndPresenter::showEndAtStart(const std::string& endId,
                                      const std::vector<Artifact>& artefacts) {
    // Reached before a stop that came before it was written down.
    if (!services_.settings->endings().contains(qs(endId)))
        services_.endings->saveNewEnd(End{endId, now()});
    appendEntries(endEntries(endId, artefacts));
    services_.audio->play({menuTheme()}, 0);
    if (auto chat = chat_.lock()) {
        chat->setState(State::end);
        chat->reachedEnd->setValue(endId);
    }
}

void ChatEndPresenter::endOfStory(const std::string& endId,
                                  const std::vector<Artifact>& artefacts) {
    auto chat = chat_.lock();
    if (!chat) return;
    appendEntries(endEntries(endId, artefacts));
    chat->setState(State::end);
    // ChatPresenter::show looks at this value before calling here, which keeps the entries from
    // being added again when a later batch arrives.
    chat->reachedEnd->setValue(endId);
    services_.audio->play({menuTheme()}, 0);
    End end{endId, now()};
    // Recorded the moment it is reached: a stop before the gallery opens must not lose it.
    bool firstTime = !services_.settings->endings().contains(qs(endId));
    // The question whether the ending is new is settled before the save and carried along in the
    // closure; asked again when the timer fires, it would come after the ending was recorded.
    if (firstTime) services_.endings->saveNewEnd(end);
    auto weak = weak_from_this();
    async::Scheduler::shared().after(1500ms, weak,
                                     whileAlive(weak, [end, firstTime](ChatEndPresenter& self) {
                                         self.galleryCheck(end, firstTime);
                                     }));
}

// An ending seen before stops here, so it brings neither the gallery nor the rating request.
void ChatEndPresenter::galleryCheck(const End& end, bool firstTime) {
    if (!firstTime) return;
    if (view_.expired()) return;
    if (router_) router_->openEndingsGallery(end);
    auto weak = weak_from_this();
    // The rating waits three seconds after the gallery call and needs answers beyond the number
    // kept in the settings: with 40 kept, a count of 40 asks nothing and 41 asks.
    async::Scheduler::shared().after(3s, weak, whileAlive(weak, [](ChatEndPresenter& self) {
                                         if (self.services_.settings->reviewLastAnswerNumber() <
                                             self.services_.answerCounter->count->value())
                                             self.services_.feedback->askForRating();
                                     }));
}

void ChatEndPresenter::changeLastEvents(const Artifact& point) {
    services_.audio->playSound(menuClickSound());
    record(*services_.tracker, "changeLastEvents");
    // The alert may be answered much later, so the action holds only a weak pointer and does
    // nothing if this object has gone by then.
    auto action =
        whileAlive(weak_from_this(), [point](ChatEndPresenter& self) { self.rewind(point); });
    // One flag serves both the rewind and the restart: once the player has agreed to either
    // question, both run without asking.
    if (services_.settings->isRestartSpendExplainShown->value())
        action();
    else
        showRestartAlert(Loss::sinceThePoint, action);
}

void ChatEndPresenter::restart() {
    services_.audio->playSound(menuClickSound());
    record(*services_.tracker, "restartFromBegining");
    auto action =
        whileAlive(weak_from_this(), [](ChatEndPresenter& self) { self.flashAndRestart(); });
    if (services_.settings->isRestartSpendExplainShown->value())
        action();
    else
        showRestartAlert(Loss::everything, action);
}

// The restart runs inside the white flash, so the list is not seen being emptied. Without a view
// or a game screen there is no flash and nothing is restarted.
void ChatEndPresenter::flashAndRestart() {
    auto view = view_.lock();
    auto game = view ? view->gameDelegate() : nullptr;
    if (!game) return;
    auto gameplay = services_.gameplay;
    // Only the gameplay service is captured, so the restart does not depend on this object
    // outliving the flash.
    game->flashWhite([gameplay](bool) { gameplay->restart(); });
}

// Says what goes (the whole chat, or what came after the point) and offers a way out that
// changes nothing; Escape is that way out.
void ChatEndPresenter::showRestartAlert(Loss loss, std::function<void()> action) {
    auto alerts = services_.alerts;
    auto settings = services_.settings;
    // The block runs later, so it takes copies of the shared pointers and never touches this
    // object.
    async::dispatch(true, [alerts, settings, strings = services_.strings, action, loss] {
        // The flag is set only on agreement. A player who backs out is asked again next time.
        auto onOk = [settings, action] {
            settings->isRestartSpendExplainShown->setValue(true);
            action();
        };
        auto alert =
            loss == Loss::everything
                ? restartQuestion(*strings, onOk)
                : lossQuestion(*strings,
                               strings->localized(QStringLiteral("alert.restartDescription")),
                               QStringLiteral("alert.rewind.ok"), onOk);
        if (alerts) alerts->present(alert);
    });
}

// The target can be the point artefact or one of the player's own lines, as
// ChatPresenter::ownLineTapped also comes here. No question is asked at this stage; callers that
// want one ask it before.
void ChatEndPresenter::rewind(const Noda& target) {
    auto view = view_.lock();
    auto game = view ? view->gameDelegate() : nullptr;
    if (!game) return;
    auto weak = weak_from_this();
    game->flashWhite(whileAlive(weak, [weak, target](ChatEndPresenter& self, bool) {
        // One plan: the cut, the offered answers' deletion, then the story after the target. A
        // stop anywhere in it is finished by the next start.
        self.services_.coordinator->rewind(target, whileAlive(weak, [weak](ChatEndPresenter& self) {
                                               auto chat = self.chat_.lock();
                                               if (!chat) return;
                                               // With the ending still marked as reached, show
                                               // would pass over the next ending the player arrives
                                               // at.
                                               chat->reachedEnd->setValue(std::nullopt);
                                               chat->setState(State::gettingMessages);
                                               // A noise period begun after the point is gone with
                                               // it.
                                               self.services_.gameplay->restoreNoise();
                                               // The seen lines are read after the coordinator has
                                               // finished, so the cut ones are already out.
                                               // Rebuilding the list from them also removes the end
                                               // entries, which carry no message.
                                               chat->showOnly(self.services_.messages->getSeen());
                                           }));
    }));
}

void ChatEndPresenter::showHint(const std::string& endId) {
    record(*services_.tracker, "ShowHint",
           tallykit::Parameters{{QStringLiteral("endId"), qs(endId)}});
    // The tap is recorded for whichever ending it came from, but there is a hint page for this one
    // only.
    if (endId != "11") return;
    auto file = std::dynamic_pointer_cast<FileTextPhotoViewModel>(
        FilesService(*services_.strings).file(QStringLiteral("notebook4")));
    if (!file || !router_) return;
    // Only the picture is taken from the notebook file; the id and the words are the hint's own,
    // so a new model is built rather than the file's changed.
    auto hint = std::make_shared<FileTextPhotoViewModel>(
        qs("Hint" + endId), false, file->image,
        services_.strings->localized(QStringLiteral("hint.11")));
    router_->showHint(hint);
}

} // namespace vesperholm
