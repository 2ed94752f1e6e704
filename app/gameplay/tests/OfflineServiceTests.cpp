/*
 * Pins down how an artefact's name and creation date give a period with an end, which of several
 * artefacts decides the present state, and which names count as numbered. The period and state
 * cases hand over artefacts dated back from the virtual clock. The numbering and early-ending
 * cases go through the store, so they save first and wipe between runs. A last case shows which
 * records the divider lets through.
 */
#include <PipelineTesting.h>

#include <gameplay/Divider.h>
#include <gameplay/OfflineService.h>

#include <StoreTesting.h>

using namespace pipeline_testing;

namespace {

class OfflineServiceTest : public PipelineTest {
protected:
    Artifact at(const std::string& name, int minutesAgo) {
        Artifact a = artefact(name + std::to_string(minutesAgo), name);
        a.createDate = clock->now().addSecs(-60 * minutesAgo);
        return a;
    }
    OfflineService offline{artifacts, nullptr};
};

TEST_F(OfflineServiceTest, PeriodsByNumber) {
    // The suffix must be exactly one of 1 to 5: 3a, -1 and a missing number give no period, nor
    // does a capital O.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"offline.1", 2},   {"offline.2", 10},  {"offline.3", 30}, {"offline.4", 240},
        {"offline.5", 480}, {"offline.0", {}},  {"offline.6", {}}, {"offline.-1", {}},
        {"offline.x", {}},  {"offline.3a", {}}, {"offline", {}},   {"Offline.3", {}},
    };
    for (const auto& [name, minutes] : cases) {
        SCOPED_TRACE(name);
        auto a = at(name, 0);
        auto period = OfflineService::offline(a);
        ASSERT_EQ(period.has_value(), minutes.has_value());
        if (minutes) {
            EXPECT_EQ(a.createDate.secsTo(period->endDate), *minutes * 60);
        }
    }
}

TEST_F(OfflineServiceTest, StateFollowsTheNewestOfflineArtefactOnly) {
    auto state = offline.offlineState({at("offline.3", 29)});
    EXPECT_TRUE(state.isOffline);
    // Begun 30 minutes ago and 30 minutes long, it ends exactly now: the end itself is already
    // outside the period.
    state = offline.offlineState({at("offline.3", 30)});
    EXPECT_FALSE(state.isOffline) << "over at its end";
    EXPECT_EQ(state.endDate, clock->now());
    ASSERT_TRUE(state.artefact.has_value());

    // offline.4 has 230 minutes left, but the newer offline.1 ran out 3 minutes ago, and the state
    // does not fall back to the older one.
    EXPECT_FALSE(offline.offlineState({at("offline.4", 10), at("offline.1", 5)}).isOffline)
        << "the newer, shorter period counts";
    EXPECT_FALSE(offline.offlineState({at("offline.1", 5), at("photo1", 1)}).isOffline);
    EXPECT_TRUE(offline.offlineState({at("offline.4", 5), at("photo1", 1)}).isOffline);
    EXPECT_FALSE(offline.offlineState({at("offline.9", 0)}).isOffline);
    EXPECT_FALSE(offline.offlineState({}).artefact.has_value());
}

TEST_F(OfflineServiceTest, NumberedOfflineAndEndingItEarly) {
    // A number without a period, such as 9, still counts as numbered; 0 does not.
    const std::pair<const char*, bool> cases[] = {
        {"offline.9", true}, {"offline.3", true}, {"offline.x", false}, {"offline.0", false}};
    for (const auto& [name, numbered] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(wipe());
        ASSERT_TRUE(stored(artifacts->save({at(name, 1)})));
        EXPECT_EQ(offline.hasNumberedOffline(), numbered);
    }
    ASSERT_TRUE(wipe());
    EXPECT_FALSE(offline.hasNumberedOffline());

    ASSERT_TRUE(stored(artifacts->save({at("offline.5", 1)})));
    ASSERT_TRUE(offline.offlineState(unseenArtefacts()).isOffline);
    offline.endOffline();
    // Lets the early end take effect before the state is read again; otherwise offline.5 would
    // have 479 minutes to go.
    clock->settle();
    EXPECT_FALSE(offline.offlineState(unseenArtefacts()).isOffline);
}

TEST_F(OfflineServiceTest, DividerDropsEmptyLinesButKeepsTheAutoMarker) {
    Divider divider(settings, played, gameplay, strings);
    // Neither text is looked up in the story table.
    auto divided = divider.divide({message("R1", TellerType::robert, ""),
                                   message("A1", TellerType::answer, "<auto>"),
                                   message("S1", TellerType::system, ""), artefact("X", "lamp")});
    ASSERT_EQ(divided.size(), 2u);
    EXPECT_EQ(std::get<Message>(divided[0]).text, "<auto>");
    EXPECT_TRUE(std::holds_alternative<Artifact>(divided[1]));
}

} // namespace
