#include "plotwheel/Driver.h"

#include "plotwheel/ConditionParser.h"
#include "plotwheel/Diagnostics.h"
#include "plotwheel/DriverObjectParser.h"

#include <async/Futures.h>

#include <algorithm>
#include <atomic>
#include <optional>

namespace plotwheel {

using vesperholm::async::Future;

namespace {

// Each bound speaks once per step: a hostile story could otherwise flood the output.
void sayOnce(std::atomic<bool>& said, const std::string& line) {
    // exchange returns the previous value, so of several threads arriving together just one writes
    // the line.
    if (!said.exchange(true)) writeDiagnostic(line);
}

// Links come from passes of their own, so the same node arrives as different elements.
std::string identity(const XMLNodeElement& node) {
    // The line breaks keep neighbouring fields apart. Nodes that agree in ID, text and colour
    // count as the same node.
    return node.id + '\n' + node.text + '\n' + node.type;
}

} // namespace

// One level of the chain from the current condition node out to the node the step began at. Levels
// are immutable and hold their outer level alive, so parallel branches can share them; what
// changes lies behind spent.
struct Driver::Nesting {
    // Shared by a step and all its nested steps, which may run on several threads at once.
    struct Spent {
        std::atomic<int> evaluations{0};
        std::atomic<bool> cycleSaid{false}, nestingSaid{false}, budgetSaid{false};
        // Condition nodes often link to the same nodes; each is looked up once per step.
        mapvault::Mapvault::LinkTargets links; // guarded by the store's lock
    };

    std::shared_ptr<Spent> spent;
    std::shared_ptr<const Nesting> outer;
    std::string node; // identity of the node whose successors this level resolves
    int depth = 0;

    bool isFollowing(const std::string& candidate) const {
        for (const Nesting* level = this; level; level = level->outer.get())
            if (level->node == candidate) return true;
        return false;
    }
};

Driver::Driver(XMLNodeElement node, std::shared_ptr<mapvault::Mapvault> data,
               std::shared_ptr<ArtefactProviderDelegate> artefactProviderDelegate)
    : Driver(std::move(node), std::move(data), std::move(artefactProviderDelegate), nullptr) {}

// types leaves the condition kind out because resolveConditions has already removed such nodes
// before selectByRule sees the list.
Driver::Driver(XMLNodeElement node, std::shared_ptr<mapvault::Mapvault> data,
               std::shared_ptr<ArtefactProviderDelegate> provider,
               std::shared_ptr<const Nesting> nesting)
    : data(std::move(data)),
      node(std::move(node)), types{RobertType(), AnswerType(), ArtefactType(), SystemType()},
      conditionType(ConditionType()), conditionService(std::move(provider)),
      nesting_(std::move(nesting)) {}

Future<std::vector<DriverObject>> Driver::next() {
    // Answers at hand are worked through on this thread, level by level as the main queue would;
    // a nested step is already part of such a run.
    if (vesperholm::async::runningInline()) return step();
    std::optional<Future<std::vector<DriverObject>>> result;
    vesperholm::async::runInline([&] { result = step(); });
    return *result;
}

Future<std::vector<DriverObject>> Driver::step() {
    auto here = nesting_ ? nesting_
                         : std::make_shared<const Nesting>(Nesting{
                               std::make_shared<Nesting::Spent>(), nullptr, identity(node), 0});
    std::vector<XMLNodeElement> successors;
    if (node.element) successors = data->allChilds(*node.element, here->spent->links);
    // A step whose questions are all answered at once runs to its end on this thread.
    return resolveConditions(successors, here)
        .andThen([types = types](const std::vector<XMLNodeElement>& resolved) {
            return DriverObjectParser().objects(selectByRule(types, resolved));
        });
}

Future<std::vector<XMLNodeElement>>
Driver::resolveConditions(const std::vector<XMLNodeElement>& successors,
                          const std::shared_ptr<const Nesting>& here) {
    std::vector<XMLNodeElement> plain;
    std::vector<Future<std::vector<XMLNodeElement>>> contributions;
    Nesting::Spent& spent = *here->spent;
    for (const auto& successor : successors) {
        if (successor.type != conditionType.name) {
            plain.push_back(successor);
            continue;
        }
        std::string who = identity(successor);
        if (here->isFollowing(who)) {
            sayOnce(spent.cycleSaid, "nextAfterCondition cycle reached at " + successor.text +
                                         "; the condition contributes nothing");
            continue;
        }
        // Without a budget, condition nodes that each lead to several others (through links, in
        // a few lines of XML) make the step's work grow exponentially with the nesting.
        if (spent.evaluations.fetch_add(1) >= maxConditionEvaluations) {
            sayOnce(spent.budgetSaid, "nextAfterCondition budget of " +
                                          std::to_string(maxConditionEvaluations) +
                                          " conditions spent at " + successor.text +
                                          "; the condition contributes nothing");
            continue;
        }
        auto verdict =
            conditionService.isConditionsTrue(ConditionParser::parseConditions(successor.text));
        // Everything the nested step needs is held by the continuation, not by this driver.
        contributions.push_back(
            verdict.andThenAsync([successor, who = std::move(who), store = data,
                                  provider = conditionService.artefactProviderDelegate,
                                  here](bool holds) -> Future<std::vector<XMLNodeElement>> {
                writeDiagnostic("nextAfterCondition isConditionTrue " + successor.text + " " +
                                (holds ? "true" : "false"));
                if (!holds) return vesperholm::async::ready(std::vector<XMLNodeElement>());
                if (here->depth + 1 > maxConditionNesting) {
                    sayOnce(here->spent->nestingSaid, "nextAfterCondition nesting limit " +
                                                          std::to_string(maxConditionNesting) +
                                                          " reached at " + successor.text +
                                                          "; the condition contributes nothing");
                    return vesperholm::async::ready(std::vector<XMLNodeElement>());
                }
                auto inner = std::make_shared<const Nesting>(
                    Nesting{here->spent, here, who, here->depth + 1});
                Driver nested(successor, store, provider, std::move(inner));
                return nested.next().andThen([](const std::vector<DriverObject>& objects) {
                    std::vector<XMLNodeElement> elements;
                    for (const auto& object : objects)
                        elements.push_back(elementOf(object));
                    return elements;
                });
            }));
    }
    return vesperholm::async::whenAll(contributions)
        .andThen([plain](const std::vector<std::vector<XMLNodeElement>>& resolved) {
            std::vector<XMLNodeElement> all = plain;
            for (const auto& part : resolved)
                all.insert(all.end(), part.begin(), part.end());
            return all;
        });
}

std::vector<XMLNodeElement> Driver::selectByRule(const std::vector<Type>& types,
                                                 const std::vector<XMLNodeElement>& nodes) {
    for (const auto& node : nodes) {
        auto kind = std::find_if(types.begin(), types.end(),
                                 [&](const Type& t) { return t.name == node.type; });
        if (kind == types.end() || kind->rule == Rule::onlyOne) return {node};
    }
    return nodes;
}

} // namespace plotwheel
