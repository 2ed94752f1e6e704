/*
 * Checks how the noise switch is restored from stored artefacts, both by a direct call and through
 * a change of the automatic answer options. The tests set the switch to a known value, trigger the
 * restore, let the clock settle and read the switch.
 */
#include <PipelineTesting.h>

#include <StoreTesting.h>

using namespace pipeline_testing;

namespace {

class GameplayServiceTest : public PipelineTest {
protected:
    // Dates the artefacts one second apart in list order, so the last one given is the newest.
    void store(std::vector<Artifact> given) {
        for (std::size_t i = 0; i < given.size(); ++i)
            given[i].createDate = start.addSecs(static_cast<qint64>(i));
        ASSERT_TRUE(stored(artifacts->save(given)));
    }
};

TEST_F(GameplayServiceTest, RestoreNoiseTakesTheNewestNoiseArtefact) {
    struct Case {
        const char* name;
        std::vector<Artifact> stored;
        bool initially, expected;
    };
    // Each initial value is the opposite of the expected one, so a restore that does nothing fails
    // every case. In the second case photo1 lies between two noise artefacts and must not affect
    // the result.
    const Case cases[] = {
        {"switched on, then off",
         {artefact("1", "noise", true), artefact("2", "noise", false)},
         true,
         false},
        {"switched off, then on",
         {artefact("1", "noise", false), artefact("2", "photo1"), artefact("3", "noise", true)},
         false,
         true},
        {"none stored", {artefact("1", "photo1")}, true, false},
        {"any name holding the word", {artefact("1", "Static Noise 2", true)}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(wipe());
        store(c.stored);
        gameplay->isNoise->setValue(c.initially);
        gameplay->restoreNoise();
        clock->settle();
        EXPECT_EQ(gameplay->isNoise->value(), c.expected);
    }
}

TEST_F(GameplayServiceTest, OnlyAPresentAutoAnswerRestoresNoise) {
    gameplay->isNoise->setValue(true); // nothing stored: a restore would switch it off
    gameplay->autoAnswerOptions->setValue(std::nullopt);
    clock->settle();
    EXPECT_TRUE(gameplay->isNoise->value());

    // The store is still empty, so the switch going off shows that setting a present value did
    // trigger the restore.
    gameplay->autoAnswerOptions->setValue(
        AutoAnswerOptions{message("x", TellerType::answer, "<auto>"), start});
    clock->settle();
    EXPECT_FALSE(gameplay->isNoise->value());
}

} // namespace
