#pragma once

// What the chat logic needs of the screens: the list, its cells, the game screen around it, and a
// router for the screens it opens. The windowed game and the terminal client each provide them.

#include <records/End.h>

#include <functional>
#include <memory>

namespace vesperholm {

class AnswerCellViewModel;
class FileTextPhotoViewModel;
class MeCellViewModel;

// A chat cell as the logic sees it.
class ChatCollectionCell {
public:
    virtual ~ChatCollectionCell() = default;
};

// The cell of an offered answer; each animation starts from the current state.
class AnswerCellInput : public virtual ChatCollectionCell {
public:
    virtual std::shared_ptr<AnswerCellViewModel> answerViewModel() const = 0;
    // The chosen answer stands out; `finished` runs when the animation ends.
    virtual void showChosen(double duration, std::function<void()> finished) = 0;
    virtual void showNotChosen(double duration) = 0;
    // Blinks the container (dark base colour, repeating, reversing) until its animations go.
    virtual void dimContainer(double duration) = 0;
    virtual void removeContainerAnimations() = 0;
    virtual void fadeAway(std::function<void()> completion) = 0;
};

// The cell of one of the player's own lines.
class MeCellInput : public virtual ChatCollectionCell {
public:
    virtual std::shared_ptr<MeCellViewModel> meViewModel() const = 0;
};

// The game screen around the chat (the name keeps its historical spelling).
class GameViewControlllerDelegate {
public:
    virtual ~GameViewControlllerDelegate() = default;
    // Turns the screen white; `action` runs once it is fully white, then it clears again.
    virtual void flashWhite(std::function<void(bool)> action) = 0;
};

// The chat list as the logic drives it.
class ChatViewControllerInput {
public:
    virtual ~ChatViewControllerInput() = default;
    virtual void reloadIfChanged() = 0;
    virtual void scrollToBottom(bool animated) = 0;
    // The list follows its newest entry.
    virtual bool isScrolling() const = 0;
    // The screen ignores touches for a while.
    virtual void blockInteraction(double seconds) = 0;
    virtual std::shared_ptr<GameViewControlllerDelegate> gameDelegate() const = 0;
};

// Screens the chat opens over itself.
class ChatRouter {
public:
    virtual ~ChatRouter() = default;
    virtual void openEndingsGallery(const End& newEnd) = 0;
    virtual void showHint(std::shared_ptr<FileTextPhotoViewModel> file) = 0;
};

} // namespace vesperholm
