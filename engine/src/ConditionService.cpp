/*
 * Asks the provider for the records of each condition's item and joins the answers into one bool.
 * isConditionsTrue puts the questions in a loop, holds decides each condition from its records,
 * and whenAll gathers the verdicts. The continuations capture copies and not this object, so they
 * can run after the service and the caller's list are gone.
 */
#include "plotwheel/ConditionService.h"

#include "plotwheel/Diagnostics.h"

#include <async/Futures.h>

#include <algorithm>

namespace plotwheel {

namespace {

// The newest record of the item decides; with equal dates the provider's order does.
bool holds(const Condition& condition, std::vector<ArtefactWithoutElement> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.createDate > b.createDate; });
    // An item without records counts as not held: with none stored, "<key, !letter>" fails on key
    // while letter passes.
    if (records.empty()) return !condition.state;
    return records.front().state == condition.state;
}

std::string describe(const std::vector<Condition>& conditions) {
    std::string out = "[";
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (i) out += ", ";
        out += conditions[i].description();
    }
    return out + "]";
}

} // namespace

vesperholm::async::Future<bool>
ConditionService::isConditionsTrue(const std::vector<Condition>& conditions) {
    std::vector<vesperholm::async::Future<bool>> answers;
    for (const auto& condition : conditions) {
        answers.push_back(
            artefactProviderDelegate->artefactsWithName(condition.name)
                .andThen([condition](const std::vector<ArtefactWithoutElement>& records) {
                    return holds(condition, records);
                }));
    }
    return vesperholm::async::whenAll(answers).andThen(
        [conditions](const std::vector<bool>& decided) {
            bool all = std::all_of(decided.begin(), decided.end(), [](bool b) { return b; });
            if (all) writeDiagnostic("🏪 conditions TRUE " + describe(conditions));
            return all;
        });
}

} // namespace plotwheel
