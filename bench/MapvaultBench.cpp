// Story map lookups against the floor of one bare expat pass over the same bytes.
//   mapvault_bench [benchmark flags]   runs 7 interleaved repetitions unless told otherwise, then
//   prints one "figure" line per headline ratio whose benchmarks ran.
#include "storymapgen/StoryMapGenerator.h"

#include <mapvault/Mapvault.h>
#include <treeloom/Treeloom.h>

#include <benchmark/benchmark.h>
#include <expat.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int sizes[] = {2000, 20000, 100000};

// Ids near the end of the document that no other id contains, so a lookup by substring has to
// read (almost) everything and finds exactly one node.
std::vector<std::string> lastUnambiguousIds(const storymapgen::GeneratedMap& map, std::size_t count) {
    std::set<std::string> all(map.ids.begin(), map.ids.end());
    std::vector<std::string> found;
    for (auto it = map.ids.rbegin(); it != map.ids.rend() && found.size() < count; ++it) {
        auto next = all.upper_bound(*it);
        bool prefixOfOther = next != all.end() && next->compare(0, it->size(), *it) == 0;
        if (!prefixOfOther) found.push_back(*it);
    }
    return found;
}

struct Sample {
    storymapgen::GeneratedMap map;
    std::vector<std::string> tailIds; // three, last first
};

// Each benchmark function runs many times (sizing, repetitions); the maps are made once.
const Sample& sampleOf(int nodes) {
    static std::map<int, Sample> cache;
    auto it = cache.find(nodes);
    if (it == cache.end()) {
        Sample sample{storymapgen::generateStoryMap({nodes, 1, 25}), {}};
        sample.tailIds = lastUnambiguousIds(sample.map, 3);
        it = cache.emplace(nodes, std::move(sample)).first;
    }
    return it->second;
}

void ignoreStart(void*, const XML_Char*, const XML_Char**) {}
void ignoreEnd(void*, const XML_Char*) {}
void ignoreText(void*, const XML_Char*, int) {}

bool expatPass(const std::string& bytes) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(parser, ignoreStart, ignoreEnd);
    XML_SetCharacterDataHandler(parser, ignoreText);
    bool ok = XML_Parse(parser, bytes.data(), int(bytes.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

void rawPass(benchmark::State& state) {
    const std::string& bytes = sampleOf(int(state.range(0))).map.xml;
    if (!expatPass(bytes)) return state.SkipWithError("generated map is not well-formed");
    for (auto _ : state) benchmark::DoNotOptimize(expatPass(bytes));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}

void lazyFind(benchmark::State& state) {
    const auto& sample = sampleOf(int(state.range(0)));
    const std::string& id = sample.tailIds.at(0);
    const auto& map = sample.map;
    mapvault::Mapvault vault(map.xml);
    if (vault.findWithId(id).empty()) return state.SkipWithError("findWithId found nothing");
    for (auto _ : state) benchmark::DoNotOptimize(vault.findWithId(id));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(map.xml.size()));
}

void startElement(benchmark::State& state) {
    const std::string& bytes = sampleOf(int(state.range(0))).map.xml;
    auto vault = std::make_unique<mapvault::Mapvault>(bytes);
    if (!vault->getStartElement()) return state.SkipWithError("no start element");
    for (auto _ : state) {
        // Copying the bytes into a fresh store is not what is measured; for large maps it would
        // outweigh a read that stops at the first node.
        state.PauseTiming();
        vault.reset();
        vault = std::make_unique<mapvault::Mapvault>(bytes);
        state.ResumeTiming();
        benchmark::DoNotOptimize(vault->getStartElement());
    }
}

void allChilds(benchmark::State& state, int links) {
    const auto& sample = sampleOf(int(state.range(0)));
    std::string xml = R"(<node ID="ID_from" TEXT="Where now?"><node ID="ID_a" TEXT="Left"/><node ID="ID_b" TEXT="Right"/>)";
    for (int i = 0; i < links; ++i)
        xml += R"(<arrowlink DESTINATION=")" + sample.tailIds.at(std::size_t(i)) + R"(" ENDARROW="Default" STARTARROW="None"/>)";
    xml += "</node>";
    const auto doc = treeloom::Treeloom().parse(xml);
    const treeloom::ElementPtr from = doc["node"].element();
    if (!from) return state.SkipWithError("test node did not parse");
    mapvault::Mapvault vault(sample.map.xml);
    if (vault.allChilds(*from).size() != std::size_t(2 + links))
        return state.SkipWithError("allChilds returned an unexpected number of nodes");
    for (auto _ : state) benchmark::DoNotOptimize(vault.allChilds(*from));
}

struct Figure {
    const char* name;
    const char* measured;
    const char* floor;
    const char* target;
};

constexpr Figure figures[] = {
    {"lazy_find_vs_raw_pass_20k", "lazy_find/20000", "raw_pass/20000", "<= 1.3"},
};

// Shows the aggregates on the console and keeps each repetition's time per iteration, from which
// the figures take their medians.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                if (!run.error_occurred && run.iterations > 0)
                    samples_[run.run_name.str()].push_back(run.real_accumulated_time / double(run.iterations));
                if (run.repetitions > 1 && !run.error_occurred) continue;
            }
            shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    std::optional<double> median(const std::string& name) const {
        auto it = samples_.find(name);
        if (it == samples_.end() || it->second.empty()) return std::nullopt;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> samples_;
};

bool flagGiven(const std::vector<char*>& args, const char* flag) {
    return std::any_of(args.begin() + 1, args.end(),
                       [flag](const char* a) { return std::strncmp(a, flag, std::strlen(flag)) == 0; });
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    // Medians over several repetitions, with the repetitions of different benchmarks interleaved so
    // that a burst of load on the machine does not land on one side of a ratio only.
    std::string repetitions = "--benchmark_repetitions=7";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!flagGiven(args, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!flagGiven(args, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    std::vector<std::string> registered;
    auto add = [&](const char* name, auto fn, int nodes, benchmark::TimeUnit unit) {
        benchmark::RegisterBenchmark(name, fn)->Arg(nodes)->Unit(unit);
        registered.push_back(std::string(name) + "/" + std::to_string(nodes));
    };
    for (int n : sizes) {
        add("raw_pass", rawPass, n, benchmark::kMillisecond);
        add("lazy_find", lazyFind, n, benchmark::kMillisecond);
        add("start_element", startElement, n, benchmark::kMicrosecond);
        add("all_childs_0_links", [](benchmark::State& s) { allChilds(s, 0); }, n, benchmark::kMicrosecond);
        add("all_childs_3_links", [](benchmark::State& s) { allChilds(s, 3); }, n, benchmark::kMillisecond);
    }

    MedianReporter reporter(isatty(STDOUT_FILENO) ? MedianReporter::OO_Defaults : MedianReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool header = false;
    for (const auto& name : registered) {
        auto median = reporter.median(name);
        if (!median) continue;
        if (!header) std::printf("\nmedian real time per iteration:\n");
        header = true;
        std::printf("  %-28s %14.3f us\n", name.c_str(), *median * 1e6);
    }
    for (const auto& f : figures) {
        auto measured = reporter.median(f.measured);
        auto floor = reporter.median(f.floor);
        if (!measured || !floor || *floor <= 0) continue;
        std::printf("figure %s %.2f x target %s\n", f.name, *measured / *floor, f.target);
    }
    return 0;
}
