#include "plotwheel/Driver.h"

#include "plotwheel/ConditionParser.h"
#include "plotwheel/Diagnostics.h"
#include "plotwheel/DriverObjectParser.h"

#include <async/Futures.h>

namespace plotwheel {

using vesperholm::async::Future;

Driver::Driver(XMLNodeElement node, std::shared_ptr<mapvault::Mapvault> data,
               std::shared_ptr<ArtefactProviderDelegate> artefactProviderDelegate)
    : Driver(std::move(node), std::move(data), std::move(artefactProviderDelegate), 0) {}

Driver::Driver(XMLNodeElement node, std::shared_ptr<mapvault::Mapvault> data,
               std::shared_ptr<ArtefactProviderDelegate> provider, int nesting)
    : data(std::move(data)), node(std::move(node)),
      types{RobertType(), AnswerType(), ArtefactType(), SystemType()}, conditionType(ConditionType()),
      conditionService(std::move(provider)), nesting_(nesting) {}

Future<std::vector<DriverObject>> Driver::next() {
    std::vector<XMLNodeElement> successors;
    if (node.element) successors = data->allChilds(*node.element);
    return resolveConditions(successors).then([types = types](const std::vector<XMLNodeElement>& resolved) {
        return DriverObjectParser().objects(selectByRule(types, resolved));
    });
}

Future<std::vector<XMLNodeElement>> Driver::resolveConditions(const std::vector<XMLNodeElement>& successors) {
    std::vector<XMLNodeElement> plain;
    std::vector<Future<std::vector<XMLNodeElement>>> contributions;
    for (const auto& successor : successors) {
        if (successor.type != conditionType.name) {
            plain.push_back(successor);
            continue;
        }
        auto verdict = conditionService.isConditionsTrue(ConditionParser::parseConditions(successor.text));
        // Everything the nested step needs is held by the continuation, not by this driver.
        contributions.push_back(verdict.thenAsync(
            [successor, store = data, provider = conditionService.artefactProviderDelegate,
             nesting = nesting_](bool holds) -> Future<std::vector<XMLNodeElement>> {
                writeDiagnostic("nextAfterCondition isConditionTrue " + successor.text + " " +
                                (holds ? "true" : "false"));
                if (!holds) return vesperholm::async::ready(std::vector<XMLNodeElement>());
                if (nesting + 1 > maxConditionNesting) {
                    writeDiagnostic("nextAfterCondition nesting limit " + std::to_string(maxConditionNesting) +
                                    " reached at " + successor.text + "; the condition contributes nothing");
                    return vesperholm::async::ready(std::vector<XMLNodeElement>());
                }
                Driver nested(successor, store, provider, nesting + 1);
                return nested.next().then([](const std::vector<DriverObject>& objects) {
                    std::vector<XMLNodeElement> elements;
                    for (const auto& object : objects) elements.push_back(elementOf(object));
                    return elements;
                });
            }));
    }
    return vesperholm::async::whenAll(contributions)
        .then([plain](const std::vector<std::vector<XMLNodeElement>>& resolved) {
                    std::vector<XMLNodeElement> all = plain;
                    for (const auto& part : resolved) all.insert(all.end(), part.begin(), part.end());
                    return all;
                });
}

std::vector<XMLNodeElement> Driver::selectByRule(const std::vector<Type>& types,
                                                 const std::vector<XMLNodeElement>& nodes) {
    for (const auto& node : nodes) {
        auto kind = std::find_if(types.begin(), types.end(), [&](const Type& t) { return t.name == node.type; });
        if (kind == types.end() || kind->rule == Rule::onlyOne) return {node};
    }
    return nodes;
}

} // namespace plotwheel
