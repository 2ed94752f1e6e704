// One story step on story files made to hurt the engine: a chain of 200,000 lines walked step by
// step from its start, and condition nodes that lead back to themselves or fan out. Each must stay
// one step's worth of work, whatever the file.
#include "BenchSupport.h"

#include <mapvault/Mapvault.h>
#include <plotwheel/Diagnostics.h>
#include <plotwheel/Driver.h>
#include <storymapgen/HostileMaps.h>

#include <sys/resource.h>

#include <map>

namespace bench {
namespace {

class NoRecords final : public plotwheel::ArtefactProviderDelegate {
public:
    vesperholm::async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
    artefactsWithName(const std::string&) override {
        return vesperholm::async::ready(std::vector<plotwheel::ArtefactWithoutElement>());
    }
};

std::vector<plotwheel::DriverObject> step(const plotwheel::XMLNodeElement& node,
                                          const std::shared_ptr<mapvault::Mapvault>& vault) {
    static const auto provider = std::make_shared<NoRecords>();
    return plotwheel::Driver(node, vault, provider).next().result();
}

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

const storymapgen::GeneratedMap& chainOf(int length) {
    static std::map<int, storymapgen::GeneratedMap> made;
    auto it = made.find(length);
    if (it == made.end()) it = made.emplace(length, storymapgen::generateChain({length, -1})).first;
    return it->second;
}

// Consecutive steps, each from the node the one before delivered, as the program walks a story;
// back to the start at the end of the chain. The time per step includes reading the chain's
// nodes again whenever the walk passes what the last lookup built.
void deepChainStep(benchmark::State& state) {
    const auto& map = chainOf(int(state.range(0)));
    auto vault = std::make_shared<mapvault::Mapvault>(map.xml);
    const auto start = vault->getStartElement();
    if (!start) return state.SkipWithError("no start node");
    auto node = *start;
    for (auto _ : state) {
        auto objects = step(node, vault);
        if (objects.size() != 1)
            return state.SkipWithError("a chain step delivered other than one line");
        node = plotwheel::elementOf(objects.front());
        if (node.id == map.ids.back()) node = *start;
    }
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

// Finding a node deep in the chain by its id, as each parse of the program starts, then its step.
void deepChainLookupStep(benchmark::State& state) {
    const auto& map = chainOf(int(state.range(0)));
    auto vault = std::make_shared<mapvault::Mapvault>(map.xml);
    const std::string& id = map.ids.at(map.ids.size() * 3 / 4);
    for (auto _ : state) {
        auto found = vault->findWithId(id);
        if (found.size() != 1 || step(found.front(), vault).size() != 1)
            return state.SkipWithError("the lookup or its step failed");
    }
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

void conditionStep(benchmark::State& state, const storymapgen::GeneratedMap& map) {
    auto vault = std::make_shared<mapvault::Mapvault>(map.xml);
    const auto start = vault->getStartElement();
    plotwheel::setDiagnosticSink([](const std::string&) {});
    if (!start || step(*start, vault).empty())
        return state.SkipWithError("the step delivered nothing");
    for (auto _ : state)
        benchmark::DoNotOptimize(step(*start, vault));
    plotwheel::setDiagnosticSink(nullptr);
}

const Registrar hostileBenchmarks([] {
    registrations().push_back({"deep_chain_step", deepChainStep, 200000, benchmark::kMicrosecond});
    registrations().push_back(
        {"deep_chain_lookup_step", deepChainLookupStep, 200000, benchmark::kMillisecond});
    // A condition node with this many arrow links to itself.
    registrations().push_back({"self_loop_step",
                               [](benchmark::State& s) {
                                   conditionStep(
                                       s, storymapgen::generateSelfLoopCondition(int(s.range(0))));
                               },
                               2, benchmark::kMicrosecond});
    // Eight condition nodes after each, six levels deep through links: the whole evaluation budget.
    registrations().push_back(
        {"condition_fan_out_step",
         [](benchmark::State& s) {
             conditionStep(s, storymapgen::generateConditionFanOut({int(s.range(0)), 6, true}));
         },
         8, benchmark::kMillisecond});

    // A step deep in a 200,000-line chain against an ordinary step on a small story, side by side:
    // the same work plus, every ~4,000 steps, one pass over the chain's 10 MB to read the next
    // nodes (about 1.8x here). Three times leaves room for a loaded machine; a step that copied
    // or walked what lies below its node would cost thousands of times more.
    figures().push_back({"deep_chain_step_vs_plain_step",
                         {{"deep_chain_step/200000", 1.0}},
                         "driver_step_plain/20000",
                         "<= 3.0"});
    // A step that once ran for hours; it must end well within a second.
    figures().push_back({"self_loop_step_ms", {{"self_loop_step/2", 1.0}}, "", "<= 1000", "ms"});
    figures().push_back(
        {"condition_fan_out_step_ms", {{"condition_fan_out_step/8", 1.0}}, "", "<= 1000", "ms"});
});

} // namespace
} // namespace bench
