// vesperholm-story fix: what Freeplane changes on saving, put back, and nothing else.
#include "ToolRun.h"

#include <storytool/StoryCheck.h>
#include <storytool/StoryFix.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void. An
// unreadable file marks the test as failed and reading goes on.
std::string readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// A table of fragments goes straight through fixStory, with no file or program run. Each row gives
// the input, the exact bytes expected and the number of changes; rows with 0 expect their input
// back unchanged.
TEST(StoryFix, PutsBackTheColoursOfTheKindsAndNothingElse) {
    const struct {
        const char* given;
        const char* fixed;
        int changes;
    } cases[] = {
        {R"(<node ID="a" TEXT="Yes" COLOR="#ff0303"/>)",
         R"(<node ID="a" TEXT="Yes" COLOR="#FF0303"/>)", 1},
        {R"(<node COLOR="#0000ff" ID="b">)", R"(<node COLOR="#0000FF" ID="b">)", 1},
        {R"(<node COLOR='#Ff0303'>)", R"(<node COLOR='#FF0303'>)", 1},
        // A '>' inside a value does not end the tag.
        {R"(<node TEXT="a > b" COLOR="#ff0303"/>)", R"(<node TEXT="a > b" COLOR="#FF0303"/>)", 1},
        // Already right, no kind, not a node, not a colour attribute: left alone.
        {R"(<node COLOR="#FF0303"/>)", R"(<node COLOR="#FF0303"/>)", 0},
        {R"(<node COLOR="#18898b"/>)", R"(<node COLOR="#18898b"/>)", 0},
        {R"(<arrowlink COLOR="#0000ff"/><edge COLOR="#ff0303"/><nodes COLOR="#ff0303"/>)",
         R"(<arrowlink COLOR="#0000ff"/><edge COLOR="#ff0303"/><nodes COLOR="#ff0303"/>)", 0},
        {R"(<node BACKGROUND_COLOR="#ff0303" TEXT="COLOR=&quot;#ff0303&quot;"/>)",
         R"(<node BACKGROUND_COLOR="#ff0303" TEXT="COLOR=&quot;#ff0303&quot;"/>)", 0},
        {R"(<!-- <node COLOR="#ff0303"/> --><![CDATA[<node COLOR="#0000ff"/>]]>)",
         R"(<!-- <node COLOR="#ff0303"/> --><![CDATA[<node COLOR="#0000ff"/>]]>)", 0},
        {"<node\n  COLOR=\"#0000ff\"\n/>text after", "<node\n  COLOR=\"#0000FF\"\n/>text after", 1},
        {R"(<node COLOR="#ff0303")", R"(<node COLOR="#FF0303")", 1}, // a file cut short
    };
    for (const auto& c : cases) {
        // All rows share the same two checks, so the trace is what shows which input failed.
        SCOPED_TRACE(c.given);
        const auto result = storytool::fixStory(c.given);
        EXPECT_EQ(result.bytes, c.fixed);
        EXPECT_EQ(result.changed(), c.changes);
    }
}

// Gives each test its own copy of the fixture story in a temporary folder, so that fix can rewrite
// it in place without touching the source tree. The folder goes, with any .bak in it, when the
// test object is destroyed.
class FreeplaneSaved : public testing::Test {
protected:
    FreeplaneSaved() {
        story = folder.path() + "/Vesperholm.xml";
        QFile::copy(QStringLiteral(FREEPLANE_FIXTURE "/Vesperholm.xml"), story);
        // QFile::copy carries the permissions over, so a read-only source would give a copy that
        // cannot be written.
        QFile::setPermissions(story, QFile::ReadOwner | QFile::WriteOwner);
    }
    QTemporaryDir folder;
    QString story;
};

// What Freeplane saved does not check; fixed, it checks, keeps the rest as Freeplane wrote it, and
// every ending of the story is reached again.
TEST_F(FreeplaneSaved, FixedItChecksAndWalksToBothEndings) {
    // Read before the fix, as the backup and the fixed story are both compared with it below.
    const std::string saved = readAll(story);
    // Translations are skipped so that the status speaks for the story alone and not for its
    // tables.
    ToolRun before = runTool({"check", story, "--skip", "translations", "--json"});
    EXPECT_EQ(before.exitCode, 1);
    EXPECT_TRUE(before.output.contains("colour-case"));

    ToolRun fix = runTool({"fix", story});
    EXPECT_EQ(fix.exitCode, 0) << fix.output.toStdString();
    EXPECT_TRUE(fix.output.contains(
        "5 node colours fixed (3 × #0000ff -> #0000FF, 2 × #ff0303 -> #FF0303)"))
        << fix.output.toStdString();
    EXPECT_EQ(readAll(story + ".bak"), saved) << "the file as it was is kept";
    const std::string fixed = readAll(story);
    // The fix swaps letters and adds none; equal length is what makes the comparison position by
    // position meaningful.
    EXPECT_EQ(fixed.size(), saved.size());
    std::size_t differences = 0;
    for (std::size_t i = 0; i < fixed.size(); ++i)
        differences += fixed[i] != saved[i];
    // #0000ff and #ff0303 each change in two letters, so 3 × 2 + 2 × 2 = 10. A higher count would
    // mean that something besides the colours was touched.
    EXPECT_EQ(differences, 10u) << "two letters in each of five colours";

    ToolRun check = runTool({"check", story, "--skip", "translations", "--json"});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_EQ(check.json.value("summary").toObject().value("errors").toInt(), 0);
    EXPECT_EQ(check.json.value("summary").toObject().value("warnings").toInt(), 0);
    // Takes every choice instead of random ones, so reaching both endings does not hang on a seed.
    ToolRun walk = runTool({"walk", story, "--every-branch", "--json"});
    EXPECT_EQ(walk.exitCode, 0) << walk.output.toStdString();
    EXPECT_TRUE(walk.output.contains("\"LH10\"") && walk.output.contains("\"LH13\""))
        << walk.output.toStdString();
    // An empty result means the story is accepted.
    EXPECT_FALSE(storytool::refusalToPlay(fixed, "Vesperholm.xml"));

    // Once more: nothing left to fix, nothing written.
    ToolRun again = runTool({"fix", story});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.output.endsWith(": nothing to fix\n")) << again.output.toStdString();
    EXPECT_EQ(readAll(story), fixed);
    // The backup must still hold the first bytes: a second run that copied the fixed file over it
    // would lose the original.
    EXPECT_EQ(readAll(story + ".bak"), saved);
}

TEST_F(FreeplaneSaved, ADryRunSaysWhatWouldChangeAndWritesNothing) {
    const std::string saved = readAll(story);
    ToolRun run = runTool({"fix", story, "--dry-run", "--json"});
    EXPECT_EQ(run.exitCode, 0);
    // Counts what would change, hence 5 although nothing is written.
    EXPECT_EQ(run.json.value("fixed").toInt(), 5);
    EXPECT_FALSE(run.json.value("written").toBool());
    EXPECT_EQ(readAll(story), saved);
    EXPECT_FALSE(QFile::exists(story + ".bak"));
}

// The game's words when it refuses the file as saved: the first findings, the fix command.
TEST_F(FreeplaneSaved, TheRefusalNamesTheFirstFindingsAndTheFix) {
    // The 3 limits how many findings the message quotes.
    auto refusal = storytool::refusalToPlay(readAll(story), "Vesperholm.xml", 3);
    // ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->starts_with("the story file Vesperholm.xml does not check: ")) << *refusal;
    // The search starts at the word after the total, so the number of errors is left open while
    // the limit and the first finding are pinned.
    EXPECT_TRUE(refusal->find(" errors, the first 3:\nerror   LH02 \"Yes, I'm here.\" line ") !=
                std::string::npos)
        << *refusal;
    // Pins the layout: a finding more or less than the limit would change the number of line
    // breaks.
    EXPECT_EQ(std::count(refusal->begin(), refusal->end(), '\n'), 8) << *refusal;
    EXPECT_TRUE(refusal->find("vesperholm-story fix Vesperholm.xml") != std::string::npos)
        << *refusal;
    EXPECT_TRUE(refusal->find("--play-broken") != std::string::npos) << *refusal;
}

} // namespace
