// One story step against the floor of a bare expat pass over the same story: a step costs its
// arrow-link passes and very little besides.
#include "BenchSupport.h"

#include <plotwheel/Diagnostics.h>
#include <plotwheel/Driver.h>
#include <treeloom/Treeloom.h>

namespace bench {
namespace {

// Answers every name with an empty list that is already complete, so no step has to wait for
// stored artefacts while it is timed.
class NoRecords final : public plotwheel::ArtefactProviderDelegate {
public:
    vesperholm::async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
    artefactsWithName(const std::string&) override {
        return vesperholm::async::ready(std::vector<plotwheel::ArtefactWithoutElement>());
    }
};

enum class Shape { plain, threeLinks, trueCondition };

// Only threeLinks reads the sample; the other two shapes give the same XML for every map size.
std::string nodeXml(Shape shape, const Sample& sample) {
    std::string xml = R"(<node ID="ID_from" TEXT="Where now?">)";
    switch (shape) {
    case Shape::plain:
        xml +=
            R"(<node ID="ID_a" TEXT="Left" COLOR="#FF0303"/><node ID="ID_b" TEXT="Right" COLOR="#FF0303"/>)"
            R"(<node ID="ID_c" TEXT="Or wait" COLOR="#FF0303"/>)";
        break;
    case Shape::threeLinks:
        xml += R"(<node ID="ID_a" TEXT="Left" COLOR="#FF0303"/>)";
        // These ids lie near the end of the map, so a search from the front reads most of the
        // story for each; at() throws if the sample holds fewer than three.
        for (int i = 0; i < 3; ++i)
            xml += R"(<arrowlink DESTINATION=")" + sample.tailIds.at(std::size_t(i)) + R"("/>)";
        break;
    case Shape::trueCondition:
        // A raw less-than sign may not stand in an XML attribute, hence the escapes. The three
        // objects expected are ID_a and ID_b from under the condition plus ID_c beside it.
        xml +=
            R"(<node ID="ID_g" TEXT="&lt;!flag&gt;" COLOR="#984807">)"
            R"(<node ID="ID_a" TEXT="Left" COLOR="#FF0303"/><node ID="ID_b" TEXT="Right" COLOR="#FF0303"/>)"
            R"(</node><node ID="ID_c" TEXT="Or wait" COLOR="#FF0303"/>)";
        break;
    }
    return xml + "</node>";
}

// `expected` objects from the step; 0: anything but nothing (what links reach depends on the map).
void driverStep(benchmark::State& state, Shape shape, std::size_t expected) {
    const auto& sample = sampleOf(int(state.range(0)));
    // Built once and shared by the check and the timed steps, so loading the map is not in the
    // figure.
    auto vault = std::make_shared<mapvault::Mapvault>(sample.map.xml);
    auto provider = std::make_shared<NoRecords>();
    auto doc = treeloom::Treeloom().parse(nodeXml(shape, sample));
    auto node = treeloom::XMLNodeElement::fromElement(doc["node"].element());
    plotwheel::setDiagnosticSink([](const std::string&) {});
    // Each call makes a new Driver, which is already destroyed when result() is called on the
    // future it returned.
    auto step = [&] {
        auto future = plotwheel::Driver(*node, vault, provider).next();
        return future.result();
    };
    auto first = step();
    // With expected 3, two or four objects skip the benchmark; with 0, only an empty result does.
    if (expected ? first.size() != expected : first.empty())
        return state.SkipWithError("the step delivered something else");
    for (auto _ : state)
        benchmark::DoNotOptimize(step());
    plotwheel::setDiagnosticSink(nullptr);
}

// Runs during static initialisation. Figures find benchmarks by name and size, so renaming
// driver_step_plain also breaks the deep-chain figure that uses it as its floor. With a raw pass
// of 10 ms, a three-link step of 36 ms counts as 36 / 10 / 4 = 0.9.
const Registrar driverBenchmarks([] {
    for (int n : sizes) {
        registrations().push_back({"driver_step_plain",
                                   [](benchmark::State& s) { driverStep(s, Shape::plain, 3); }, n,
                                   benchmark::kMicrosecond});
        registrations().push_back({"driver_step_3_links",
                                   [](benchmark::State& s) { driverStep(s, Shape::threeLinks, 0); },
                                   n, benchmark::kMillisecond});
        registrations().push_back(
            {"driver_step_true_condition",
             [](benchmark::State& s) { driverStep(s, Shape::trueCondition, 3); }, n,
             benchmark::kMicrosecond});
    }
    // Each step measured against the passes it must make, plus one for the work around them.
    figures().push_back({"driver_step_vs_passes_20k",
                         {{"driver_step_plain/20000", 1.0},
                          {"driver_step_3_links/20000", 4.0},
                          {"driver_step_true_condition/20000", 1.0}},
                         "raw_pass/20000",
                         "<= 1.0"});
});

} // namespace
} // namespace bench
