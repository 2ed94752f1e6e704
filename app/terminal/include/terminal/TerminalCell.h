#pragma once

#include <chat/ChatViewProtocols.h>

#include "terminal/Output.h"

#include <functional>
#include <memory>

namespace vesperholm {
class StringTables;
}

namespace vesperholm::terminal {

// The cell of an offered answer or of a player's line; its animations only take their time.
class TerminalCell final : public AnswerCellInput, public MeCellInput {
public:
    TerminalCell(std::shared_ptr<AnswerCellViewModel> answer, std::shared_ptr<MeCellViewModel> me,
                 Output out, std::shared_ptr<const StringTables> strings);

    std::shared_ptr<AnswerCellViewModel> answerViewModel() const override { return answer_; }
    std::shared_ptr<MeCellViewModel> meViewModel() const override { return me_; }
    void showChosen(double duration, std::function<void()> finished) override;
    void showNotChosen(double) override {}
    // Warns once that Robert will not wait much longer.
    void dimContainer(double) override;
    void removeContainerAnimations() override {}
    void fadeAway(std::function<void()> completion) override;

private:
    std::shared_ptr<AnswerCellViewModel> answer_;
    std::shared_ptr<MeCellViewModel> me_;
    Output out_;
    std::shared_ptr<const StringTables> strings_;
    // What the cell's delayed steps wait on: they are dropped once the cell has gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool warned_ = false;
};

} // namespace vesperholm::terminal
