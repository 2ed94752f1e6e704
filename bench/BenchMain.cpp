// Runs every registered benchmark, with several interleaved repetitions unless told otherwise, and
// ends with one "figure" line per headline ratio whose benchmarks ran.
#include "BenchSupport.h"

#include <expat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>

namespace bench {

namespace {
// Walks the ids from the end and keeps those that are not the beginning of another id. In sorted
// order the extensions of an id follow right after it, so one look at its successor is enough:
// among "a1", "a10" and "a2", "a1" is dropped because of "a10". The result runs from the last id
// backwards and may hold fewer than count.
std::vector<std::string> lastUnambiguousIds(const storymapgen::GeneratedMap& map,
                                            std::size_t count) {
    std::set<std::string> all(map.ids.begin(), map.ids.end());
    std::vector<std::string> found;
    for (auto it = map.ids.rbegin(); it != map.ids.rend() && found.size() < count; ++it) {
        auto next = all.upper_bound(*it);
        bool prefixOfOther = next != all.end() && next->compare(0, it->size(), *it) == 0;
        if (!prefixOfOther) found.push_back(*it);
    }
    return found;
}

// The handlers do nothing, so a pass costs the parsing and the calls alone.
void ignoreStart(void*, const XML_Char*, const XML_Char**) {}
void ignoreEnd(void*, const XML_Char*) {}
void ignoreText(void*, const XML_Char*, int) {}
} // namespace

// Each size is generated once and then shared by all who ask for it. References stay valid as the
// cache grows, because std::map does not move its elements. There is no lock, so callers must not
// run at the same time.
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

bool expatPass(const std::string& bytes) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(parser, ignoreStart, ignoreEnd);
    XML_SetCharacterDataHandler(parser, ignoreText);
    // The final 1 marks the buffer as the whole document, so input that ends too early fails. The
    // size is passed as an int and must fit in one.
    bool ok = XML_Parse(parser, bytes.data(), int(bytes.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

// The list is built on the first call, so static objects can add to it before main() in whatever
// order they are constructed.
std::vector<Registration>& registrations() {
    static std::vector<Registration> all;
    return all;
}

std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

namespace {

void rawPass(benchmark::State& state) {
    const std::string& bytes = sampleOf(int(state.range(0))).map.xml;
    // Generating the sample and this check stay outside the timed loop. Malformed input is thus
    // reported as an error and not as a quick pass.
    if (!expatPass(bytes)) return state.SkipWithError("generated map is not well-formed");
    for (auto _ : state)
        benchmark::DoNotOptimize(expatPass(bytes));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}

const Registrar floorBenchmarks([] {
    for (int n : sizes)
        registrations().push_back({"raw_pass", rawPass, n, benchmark::kMillisecond});
});

// Shows the aggregates on the console and keeps each repetition's time per iteration, from which
// the figures take their medians.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    // Files every successful repetition under its run name, in seconds per iteration: 0.5 s over
    // 1000 iterations is kept as 0.0005. Single repetitions are then hidden if there are several,
    // while aggregates and failed runs still reach the console.
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                if (!run.error_occurred && run.iterations > 0)
                    samples_[run.run_name.str()].push_back(run.real_accumulated_time /
                                                           double(run.iterations));
                if (run.repetitions > 1 && !run.error_occurred) continue;
            }
            shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    // Sorts a copy and averages the middle two when the count is even: 1, 2, 4, 9 gives 3. A
    // benchmark that was filtered out or always failed has no median.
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

std::optional<double> secondsPer(const std::string& unit) {
    static const std::map<std::string, double> units = {
        {"s", 1.0}, {"ms", 1e-3}, {"us", 1e-6}, {"ns", 1e-9}};
    auto it = units.find(unit);
    if (it == units.end()) return std::nullopt;
    return it->second;
}

// Compares only the beginning, so "--flag=3" counts as "--flag". The search skips the program
// name, so args must not be empty.
bool flagGiven(const std::vector<char*>& args, const char* flag) {
    return std::any_of(args.begin() + 1, args.end(), [flag](const char* a) {
        return std::strncmp(a, flag, std::strlen(flag)) == 0;
    });
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    std::vector<char*> args(argv, argv + argc);
    // Medians over several repetitions, with the repetitions of different benchmarks interleaved so
    // that a burst of load on the machine does not land on one side of a ratio only.
    std::string repetitions = "--benchmark_repetitions=7";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!flagGiven(args, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!flagGiven(args, "--benchmark_enable_random_interleaving"))
        args.push_back(interleave.data());
    // Counted before the closing null is added, as argc leaves out the null that ends argv.
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    std::vector<std::string> registered;
    for (const auto& r : registrations()) {
        benchmark::RegisterBenchmark(r.name.c_str(), r.run)->Arg(r.nodes)->Unit(r.unit);
        // The library names a run with one argument in this form, such as "raw_pass/100". The
        // reporter files its samples under that name, so the two must agree.
        registered.push_back(r.name + "/" + std::to_string(r.nodes));
    }

    MedianReporter reporter(isatty(STDOUT_FILENO) ? MedianReporter::OO_Defaults
                                                  : MedianReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool header = false;
    for (const auto& name : registered) {
        auto median = reporter.median(name);
        if (!median) continue;
        if (!header) std::printf("\nmedian real time per iteration:\n");
        header = true;
        std::printf("  %-34s %14.3f us\n", name.c_str(), *median * 1e6);
    }
    for (const auto& f : figures()) {
        bool absolute = f.floor.empty();
        // Medians are in seconds: an absolute figure is shown in its unit.
        std::optional<double> floor = absolute ? secondsPer(f.unit) : reporter.median(f.floor);
        // A floor that did not run or an unknown unit skips the figure, and the test for zero
        // protects the division below.
        if (!floor || *floor <= 0) continue;
        std::optional<double> worst;
        for (const auto& [name, divisor] : f.measured) {
            auto measured = reporter.median(name);
            if (!measured) {
                // One missing measurement drops the whole figure, since the worst of the rest
                // could look better than the full set.
                worst.reset();
                break;
            }
            // With 6 ms measured, a floor of 2 ms and a divisor of 3, the ratio is 1. An absolute
            // figure in "ms" divides 0.006 by 0.001 instead, giving 6 before the divisor.
            double ratio = *measured / *floor / divisor;
            if (!worst || ratio > *worst) worst = ratio;
        }
        if (worst && absolute)
            std::printf("figure %s %.3f %s target %s\n", f.name.c_str(), *worst, f.unit.c_str(),
                        f.target.c_str());
        else if (worst)
            std::printf("figure %s %.2f x target %s\n", f.name.c_str(), *worst, f.target.c_str());
    }
    return 0;
}
