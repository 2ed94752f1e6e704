#pragma once

#include "terminal/Autopilot.h"
#include "terminal/Output.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vesperholm {
class ChatPresenter;
class ServiceLocator;
} // namespace vesperholm

namespace vesperholm::terminal {

class ChatLines;
class Menus;
class TerminalAlerts;
class TerminalRouter;

// What the client is asked to do beside showing the chat.
struct ClientOptions {
    std::optional<Autopilot> autopilot; // scripted play, no terminal input
    int width = 0;                      // the terminal's columns; 0 wraps nothing
    double timeScale = 1.0;             // the story clock's speed against real time
};

// The game in a terminal: the chat presenter over the terminal's views, driven by typed lines.
class TerminalClient final : public std::enable_shared_from_this<TerminalClient> {
public:
    static std::shared_ptr<TerminalClient> make(std::shared_ptr<ServiceLocator> locator,
                                                ClientOptions options, QTextStream& out);
    ~TerminalClient();
    TerminalClient(const TerminalClient&) = delete;
    TerminalClient& operator=(const TerminalClient&) = delete;

    // Starts the chat (and a new story when nothing has been played yet).
    void start();
    // One line the player typed.
    void handleInput(const QString& line);
    // Calls back once the story has reached an ending in scripted play, after the gallery.
    void onFinished(std::function<void(const std::string& endId)> finished);
    // Calls back when the game should stop: 0 when the player quits, 2 when the records cannot
    // be read (said on stderr first).
    void onQuit(std::function<void(int exitCode)> quit);

    // Before the program ends: leaves the terminal's last line empty for the shell.
    void leave();

    std::shared_ptr<ChatPresenter> presenter() const { return presenter_; }

private:
    TerminalClient(std::shared_ptr<ServiceLocator> locator, ClientOptions options,
                   QTextStream& out);

    void endReached(const std::optional<std::string>& endId);
    // Scripted play finishes once the chat has shown every line stored before the ending.
    void finishWhenAllShown(const std::string& endId);
    void storageWaits(const std::optional<QString>& status);
    void autopilotStep();
    void quit(int exitCode);
    // The client's words under the key, in the language in force.
    QString text(const char* key) const;

    std::shared_ptr<ServiceLocator> locator_;
    ClientOptions options_;
    Output out_;
    std::shared_ptr<ChatLines> chat_;
    std::shared_ptr<TerminalRouter> router_;
    std::shared_ptr<TerminalAlerts> alerts_;
    std::shared_ptr<Menus> menus_;
    std::shared_ptr<ChatPresenter> presenter_;
    std::function<void(const std::string&)> finished_;
    std::function<void(int)> quit_;
    std::optional<std::string> reachedEnd_;
    bool choicePending_ = false;
    std::optional<QString> storageStatus_;
};

} // namespace vesperholm::terminal
