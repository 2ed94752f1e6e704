// The pipeline alone, without a screen, over a small fixture story in virtual time. What the chat
// shows of whole plays over it is in transcripts/.

#include <ChatFakes.h>
#include <PipelineTesting.h>
#include <ProgramRun.h>
#include <StoreTesting.h>

#include <gameplay/Coordinator.h>
#include <gameplay/Divider.h>
#include <gameplay/NodeParserHelperOld.h>
#include <gameplay/NotificationService.h>
#include <gameplay/OfflineService.h>
#include <gameplay/ParseOperation.h>
#include <gameplay/QueuePusher.h>
#include <mapvault/Mapvault.h>
#include <notifications/NotificationCenter.h>
#include <records/VisitIds.h>

#include <QDir>
#include <QTemporaryDir>

#include <FaultyDisk.h>

#include <atomic>
#include <set>

using namespace pipeline_testing;
using namespace test_support;

namespace {

const QString fixtureFolder = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE);

// The program over the fixture story, with the settings of the test's roots.
ProgramParts fixtureParts(const TemporaryRoots& roots) {
    ProgramParts parts;
    parts.roots = roots.roots();
    parts.resourcesRoot = fixtureFolder;
    parts.story = storyFrom(fixtureFolder + "/Vesperholm.xml");
    return parts;
}

// The same over a data folder of its own, whose records nothing has opened yet.
ProgramParts fixturePartsIn(const TemporaryRoots& roots, const QString& dataFolder) {
    auto parts = fixtureParts(roots);
    parts.roots = parts.roots.overriddenBy({dataFolder, roots.keychainFolder(), {}});
    return parts;
}

class StoryPipelineTest : public PipelineTest {
protected:
    // Every stored record's id, oldest first; messages before artefacts of the same moment.
    std::vector<std::string> storedIds() const {
        std::vector<std::pair<QDateTime, std::string>> all;
        for (const auto& m : storedMessages())
            all.push_back({m.createDate, m.id});
        for (const auto& a : storedArtefacts())
            all.push_back({a.createDate, a.id + ":" + a.name});
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> ids;
        for (auto& [date, id] : all)
            ids.push_back(id);
        return ids;
    }
    std::vector<std::string> storedMessageIds() const {
        std::vector<std::string> ids;
        for (const auto& m : storedMessages())
            ids.push_back(m.id);
        return ids;
    }

    Message storedAnswer(const std::string& id) const {
        for (const auto& m : storedMessages())
            if (m.id == id) return m;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the test goes on with an empty message.
        ADD_FAILURE() << "no stored answer " << id;
        return {};
    }

    // The fixture story from its start to its first choice (Light it / Leave it).
    void toTheFirstChoice(ServiceLocator& services) {
        services.nodeParser->parseFrom("start", {});
        clock->advance(std::chrono::minutes(2));
    }

    // One counter serves every callback of a test, so expected numbers add up over calls: a parse
    // and a continuation that both finish give 2. The callbacks capture the fixture and must not
    // outlive it.
    std::atomic<int> completions{0};
    std::function<void()> countCompletion() {
        return [this] { completions.fetch_add(1); };
    }
};

using Ids = std::vector<std::string>;

TEST_F(StoryPipelineTest, PlaysFromStartThroughAChoiceToAnEnding) {
    ProgramRun run(*clock, fixtureParts(roots));
    auto& services = *run.locator;
    services.nodeParser->parseFrom("start", countCompletion());
    clock->advance(std::chrono::minutes(2));
    // The artefact comes before the lines after it; the condition behind it saw it although it
    // was not stored yet, and the gate that needs it missing stayed shut.
    EXPECT_EQ(storedIds(),
              (Ids{"FX01", "FX02", "FX03", "FX03_2", "FX04:lamp", "FX06", "FX07", "FX08"}));
    EXPECT_EQ(completions.load(), 1);
    auto lines = storedMessages();
    EXPECT_EQ(lines[2].text, "I can hear something.");
    EXPECT_EQ(lines[3].text, "It sounds like a generator.");
    EXPECT_EQ(lines[3].elementId, "FX03");

    services.coordinator->continueAfter(storedAnswer("FX07"), countCompletion());
    clock->advance(std::chrono::minutes(2));
    EXPECT_EQ(storedIds(),
              (Ids{"FX01", "FX02", "FX03", "FX03_2", "FX04:lamp", "FX06", "FX09", "FX11:theend.1"}))
        << "the offered answers are gone, the ending follows";
    EXPECT_EQ(completions.load(), 2);
    EXPECT_EQ(services.nodeParser->queue.operationCount(), 0u);
}

// A first launch begins the story and then starts the chat, whose start resumes: the step in
// progress owns its plan, and nothing of it is delivered twice.
TEST_F(StoryPipelineTest, AResumeDuringThisRunsStepLeavesItsPlanToIt) {
    ProgramRun run(*clock, fixtureParts(roots));
    auto& services = *run.locator;
    services.gameplay->restart();
    clock->settle(); // the plan of the first step is written; its lines wait for their delays
    services.nodeParser->resume(countCompletion());
    const Ids firstStep{"FX01", "FX02", "FX03", "FX03_2", "FX04:lamp", "FX06", "FX07", "FX08"};
    while (storedIds() != firstStep)
        ASSERT_TRUE(clock->runNext());
    const auto delivered = storedMessages();
    clock->advance(std::chrono::minutes(2));
    EXPECT_EQ(storedMessages(), delivered) << "the step was delivered again";
    EXPECT_EQ(completions.load(), 1);
}

TEST_F(StoryPipelineTest, ResumeDeliversACutShortStepAgainUnderTheSameIds) {
    {
        ProgramRun run(*clock, fixtureParts(roots));
        run.locator->nodeParser->parseFrom("start", {});
        // Until the first line of the two-line message is there, not the second.
        while (storedMessageIds() != Ids{"FX01", "FX02", "FX03"})
            ASSERT_TRUE(clock->runNext());
    } // the program stops here

    ProgramRun again(*clock, fixtureParts(roots));
    again.locator->nodeParser->resume(countCompletion());
    clock->advance(std::chrono::minutes(2));
    EXPECT_EQ(storedMessageIds(), (Ids{"FX01", "FX02", "FX03", "FX03_2", "FX06", "FX07", "FX08"}));
    EXPECT_EQ(completions.load(), 1);
}

TEST_F(StoryPipelineTest, AStopAfterAFinishedMessageDoublesNothing) {
    settings->setUserFastMode(true);
    {
        ProgramRun run(*clock, fixtureParts(roots));
        run.locator->nodeParser->parseFrom("start", {});
        while (storedMessageIds() != Ids{"FX01", "FX02", "FX03", "FX03_2"})
            ASSERT_TRUE(clock->runNext());
        // As the chat marks what it showed: the played lines count as known from now on.
        ASSERT_TRUE(stored(played->save({{"FX01"}, {"FX02"}, {"FX03"}, {"FX03_2"}})));
    } // a plain quit or a kill

    ProgramRun again(*clock, fixtureParts(roots));
    again.locator->nodeParser->resume(countCompletion());
    clock->advance(std::chrono::minutes(2));
    EXPECT_EQ(storedMessageIds(), (Ids{"FX01", "FX02", "FX03", "FX03_2", "FX06", "FX07", "FX08"}));
    EXPECT_EQ(storedMessages()[2].text, "I can hear something.")
        << "not replaced by a replay of the whole";
    EXPECT_EQ(completions.load(), 1);
}

// The player's answer, the offered answers' deletion and the plan of what follows are one write:
// a stop right after it goes on from there.
TEST_F(StoryPipelineTest, AStopRightAfterTheAnswerGoesOnAfterIt) {
    {
        ProgramRun run(*clock, fixtureParts(roots));
        auto& services = *run.locator;
        toTheFirstChoice(services);
        Message mine = storedAnswer("FX07");
        mine.setType(TellerType::me);
        mine.haveSeen = true;
        bool stored = false;
        services.coordinator->answer(mine, [&stored] { stored = true; });
        while (!stored)
            ASSERT_TRUE(clock->runNext());
        EXPECT_EQ(storedAnswer("FX07").type(), TellerType::me);
        const auto ids = storedIds();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "FX08"), 0)
            << "the offered answers went in the same write";
    } // the program stops before anything of the next step is delivered
    ProgramRun again(*clock, fixtureParts(roots));
    again.locator->nodeParser->resume(countCompletion());
    clock->advance(std::chrono::minutes(2));
    EXPECT_EQ(storedIds(), (Ids{"FX01", "FX02", "FX03", "FX03_2", "FX04:lamp", "FX06", "FX07",
                                "FX09", "FX11:theend.1"}));
    EXPECT_EQ(completions.load(), 1);
}

// A plan of an earlier version still holds the deletions and the line its step began with.
TEST_F(StoryPipelineTest, AStepAnEarlierVersionCutShortIsFinished) {
    Message mine;
    {
        ProgramRun run(*clock, fixtureParts(roots));
        auto& services = *run.locator;
        toTheFirstChoice(services);
        // How it left a chosen answer cut short before the story went on.
        mine = storedAnswer("FX07");
        mine.setType(TellerType::me);
        mine.haveSeen = true;
        RecordChanges earlier;
        earlier.plan = DeliveryPlan();
        earlier.plan->deleteAnswers = true;
        earlier.plan->ownLine = mine;
        earlier.plan->continueFrom = "FX07";
        earlier.deleteAnswers = true;
        ASSERT_TRUE(stored(services.records->write(earlier)));
    }
    ProgramRun again(*clock, fixtureParts(roots));
    again.locator->nodeParser->resume(countCompletion());
    clock->advance(std::chrono::minutes(2));
    EXPECT_EQ(storedIds(), (Ids{"FX01", "FX02", "FX03", "FX03_2", "FX04:lamp", "FX06", "FX07",
                                "FX09", "FX11:theend.1"}));
    EXPECT_EQ(storedAnswer("FX07").type(), TellerType::me) << "the options are not offered again";
    EXPECT_EQ(completions.load(), 1);
}

TEST_F(StoryPipelineTest, AStoryThatNeverAsksIsDeliveredInPieces) {
    // Two lines that lead to each other for ever: the author's loop plays on, a piece at a time.
    const std::string loop = R"(<map version="1.0.1"><node ID="central" TEXT="Loop">
        <node ID="start" TEXT="Start"><node ID="L1" TEXT="Round and round."><node ID="L2" TEXT="And again.">
        <arrowlink DESTINATION="L1"/></node></node></node></node></map>)";
    auto parts = fixtureParts(roots);
    parts.story = std::make_shared<mapvault::Mapvault>(loop);
    parts.audio = audio;
    ProgramRun run(*clock, parts);
    auto& locator = run.locator;
    locator->nodeParser->parseFrom("start", {});
    std::size_t largestPlan = 0;
    for (int minute = 0; minute < 8; ++minute) {
        clock->advance(std::chrono::minutes(1));
        if (auto plan = locator->records->plan())
            largestPlan = std::max(largestPlan, plan->plan.records.size());
    }
    auto lines = storedMessages();
    EXPECT_GT(lines.size(), std::size_t(3 * ParseOperation::maxStepsPerPiece));
    EXPECT_LE(largestPlan, std::size_t(ParseOperation::maxStepsPerPiece));
    std::set<std::string> ids;
    for (const auto& m : lines)
        ids.insert(m.id);
    EXPECT_EQ(ids.size(), lines.size()) << "every showing of a line is a record of its own";
    EXPECT_EQ(lines[2].id, "L1~2");
}

TEST(VisitIds, ALineShownAgainGetsAnIdOfItsOwn) {
    auto line = [](const std::string& id) {
        Message m;
        m.id = id;
        m.elementId = lineIdOf(id);
        return m;
    };
    std::vector<Noda> piece{line("A"), line("A_1"), line("C"),
                            Artifact{"A", "A", "key", true, false, QDateTime()}, line("A")};
    assignVisitIds(piece, {line("A"), line("B"), line("A~2")});
    std::vector<std::string> ids;
    for (const auto& r : piece)
        ids.push_back(idOf(r));
    EXPECT_EQ(ids, (Ids{"A~3", "A_1", "C", "A", "A~4"})) << "artefacts keep theirs";

    const std::pair<std::string, std::string> lineIds[] = {
        {"A~3", "A"}, {"A_1~2", "A_1"}, {"A", "A"},
        {"A~", "A~"}, {"A~x", "A~x"},   {"VH~0012~2", "VH~0012"}};
    for (const auto& [id, expected] : lineIds)
        EXPECT_EQ(lineIdOf(id), expected) << id;
}

// A store written before delivery plans existed.
TEST_F(StoryPipelineTest, ResumeWithoutAPlanStartsFromTheSecondToLastNode) {
    struct Case {
        const char* name;
        Ids storedElements;
        std::string firstDelivered;
    };
    const Case cases[] = {
        {"four nodes", {"FX01", "FX02", "FX03", "FX06"}, "FX04:lamp"},
        {"two nodes", {"FX01", "FX02"}, "FX02"},
        {"split lines count once", {"FX01", "FX01", "FX02"}, "FX02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder; // a store of its own: it has no plan
        ProgramRun run(*clock, fixturePartsIn(roots, folder.path()));
        std::vector<Message> old;
        for (std::size_t i = 0; i < c.storedElements.size(); ++i) {
            auto m = message("old" + std::to_string(i), TellerType::robert, "x");
            m.elementId = c.storedElements[i];
            m.createDate = clock->now().addSecs(-100 + static_cast<int>(i));
            old.push_back(m);
        }
        ASSERT_TRUE(stored(run.locator->messagesService->save(old)));
        run.locator->nodeParser->resume({});
        clock->advance(std::chrono::minutes(2));
        std::vector<std::pair<QDateTime, std::string>> all;
        for (const auto& m : run.locator->records->messages())
            all.push_back({m.createDate, m.id});
        for (const auto& a : run.locator->records->artefacts())
            all.push_back({a.createDate, a.id + ":" + a.name});
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        ASSERT_GT(all.size(), old.size());
        EXPECT_EQ(all[old.size()].second, c.firstDelivered);
    }
}

TEST_F(StoryPipelineTest, RestartWipesThePlaythroughButKeepsWhatOutlivesIt) {
    ProgramRun run(*clock, fixtureParts(roots));
    auto& services = *run.locator;
    toTheFirstChoice(services);
    ASSERT_TRUE(stored(played->save({{"FX01"}})));
    services.defaultsSettings->setFiles({"notebook1"});
    services.defaultsSettings->setEndings({"1"});
    services.gameplay->isNoise->setValue(true);
    services.gameplay->isHasNewArtifact->setValue(true);

    bool restarted = false;
    services.gameplay->restart([&] { restarted = true; });
    clock->settle();
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(storedMessages().empty());
    EXPECT_TRUE(storedArtefacts().empty());
    EXPECT_TRUE(services.defaultsSettings->files().isEmpty());
    EXPECT_EQ(services.defaultsSettings->endings(), QStringList{"1"});
    EXPECT_TRUE(played->wasPlayed("FX01"));
    EXPECT_FALSE(services.gameplay->isNoise->value());
    EXPECT_FALSE(services.gameplay->isHasNewArtifact->value());

    clock->advance(std::chrono::minutes(2));
    EXPECT_EQ(storedMessageIds().front(), "FX01") << "the story is delivered again from its start";
}

TEST_F(StoryPipelineTest, ParseThatFindsNothingFinishesAtOnce) {
    ProgramRun run(*clock, fixtureParts(roots));
    run.locator->nodeParser->parseFrom("FX17", countCompletion()); // a leaf
    run.locator->nodeParser->parseFrom("nosuchnode", countCompletion());
    clock->settle();
    EXPECT_EQ(completions.load(), 2);
    EXPECT_EQ(run.locator->nodeParser->queue.operationCount(), 0u);
}

// A step whose write cannot be made yet (the disk is full) waits with everything after it, and
// goes on by itself, in order, once the disk has room again: nothing is lost, nothing doubled.
TEST_F(StoryPipelineTest, AStepWaitsOutAFullDiskAndGoesOnByItself) {
    QTemporaryDir folder;
    FaultyDisk disk; // under the store's connections from the start
    ProgramRun run(*clock, fixturePartsIn(roots, folder.path()));
    auto& services = *run.locator;
    toTheFirstChoice(services);
    const auto before = services.records->messages();
    Message chosen;
    for (const auto& m : before)
        if (m.id == "FX07") chosen = m;
    ASSERT_EQ(chosen.id, "FX07");
    chosen.setType(TellerType::me);
    chosen.haveSeen = true;

    disk.set(FaultyDisk::Fault::full);
    bool stored = false;
    services.coordinator->answer(chosen, [&stored] { stored = true; });
    clock->advance(std::chrono::minutes(5));
    EXPECT_FALSE(stored) << "the answer's write waits";
    EXPECT_EQ(services.records->messages(), before) << "nothing of the step is half there";

    disk.set(FaultyDisk::Fault::none);
    clock->advance(std::chrono::minutes(2));
    EXPECT_TRUE(stored);
    std::vector<std::string> ids;
    for (const auto& m : byCreation(services.records->messages()))
        ids.push_back(m.id);
    EXPECT_EQ(ids, (Ids{"FX01", "FX02", "FX03", "FX03_2", "FX06", "FX07", "FX09"}));
    EXPECT_EQ(services.nodeParser->queue.operationCount(), 0u);
}

TEST_F(StoryPipelineTest, OfflineArtefactKeepsRobertAwayForItsPeriod) {
    ProgramRun run(*clock, fixtureParts(roots));
    auto& services = *run.locator;
    toTheFirstChoice(services);
    services.coordinator->continueAfter(storedAnswer("FX08"), {});
    clock->settle();
    auto offline = services.offlineService->offlineState(unseenArtefacts());
    ASSERT_TRUE(offline.isOffline);
    ASSERT_TRUE(offline.artefact.has_value());
    EXPECT_EQ(offline.artefact->name, "offline.3");
    EXPECT_EQ(offline.artefact->createDate.msecsTo(offline.endDate), 30 * 60 * 1000);

    // The end of the period is exclusive: one millisecond before it Robert is still away, at the
    // exact moment he is back.
    clock->advanceTo(offline.endDate.addMSecs(-1));
    EXPECT_TRUE(services.offlineService->offlineState(unseenArtefacts()).isOffline);
    clock->advanceTo(offline.endDate);
    EXPECT_FALSE(services.offlineService->offlineState(unseenArtefacts()).isOffline);
}

TEST_F(StoryPipelineTest, RemindersReplaceEachOtherAndMeetRobertsReturn) {
    ProgramRun run(*clock, fixtureParts(roots));
    auto& services = *run.locator;
    auto center = std::make_shared<notifications::NotificationCenter>(
        roots.dataFolder(), std::make_shared<NoNotificationPresenter>(),
        notifications::fixedAnswer(true));
    NotificationService notifications(services.offlineService, center, nullptr, services.strings,
                                      services.tracker);
    auto pending = [&] {
        std::vector<notifications::NotificationRequest> requests;
        bool arrived = false;
        center->pendingRequests([&](auto list) {
            requests = std::move(list);
            arrived = true;
        });
        clock->settle();
        EXPECT_TRUE(arrived);
        return requests;
    };

    notifications.scheduleReminders();
    notifications.scheduleReminders();
    EXPECT_EQ(pending().size(), 16u) << "14 reminders, then one and four hours";

    Artifact away = artefact("away", "offline.4");
    away.createDate = clock->now();
    ASSERT_TRUE(stored(artifacts->save({away})));
    notifications.scheduleReminders();
    auto requests = pending();
    ASSERT_EQ(requests.size(), 15u);
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& r) {
        return r.trigger.interval == std::chrono::hours(4);
    })) << "one when Robert is back";
    for (const auto& r : requests) {
        EXPECT_FALSE(r.content.title.isEmpty());
        EXPECT_TRUE(r.content.body.startsWith("notification")) << "keys show as themselves here";
    }
}

} // namespace
