#pragma once

#include <chat/ChatViewProtocols.h>

#include <QString>

#include <memory>

namespace vesperholm {

class ChatCellViewModel;
class ChatViewController;

// The logic's handle on a row's QML cell: its animations are drawn by QML and take their time
// on the game's clock, so what waits on them goes on even when the row is scrolled out of view.
class ChatViewCell final : public AnswerCellInput, public MeCellInput {
public:
    ChatViewCell(std::weak_ptr<ChatViewController> list, QString key,
                 std::shared_ptr<ChatCellViewModel> entry);

    const QString key;
    std::shared_ptr<AnswerCellViewModel> answerViewModel() const override;
    std::shared_ptr<MeCellViewModel> meViewModel() const override;
    // Whether this is the cell of that very entry (a rewind or a new language brings new entries
    // under the same keys).
    bool shows(const std::shared_ptr<ChatCellViewModel>& entry) const {
        return entry_.lock() == entry;
    }
    void showChosen(double duration, std::function<void()> finished) override;
    void showNotChosen(double duration) override;
    void dimContainer(double duration) override;
    void removeContainerAnimations() override;
    void fadeAway(std::function<void()> completion) override;

private:
    void animate(const char* animation, double duration);
    void after(double seconds, std::function<void()> action);

    std::weak_ptr<ChatViewController> list_;
    std::weak_ptr<ChatCellViewModel> entry_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace vesperholm
