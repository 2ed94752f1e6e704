#pragma once

#include <chat/ChatCellViewModels.h>
#include <chat/ChatViewProtocols.h>

#include "terminal/Output.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesperholm {
class ChatPresenter;
class StringTables;
} // namespace vesperholm

namespace vesperholm::terminal {

class TerminalCell;

// The chat as lines as they arrive, and the player's taps on them by number. Main thread.
class ChatLines final : public ChatViewControllerInput,
                        public GameViewControlllerDelegate,
                        public std::enable_shared_from_this<ChatLines> {
public:
    // The client's own words come from `strings`.
    ChatLines(Output out, std::shared_ptr<const StringTables> strings);
    ~ChatLines() override;

    // The presenter whose entries show here; its owner keeps it.
    void attach(std::weak_ptr<ChatPresenter> presenter);
    // Runs after every reload, once the new lines are out.
    void onReload(std::function<void()> reloaded);
    // Runs once new choices are printed, where the player's prompt is.
    void onChoicesShown(std::function<void()> shown) { choicesShown_ = std::move(shown); }
    // How many times faster than real time the story clock runs: a choice that answers itself
    // leaves the player at least `minimumRealSeconds` of real time however fast that is.
    void setTimeScale(double scale) { timeScale_ = scale; }
    static constexpr double minimumRealSeconds = 5.0;

    std::vector<std::shared_ptr<AnswerCellViewModel>> answers() const;
    std::vector<std::shared_ptr<MeCellViewModel>> ownLines() const;
    // The status line last shown.
    std::optional<IndicatorCellViewModel::State> status() const { return status_; }

    // The offered answers again, when they wait for the player (after a file, say).
    void showPendingChoices();

    // The player's taps, by the numbers shown.
    void choose(int number);
    void rewindTo(int number);
    void pressEnd(int number);
    void pressIndicator();

    // ChatViewControllerInput
    void reloadIfChanged() override;
    void scrollToBottom(bool) override {}
    bool isScrolling() const override { return true; }
    void blockInteraction(double seconds) override;
    std::shared_ptr<GameViewControlllerDelegate> gameDelegate() const override;
    // GameViewControlllerDelegate
    void flashWhite(std::function<void(bool)> action) override;

private:
    // What an entry looked like when it was printed.
    struct Shown {
        DiffKey id;
        bool answer = false;
        std::string text;
    };

    void showEntry(const ChatCellViewModel& entry);
    void showStatus(IndicatorCellViewModel::State status);
    void showChoices();
    // Says that the offered choice answers itself, and in how long.
    void announceTimedChoice(ChatPresenter& presenter);
    bool blocked() const;
    // The client's words under the key, in the language in force.
    QString text(const char* key) const;

    Output out_;
    std::shared_ptr<const StringTables> strings_;
    std::weak_ptr<ChatPresenter> presenter_;
    std::function<void()> reloaded_;
    std::function<void()> choicesShown_;
    std::vector<Shown> shown_;
    std::vector<std::shared_ptr<TerminalCell>> cells_;
    std::optional<IndicatorCellViewModel::State> status_;
    QDateTime blockedUntil_;
    bool flashing_ = false;
    double timeScale_ = 1.0;
    std::optional<std::string> announcedAutoAnswer_;
};

} // namespace vesperholm::terminal
