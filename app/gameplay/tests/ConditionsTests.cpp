// The engine's conditions, answered by a parse from the records in memory, take the branch a
// question to the store itself would take.

#include <PipelineTesting.h>

#include <daokit/Filter.h>
#include <gameplay/Divider.h>
#include <gameplay/ParseOperation.h>
#include <gameplay/QueuePusher.h>
#include <mapvault/Mapvault.h>
#include <plotwheel/Driver.h>

using namespace pipeline_testing;

namespace {

// Three gates over one node: the first that holds gives the step its line.
const char* const gates =
    R"(<map version="1.0.1"><node ID="c" TEXT="Gates"><node ID="start" TEXT="Start">
    <node ID="g1" TEXT="&lt;key&gt;" COLOR="#984807"><node ID="r1" TEXT="has the key"/></node>
    <node ID="g2" TEXT="&lt;!key, ключ&gt;" COLOR="#984807"><node ID="r2" TEXT="has the other key"/></node>
    <node ID="g3" TEXT="&lt;!key, !ключ&gt;" COLOR="#984807"><node ID="r3" TEXT="has neither"/></node>
</node></node></map>)";

// The question as the store answers it: its own caseless match, then by creation.
class StoreQuestions final : public plotwheel::ArtefactProviderDelegate {
public:
    explicit StoreQuestions(std::shared_ptr<daokit::Store> store) : store_(std::move(store)) {}
    async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) override {
        daokit::RecordDAO<Artifact, ArtifactEntry> dao(std::make_shared<ArtifactTranslator>(),
                                                       store_);
        // Waits for the result directly, so the answer below is a ready future and the engine step
        // completes at once.
        auto read = dao.fetch(daokit::Filter::nameEqualsIgnoringCase(name)).result();
        EXPECT_TRUE(read.ok());
        std::vector<plotwheel::ArtefactWithoutElement> found;
        // A failed read has already marked the test as failed; the empty list only lets the step
        // run on to its end.
        for (const auto& a : byCreation(read ? read.value() : std::vector<Artifact>()))
            found.push_back({a.id, a.name, a.state, a.createDate});
        return async::ready(std::move(found));
    }

private:
    std::shared_ptr<daokit::Store> store_;
};

// Holds the story with the three gates and the parts a ParseOperation needs to be constructed.
class ConditionsTest : public PipelineTest {
protected:
    // Takes one engine step from the start node and returns the id of the line it reaches. The
    // story and the node are the same for each call, so a different result can only come from the
    // provider's answers.
    std::string stepWith(std::shared_ptr<plotwheel::ArtefactProviderDelegate> provider) {
        auto start = story->findWithId("start");
        EXPECT_EQ(start.size(), 1u);
        auto objects = plotwheel::Driver(start.at(0), story, std::move(provider)).next().result();
        // This text equals none of the expected ids, so a step with no line or several fails the
        // comparison with the case's line.
        if (objects.size() != 1) return "not one line";
        return plotwheel::elementOf(objects[0]).id;
    }

    std::shared_ptr<mapvault::Mapvault> story = std::make_shared<mapvault::Mapvault>(gates);
    std::shared_ptr<Divider> divider =
        std::make_shared<Divider>(settings, played, gameplay, strings);
    std::shared_ptr<QueuePusher> queue = std::make_shared<QueuePusher>(services());
};

TEST_F(ConditionsTest, TheRecordsInMemoryAnswerAsTheStoreDoes) {
    // One history of stored artefacts and the line that the gates should then give.
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, bool>> stored; // name and state, oldest first
        int sameMoment = 0; // how many of the newest were stored at the same moment
        std::string line;
    };
    // The newest artefact of a name decides. In "given, then taken back" the key is true at second
    // 0 and false at second 1, so the first gate fails; the other key was never given, so the
    // second fails too and r3 is reached.
    const Case cases[] = {
        {"nothing stored", {}, 0, "r3"},
        {"given, in capitals", {{"KEY", true}}, 0, "r1"},
        {"given, then taken back", {{"key", true}, {"Key", false}}, 0, "r3"},
        {"the other key, in capitals", {{"КЛЮЧ", true}}, 0, "r2"},
        {"taken back, then given again", {{"key", false}, {"kEY", true}}, 0, "r1"},
        {"two at one moment: the first stored decides", {{"key", false}, {"key", true}}, 2, "r3"},
        {"a longer name is another item", {{"keyring", true}}, 0, "r3"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from an empty store, otherwise artefacts of the previous one would
        // still open gates.
        ASSERT_TRUE(wipe());
        std::vector<Artifact> given;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            const auto& [name, state] = c.stored[i];
            // The counter runs on across the cases, so no two artefacts share an id.
            auto a = artefact("A" + std::to_string(++round), name, state);
            // Picks out the newest sameMoment entries: with two stored and a value of 2, both
            // indexes qualify and both are dated 100 seconds after the start. With 0 the entries
            // lie one second apart.
            const bool together = i + c.sameMoment >= c.stored.size() && c.sameMoment > 0;
            a.createDate = start.addSecs(together ? 100 : qint64(i));
            given.push_back(a);
        }
        ASSERT_TRUE(stored(artifacts->save(given)));
        // The parse is built but not executed, so it has gathered nothing and answers from the
        // artefacts service alone.
        auto parse = std::make_shared<ParseOperation>("start", story, queue, divider, services());
        const std::string fromMemory = stepWith(parse);
        // The first check demands that both providers lead to the same branch, the second that it
        // is the expected one; agreement on a wrong branch would pass the first alone.
        EXPECT_EQ(fromMemory, stepWith(std::make_shared<StoreQuestions>(store)));
        EXPECT_EQ(fromMemory, c.line);
    }
}

} // namespace
