#pragma once

#include <chat/ChatPresenter.h>
#include <chat/ChatViewProtocols.h>
#include <alerts/AlertPresenter.h>
#include <locator/ServiceLocator.h>

#include <QString>
#include <QTextStream>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesperholm::terminal {

class TerminalCell;

// How the client answers when nobody types: the first option, or one drawn from the seed and the
// player's progress, so a relaunch on the same records answers as an uninterrupted run would.
struct Autopilot {
    enum class Rule { first, random };
    Rule rule = Rule::first;
    std::uint32_t seed = 1;
    // Robert's offline periods are waited out, or ended at once as the rewind button ends them
    // (numbered periods too, which show no button).
    bool skipOffline = false;
};

struct ClientOptions {
    std::optional<Autopilot> autopilot; // scripted play, no terminal input
    bool plain = false;                 // no colours
};

// The chat in a terminal: lines as they arrive, numbered answers, the player's own lines to
// rewind to, the status line, the end entries, and commands for files, endings and settings.
// Runs the same presenter and services as the windowed game, on the main thread.
class TerminalClient final : public ChatViewControllerInput,
                             public GameViewControlllerDelegate,
                             public ChatRouter,
                             public AlertPresenter,
                             public std::enable_shared_from_this<TerminalClient> {
public:
    static std::shared_ptr<TerminalClient> make(std::shared_ptr<ServiceLocator> locator,
                                                ClientOptions options, QTextStream& out);
    ~TerminalClient() override;

    // Starts the chat (and a new story when nothing has been played yet).
    void start();
    // One line the player typed.
    void handleInput(const QString& line);
    // Calls back once the story has reached an ending in scripted play.
    void onFinished(std::function<void(const std::string& endId)> finished);

    // ChatViewControllerInput
    void reloadIfChanged() override;
    void scrollToBottom(bool) override {}
    bool isScrolling() const override { return true; }
    void blockInteraction(double seconds) override;
    std::shared_ptr<GameViewControlllerDelegate> gameDelegate() const override;
    // GameViewControlllerDelegate
    void flashWhite(std::function<void(bool)> action) override;
    // ChatRouter
    void openEndingsGallery(const End& newEnd) override;
    void showHint(std::shared_ptr<FileTextPhotoViewModel> file) override;
    // AlertPresenter
    void present(std::shared_ptr<AlertViewModel> alert) override;

private:
    TerminalClient(std::shared_ptr<ServiceLocator> locator, ClientOptions options, QTextStream& out);

    void say(const QString& line);
    void showEntry(const ChatCellViewModel& entry);
    void showStatus(IndicatorCellViewModel::State status);
    void showChoices();
    void showHelp();
    void showFiles(const QString& open);
    void showEndings();
    void showSettings();
    bool changeSetting(const QStringList& words);
    void choose(int number);
    void rewindTo(int number);
    void pressEnd(int number);
    void pressIndicator();
    void autopilotStep();
    bool blocked() const;

    std::shared_ptr<ServiceLocator> locator_;
    ClientOptions options_;
    QTextStream& out_;
    std::shared_ptr<ChatPresenter> presenter_;
    std::vector<DiffIdentity> shown_;
    std::vector<std::string> shownTexts_;
    std::vector<std::shared_ptr<TerminalCell>> cells_;
    std::optional<IndicatorCellViewModel::State> status_;
    std::shared_ptr<AlertViewModel> alert_;
    QDateTime blockedUntil_;
    std::function<void(const std::string&)> finished_;
    std::optional<std::string> reachedEnd_;
    bool choicePending_ = false;
    bool flashing_ = false;
};

} // namespace vesperholm::terminal
