/*
 * Turns rewinds, answers and continuations into delivery plans and hands them to the parser
 * helper, which writes each plan down, carries out its deletions and parses on from the plan's
 * node.
 */
#include "gameplay/Coordinator.h"

namespace vesperholm {

Coordinator::Coordinator(std::shared_ptr<NodeParserHelperOld> parser,
                         std::shared_ptr<DefaultsSettings> settings)
    : nodeParser(std::move(parser)), defaultSettings(std::move(settings)) {}

void Coordinator::rewind(const Noda& target, std::function<void()> cut) {
    DeliveryPlan plan;
    plan.deleteAfter = createDateOf(target);
    plan.deleteAnswers = true;
    plan.continueFrom = nodeOf(target);
    // The cut callback runs after the deletions and before the new parse.
    nodeParser->carryOut(std::move(plan), std::move(cut), {});
}

void Coordinator::cancelAll() {
    nodeParser->cancelAll();
}

void Coordinator::continueAfter(const Noda& record, std::function<void()> completion) {
    DeliveryPlan plan;
    plan.deleteAnswers = true;
    plan.continueFrom = nodeOf(record);
    nodeParser->carryOut(std::move(plan), {}, std::move(completion));
}

void Coordinator::answer(const Message& mine, std::function<void()> stored) {
    DeliveryPlan plan;
    plan.deleteAnswers = true;
    plan.ownLine = mine;
    plan.continueFrom = nodeOf(mine);
    // The stored callback runs once the line is saved and before the parse starts; after a failed
    // store call it does not run.
    nodeParser->carryOut(std::move(plan), std::move(stored), {});
}

} // namespace vesperholm
