/*
 * Turns the chat logic's calls on a cell into named animations sent to the list, and runs
 * completions on the shared scheduler after the animation's duration. QML does not report back
 * here, so a completion depends on time alone. The list and the entry are held weakly: without the
 * list an animation is dropped, but its completion is still scheduled.
 */
#include "ChatViewCell.h"

#include "screens/ChatViewController.h"

#include <async/Scheduler.h>
#include <chat/ChatCellViewModels.h>
#include <utilities/BlockInteraction.h>

namespace vesperholm {

ChatViewCell::ChatViewCell(std::weak_ptr<ChatViewController> list, QString key_,
                           std::shared_ptr<ChatCellViewModel> entry)
    : key(std::move(key_)), list_(std::move(list)), entry_(entry) {}

std::shared_ptr<AnswerCellViewModel> ChatViewCell::answerViewModel() const {
    // Null when the entry is gone or of another kind, and for the cell of an end button, which is
    // made without an entry.
    return std::dynamic_pointer_cast<AnswerCellViewModel>(entry_.lock());
}

std::shared_ptr<MeCellViewModel> ChatViewCell::meViewModel() const {
    return std::dynamic_pointer_cast<MeCellViewModel>(entry_.lock());
}

void ChatViewCell::animate(const char* animation, double duration) {
    if (auto list = list_.lock()) list->animate(key, QString::fromLatin1(animation), duration);
}

void ChatViewCell::after(double seconds, std::function<void()> action) {
    // The wait is tied to the cell's own alive_ token, not to the list.
    async::Scheduler::shared().after(detail::secondsToDuration(seconds),
                                     std::weak_ptr<const void>(alive_), std::move(action));
}

void ChatViewCell::showChosen(double duration, std::function<void()> finished) {
    animate("chosen", duration);
    if (finished) after(duration, std::move(finished));
}

void ChatViewCell::showNotChosen(double duration) {
    animate("notChosen", duration);
}

void ChatViewCell::dimContainer(double duration) {
    animate("dim", duration);
}

void ChatViewCell::removeContainerAnimations() {
    animate("undim", 0);
}

void ChatViewCell::fadeAway(std::function<void()> completion) {
    // One constant serves both the animation and the wait, so the completion comes when the fade
    // is due to end.
    constexpr double fadeSeconds = 0.3;
    animate("fade", fadeSeconds);
    if (completion) after(fadeSeconds, std::move(completion));
}

} // namespace vesperholm
