// The walk on a story whose graph is known: its endings, its dead end, and the time each path
// takes by the game's own delivery rules (timed on the node texts: the story has no tables).
#include "ToolRun.h"

#include <storytool/StoryWalk.h>

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

QStringList walk(QStringList extra) {
    return QStringList{"walk", fixture("walk.xml"), "--json", "--strings", fixture("no-tables")} +
           extra;
}

QStringList keysOf(const QJsonObject& object) {
    return object.keys();
}

QStringList deadEndIds(const ToolRun& run) {
    QStringList ids;
    for (const auto& d : run.json.value("deadEnds").toArray())
        ids << d.toObject().value("id").toString();
    return ids;
}

TEST(Walk, EveryBranchFindsExactlyTheEndingsAndDeadEnds) {
    ToolRun run = runTool(walk({"--every-branch"}));

    EXPECT_EQ(run.exitCode, 1); // the dead end is an error
    EXPECT_TRUE(run.json.value("complete").toBool());
    EXPECT_EQ(run.json.value("playthroughs").toInt(), 4);
    auto endings = run.json.value("endings").toObject();
    EXPECT_EQ(keysOf(endings), QStringList({"3", "7"}));
    EXPECT_EQ(endings.value("3").toObject().value("count").toInt(), 2);
    EXPECT_EQ(endings.value("7").toObject().value("count").toInt(), 1);
    EXPECT_EQ(endings.value("3").toObject().value("share").toDouble(), 0.5);
    EXPECT_EQ(endings.value("7").toObject().value("share").toDouble(), 0.25);
    EXPECT_EQ(deadEndIds(run), QStringList{"r3"});
    EXPECT_EQ(run.json.value("nodes").toObject().value("notDelivered").toArray().size(), 0);
}

TEST(Walk, SummaryGivesEachEndingItsShareOfThePlaythroughs) {
    ToolRun run =
        runTool({"walk", fixture("walk.xml"), "--strings", fixture("no-tables"), "--every-branch"});

    EXPECT_TRUE(run.output.contains("ending 3 (e3): 2 playthroughs (50.0%); shortest"))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("ending 7 (e7): 1 playthrough (25.0%); shortest"))
        << run.output.toStdString();
}

TEST(Walk, PathsTakeTheTimeOfRealPlay) {
    auto endings = runTool(walk({"--every-branch"})).json.value("endings").toObject();
    auto three = endings.value("3").toObject();
    auto seven = endings.value("7").toObject();

    // "Hello" typed in 0.625 s, the answers read in the 6 s minimum, "Ok." typed in the 0.4 s
    // minimum.
    auto shortest = three.value("shortest").toObject();
    EXPECT_EQ(shortest.value("answers").toArray(), QJsonArray({"a1"}));
    EXPECT_NEAR(shortest.value("storySeconds").toDouble(), 0.625 + 6.0 + 0.4, 1e-6);
    // Letting the auto-answer fire: a system line (1 s + 1 s), noise (3 s + 3 s), the reading
    // window of the two plain answers (6 s), then "Too late." (1.125 s).
    auto longest = three.value("longest").toObject();
    EXPECT_EQ(longest.value("answers").toArray(), QJsonArray({"a2", "a5"}));
    EXPECT_NEAR(longest.value("storySeconds").toDouble(), 0.625 + 6.0 + 2.0 + 6.0 + 6.0 + 1.125,
                1e-6);
    // Thirty minutes offline are counted apart from the story time.
    auto offline = seven.value("shortest").toObject();
    EXPECT_NEAR(offline.value("storySeconds").toDouble(), 0.625 + 6.0 + 2.0 + 6.0 + 6.0, 1e-6);
    EXPECT_EQ(offline.value("offlineSeconds").toDouble(), 1800.0);
}

TEST(Walk, TellsTheMedianStoryTimeOfThePlaythroughsToAnEnding) {
    auto time = runTool(walk({"--every-branch"})).json.value("storyTime").toObject();

    // Three playthroughs end: 7.025 s and 22.75 s to ending 3, 20.625 s to ending 7 (offline
    // apart); the dead end does not count.
    EXPECT_EQ(time.value("playthroughs").toInt(), 3);
    EXPECT_NEAR(time.value("median").toDouble(), 0.625 + 6.0 + 2.0 + 6.0 + 6.0, 1e-6);
    EXPECT_NEAR(time.value("lowerQuartile").toDouble(), 0.625 + 6.0 + 0.4, 1e-6);
    EXPECT_NEAR(time.value("upperQuartile").toDouble(), 0.625 + 6.0 + 2.0 + 6.0 + 6.0 + 1.125,
                1e-6);
}

TEST(Walk, AHiddenLineIsAPauseThatNeedsNoTranslation) {
    ToolRun run = runTool({"walk", fixture("walk-hidden.xml"), "--json", "--strings",
                           fixture("no-tables"), "--every-branch"});
    auto shortest = run.json.value("endings").toObject().value("1").toObject().value("shortest");

    // "Hello" typed in 0.625 s, then the hidden line: a second before it and a second after.
    EXPECT_NEAR(shortest.toObject().value("storySeconds").toDouble(), 0.625 + 2.0, 1e-6);
    EXPECT_EQ(shortest.toObject().value("lines").toInt(), 1);
    EXPECT_EQ(run.json.value("untimedLines").toInt(), 1); // "Hello" only
    EXPECT_EQ(run.json.value("nodes").toObject().value("notDelivered").toArray().size(), 0);
}

TEST(Walk, RandomPlaythroughsAreRepeatableAndMeetTheSameGraph) {
    ToolRun first = runTool(walk({"--runs", "60", "--seed", "7"}));
    ToolRun again = runTool(walk({"--runs", "60", "--seed", "7"}));

    EXPECT_EQ(first.json, again.json);
    EXPECT_EQ(first.json.value("playthroughs").toInt(), 60);
    EXPECT_EQ(keysOf(first.json.value("endings").toObject()), QStringList({"3", "7"}));
    EXPECT_EQ(deadEndIds(first), QStringList{"r3"});
}

TEST(Walk, CountsInHowManyPlaythroughsEachNodeWasDelivered) {
    auto visits = runTool(walk({"--every-branch"})).json.value("visits").toObject();

    // Four playthroughs: "Left"; "Right" then "On", "Off" or letting the auto-answer fire.
    // Offered answers count as delivered; the start and central nodes never are.
    const std::map<QString, int> expected{{"central", 0}, {"start", 0}, {"r1", 4}, {"a1", 4},
                                          {"a2", 4},      {"r2", 1},    {"e3", 2}, {"s1", 3},
                                          {"n1", 3},      {"a3", 3},    {"a4", 3}, {"a5", 3},
                                          {"o1", 1},      {"e7", 1},    {"r3", 1}, {"r4", 1}};
    EXPECT_EQ(visits.size(), qsizetype(expected.size()));
    for (const auto& [id, count] : expected)
        EXPECT_EQ(visits.value(id).toInt(-1), count) << id.toStdString();
}

TEST(Walk, EveryBranchSaysWhenItStoppedAtTheLimit) {
    ToolRun run = runTool(walk({"--every-branch", "--limit", "2"}));
    ToolRun text = runTool({"walk", fixture("walk.xml"), "--strings", fixture("no-tables"),
                            "--every-branch", "--limit", "2"});

    EXPECT_FALSE(run.json.value("complete").toBool());
    EXPECT_EQ(run.json.value("playthroughs").toInt(), 2);
    EXPECT_TRUE(text.output.contains("2 playthroughs (every branch, stopped at the limit)"))
        << text.output.toStdString();
}

std::string bytesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// Everything a walk reports, findings included, as text that shows where two differ.
std::string everything(const std::string& bytes, const storytool::WalkOptions& options) {
    auto result = storytool::walkStory(bytes, "story.xml", options);
    QJsonObject all = result.toJson(options);
    all.insert("report", storytool::reportJson(result.report));
    all.insert("summary", QString::fromStdString(result.summary(options)));
    return QJsonDocument(all).toJson().toStdString();
}

// The default walk replays engine steps on every core; the plain one takes each step through the
// engine, one playthrough after another. Both must tell the same story.
TEST(Walk, TheFastWalkReportsExactlyWhatThePlainOneDoes) {
    struct Case {
        const char* story;
        const char* strings; // story tables
        unsigned seed;
        int maxChoices;
    };
    const Case cases[] = {
        {"walk.xml", "no-tables", 1, 500},
        {"walk-hidden.xml", "no-tables", 1, 500},
        // Flags decide what the hall offers; names differ in case; two nodes share their content.
        {"walk-flags.xml", "no-tables", 1, 500},
        {"walk-flags.xml", "no-tables", 9, 4}, // cut off
        {"check/clean.xml", "check/clean.strings", 3, 500},
        {"check/condition-loop.xml", "no-tables", 1, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        storytool::WalkOptions options;
        options.runs = 200;
        options.seed = c.seed;
        options.maxChoices = c.maxChoices;
        options.stringsDir = fixture(c.strings).toStdString();
        const std::string bytes = bytesOf(fixture(c.story));
        storytool::WalkOptions plain = options;
        plain.plain = true;

        std::string fast = everything(bytes, options);
        EXPECT_EQ(fast, everything(bytes, plain));
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(fast))["playthroughs"], 200);
    }
}

TEST(Walk, EveryBranchFollowsEveryStateOfTheFlags) {
    ToolRun run = runTool({"walk", fixture("walk-flags.xml"), "--json", "--strings",
                           fixture("no-tables"), "--every-branch"});

    // Every way through the hall until a state of the flags comes round again.
    EXPECT_TRUE(run.json.value("complete").toBool());
    EXPECT_EQ(run.json.value("playthroughs").toInt(), 32);
    EXPECT_EQ(run.json.value("loops").toInt(), 27);
    auto endings = run.json.value("endings").toObject();
    EXPECT_EQ(endings.value("1").toObject().value("count").toInt(), 4); // the lamp off
    EXPECT_EQ(endings.value("2").toObject().value("count").toInt(), 6); // the lamp on
    EXPECT_EQ(deadEndIds(run), QStringList{"r_sit"});
    auto visits = run.json.value("visits").toObject();
    EXPECT_EQ(visits.value("r_sit").toInt(), 22);
    EXPECT_EQ(visits.value("hub").toInt(), 32);
}

} // namespace
