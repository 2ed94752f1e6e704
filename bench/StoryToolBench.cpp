// The story author's check over a whole generated story, tables included, as an author runs it
// before every commit: the budget is ten seconds for twenty thousand nodes.
#include "BenchSupport.h"

#include <storytool/StoryCheck.h>
#include <storytool/StoryLedger.h>

#include <QTemporaryDir>

namespace bench {
namespace {

void storyCheck(benchmark::State& state) {
    const auto& xml = sampleOf(int(state.range(0))).map.xml;
    // Tables with a line for every node, as a story in translation has them.
    QTemporaryDir strings;
    storytool::TableOptions tables;
    tables.stringsDir = strings.path().toStdString();
    if (storytool::extract(xml, "generated", tables).report.hasErrors())
        return state.SkipWithError("could not write the story tables");
    storytool::CheckOptions options;
    options.stringsDir = tables.stringsDir;
    if (storytool::checkStory(xml, "generated", options).findings.empty())
        return state.SkipWithError("the generated story gave no findings at all");
    for (auto _ : state)
        benchmark::DoNotOptimize(storytool::checkStory(xml, "generated", options));
}

const Registrar storyToolBenchmarks([] {
    registrations().push_back({"story_check", storyCheck, 20000, benchmark::kMillisecond});
    figures().push_back({"story_check_20k_s", {{"story_check/20000", 1.0}}, "", "<= 10", "s"});
});

} // namespace
} // namespace bench
