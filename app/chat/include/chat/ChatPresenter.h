#pragma once

#include "chat/ChatCellViewModels.h"
#include "chat/ChatServices.h"

#include <async/Result.h>
#include <async/Scheduler.h>
#include <gameplay/GameplayService.h>
#include <records/Artifact.h>
#include <records/Noda.h>
#include <utilities/Dynamic.h>

#include <QDateTime>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

class ChatEndPresenter;
class ChatInteractor;
class ChatRouter;
class ChatViewControllerInput;
class FilesServiceInteractor;
struct AutoAnswerOptions;

// The game's main loop on the screen side. Once a second it looks at what waits in the records
// (read in memory, kept current by every write the store commits), takes waiting records out
// one batch at a time, turns them into chat entries, hands the player's answer back to the
// story, fires auto-answers, notices offline periods and the end of the story, and keeps the
// status line current. The end of the story, rewinds, restarts and hints are its
// ChatEndPresenter's. It owns no records: everything shown comes out of the store, so a new
// start rebuilds the same chat. Main thread only.
class ChatPresenter final : public ChatScreenReset,
                            public std::enable_shared_from_this<ChatPresenter> {
public:
    enum class State { gettingMessages, waitingForAnswer, answering, offline, end };
    using Entries = std::vector<std::shared_ptr<ChatCellViewModel>>;

    // Registers itself as the chat screen a restart empties.
    static std::shared_ptr<ChatPresenter> make(ChatServices services,
                                               std::weak_ptr<ChatViewControllerInput> view,
                                               std::shared_ptr<ChatRouter> router);
    ~ChatPresenter() override;
    ChatPresenter(const ChatPresenter&) = delete;
    ChatPresenter& operator=(const ChatPresenter&) = delete;

    void start();
    // The entries, then the status line when there is one.
    std::vector<std::shared_ptr<DiffableObject>> items() const;
    // Empties the chat (a restart).
    void resetScreen() override;
    // The chat shows these stored lines and nothing else (what is left after a rewind).
    void showOnly(const std::vector<Message>& lines);
    // Every entry again in the language now in force: the lines, the answers offered, the end
    // entries. The lines keep their identities; an end entry's text is part of its identity, so
    // the end entries become new ones.
    void languageChanged();
    void setState(State state);
    State currentState() const { return currentState_; }
    // When Robert is back, on the story clock; invalid while the chat is not waiting for him.
    QDateTime backOnline() const;

    const ChatServices services;
    const std::shared_ptr<Dynamic<Entries>> data;
    std::shared_ptr<IndicatorCellViewModel> activityIndicatorModel;
    const std::shared_ptr<Dynamic<bool>> messageProcessing;
    // The ending shown under the chat, if any: set once its end entries show, cleared when the
    // chat starts over or goes back before it.
    const std::shared_ptr<Dynamic<std::optional<std::string>>> reachedEnd;

private:
    ChatPresenter(ChatServices services, std::weak_ptr<ChatViewControllerInput> view,
                  std::shared_ptr<ChatRouter> router);

    Entries makeEntries(const std::vector<Message>& messages);
    Entries answerEntries() const;
    std::weak_ptr<ChatPresenter> weakSelf() { return weak_from_this(); }

    // The loop
    void showStored(const std::vector<Message>& seenMessages,
                    const std::vector<Artifact>& seenArtefacts, bool offline);
    void tick();
    void takeNextBatch();
    void show(const std::vector<Message>& next, const std::vector<Artifact>& all);
    void batchFailed(const Error& error);
    void filesChanged();
    void restoreMusic();
    void scheduleScroll();
    void rewindButtonTapped(IndicatorCellViewModel::State status);

    // The player's choices
    void answerTapped(const std::shared_ptr<ChatCollectionCell>& cell);
    void answerChosen(const Message& chosen);
    void fireAutoAnswer(const AutoAnswerOptions& options);
    void autoAnswerChosen(const Message& message);
    void blinkAnswers();
    void ownLineTapped(const std::shared_ptr<ChatCollectionCell>& cell);

    std::weak_ptr<ChatViewControllerInput> view_;
    std::shared_ptr<ChatRouter> router_;
    std::shared_ptr<ChatInteractor> interactor_;
    std::shared_ptr<FilesServiceInteractor> filesServiceInteractor_;
    std::shared_ptr<ChatEndPresenter> end_;
    std::unique_ptr<async::Timer> timer_;
    State currentState_ = State::waitingForAnswer;
};

// A moment of the story clock on the player's own clock, when the story clock runs `timeScale`
// times faster: a sped-up story reaches it sooner.
QDateTime onPlayersClock(const QDateTime& storyMoment, const QDateTime& storyNow, double timeScale);

} // namespace vesperholm
