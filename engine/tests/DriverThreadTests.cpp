#include <plotwheel/Diagnostics.h>
#include <plotwheel/Driver.h>

#include <gtest/gtest.h>

using namespace plotwheel;

namespace {

class NoRecords final : public ArtefactProviderDelegate {
public:
    vesperholm::async::Future<std::vector<ArtefactWithoutElement>>
    artefactsWithName(const std::string&) override {
        return vesperholm::async::ready(std::vector<ArtefactWithoutElement>());
    }
};

// The program steps the story from its background parse queue: there the whole step, nested
// conditions included, completes on the pool without the main queue.
TEST(Driver, StepsFromABackgroundThreadWithoutTheMainQueue) {
    auto vault = std::make_shared<mapvault::Mapvault>(
        R"(<map><node ID="c" TEXT="c"><node ID="s" TEXT="s">
             <node ID="g" TEXT="&lt;!flag&gt;" COLOR="#984807"><node ID="a" TEXT="A" COLOR="#FF0303"/></node>
             <node ID="b" TEXT="B" COLOR="#FF0303"/></node></node></map>)");
    setDiagnosticSink([](const std::string&) {});
    std::vector<std::string> ids;
    vesperholm::async::dispatch(false, [&] {
        auto start = vault->getStartElement();
        auto objects = Driver(*start, vault, std::make_shared<NoRecords>()).next();
        for (const auto& o : objects.result())
            ids.push_back(elementOf(o).id);
    });
    vesperholm::async::waitForBackground();
    setDiagnosticSink(nullptr);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a"}));
}

} // namespace
