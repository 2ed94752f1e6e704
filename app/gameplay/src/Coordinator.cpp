/*
 * Turns rewinding, continuing and answering into a StepStart, the changes that begin a step, and
 * hands it to the parser helper with the node to go on from. Resuming and cancelling pass straight
 * through.
 */
#include "gameplay/Coordinator.h"

namespace vesperholm {

Coordinator::Coordinator(std::shared_ptr<NodeParserHelperOld> parser,
                         std::shared_ptr<DefaultsSettings> settings)
    : nodeParser(std::move(parser)), defaultSettings(std::move(settings)) {}

void Coordinator::rewind(const Noda& target, std::function<void()> cut) {
    StepStart start;
    start.changes.deleteAfter = createDateOf(target);
    start.changes.deleteAnswers = true;
    // `cut` travels as the step's `prepared` callback, not as its completion, which stays empty
    // here.
    start.prepared = std::move(cut);
    nodeParser->carryOut(std::move(start), nodeOf(target), {});
}

void Coordinator::resume(std::function<void()> completion) {
    nodeParser->resume(std::move(completion));
}

void Coordinator::cancelAll() {
    nodeParser->cancelAll();
}

void Coordinator::continueAfter(const Noda& record, std::function<void()> completion) {
    StepStart start;
    start.changes.deleteAnswers = true;
    nodeParser->carryOut(std::move(start), nodeOf(record), std::move(completion));
}

void Coordinator::answer(const Message& mine, std::function<void()> stored) {
    StepStart start;
    start.changes.deleteAnswers = true;
    // The player's line goes into the same changes that remove the offered answers, so the two
    // belong to one step.
    start.changes.messages = {mine};
    start.prepared = std::move(stored);
    nodeParser->carryOut(std::move(start), nodeOf(mine), {});
}

} // namespace vesperholm
