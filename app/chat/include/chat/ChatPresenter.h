#pragma once

#include "chat/ChatCellViewModels.h"

#include <async/Scheduler.h>
#include <locator/ServiceLocator.h>
#include <records/Artifact.h>
#include <records/End.h>
#include <records/Noda.h>
#include <utilities/Dynamic.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

class AnswerCellInput;
class ChatInteractor;
class ChatRouter;
class ChatViewControllerInput;
class FilesServiceInteractor;
struct AutoAnswerOptions;

// The game's main loop on the screen side. Polls the store once a second, takes waiting records
// out one batch at a time, turns them into chat entries, hands the player's answer back to the
// story, fires auto-answers, notices offline periods and the end of the story, and keeps the
// status line current. It owns no records: everything shown comes out of the store, so a new
// start rebuilds the same chat. Main thread only.
class ChatPresenter final : public ChatScreenReset,
                            public std::enable_shared_from_this<ChatPresenter> {
public:
    enum class State { gettingMessages, waitingForAnswer, answering, offline, end };
    using Entries = std::vector<std::shared_ptr<ChatCellViewModel>>;

    // Registers itself as the locator's chat presenter.
    static std::shared_ptr<ChatPresenter> make(std::shared_ptr<ServiceLocator> serviceLocator,
                                               std::weak_ptr<ChatViewControllerInput> view,
                                               std::shared_ptr<ChatRouter> router);
    ChatPresenter(const ChatPresenter&) = delete;
    ChatPresenter& operator=(const ChatPresenter&) = delete;

    void start();
    // The entries, then the status line when there is one.
    std::vector<std::shared_ptr<DiffableObject>> items() const;
    // Empties the chat (a restart).
    void resetScreen() override;
    void setState(State state);
    State currentState() const { return currentState_; }

    const std::shared_ptr<ServiceLocator> serviceLocator;
    const std::shared_ptr<Dynamic<Entries>> data;
    std::shared_ptr<IndicatorCellViewModel> activityIndicatorModel;
    const std::shared_ptr<Dynamic<bool>> messageProcessing;

private:
    ChatPresenter(std::shared_ptr<ServiceLocator> serviceLocator,
                  std::weak_ptr<ChatViewControllerInput> view, std::shared_ptr<ChatRouter> router);

    Entries makeEntries(const std::vector<Message>& messages);
    Entries answerEntries() const;
    std::weak_ptr<ChatPresenter> weakSelf() { return weak_from_this(); }

    // The loop
    void tick();
    void takeNextBatch();
    void batchFailed();
    void restoreMusic();
    void scheduleScroll();
    void rewindButtonTapped(IndicatorCellViewModel::State status);

    // The player's choices
    void answerTapped(const std::shared_ptr<ChatCollectionCell>& cell);
    void answerChosen(const Message& chosen);
    void fireAutoAnswer(const AutoAnswerOptions& options);
    void autoAnswerChosen(const Message& message);
    void blinkAnswers();

    // The end of the story, rewinds, restarts and hints
    static std::optional<std::string> endingId(const Artifact& artefact);
    Entries endEntries(const std::string& endId, const std::vector<Artifact>& artefacts);
    void showEndAtStart(const std::string& endId, const std::vector<Artifact>& artefacts);
    void endOfStory(const std::string& endId, const std::vector<Artifact>& artefacts);
    // The gallery opens for an ending reached for the first time.
    void galleryCheck(const End& end, bool firstTime);
    void changeLastEvents(const Artifact& point);
    void restart();
    void flashAndRestart();
    void showRestartAlert(std::function<void()> action);
    void ownLineTapped(const std::shared_ptr<ChatCollectionCell>& cell);
    void rewind(const Noda& record);
    void showHint(const std::string& endId);

    std::weak_ptr<ChatViewControllerInput> view_;
    std::shared_ptr<ChatRouter> router_;
    std::shared_ptr<ChatInteractor> interactor_;
    std::shared_ptr<FilesServiceInteractor> filesServiceInteractor_;
    std::unique_ptr<async::Timer> timer_;
    State currentState_ = State::waitingForAnswer;
    bool warnedStoreFailure_ = false;
};

} // namespace vesperholm
