// The story tables through a translation round: extract adds placeholders, a translator works,
// the author changes and removes lines, and ledger tells each state apart.
#include "ToolRun.h"

#include <storytool/StoryLedger.h>
#include <storytool/StoryTables.h>

#include <utilities/StringTable.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace storytool;

// Plays tool, translator and author in turn on tables in a temporary directory. options and path
// point storytool and the test at the same files, translate edits a table as a translator would,
// and counts and shown read back the outcome. extract has to write a table before translate can
// find a message in it. Story edits are made on a copy, so the original text stays at hand for a
// node's return. The last test drives the command line instead.
std::string readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// GoogleTest builds a new object for each test, so each starts with an empty directory and an
// unedited story.
class Tables : public testing::Test {
protected:
    QTemporaryDir dir;
    std::string story = readFile(fixture("check/clean.xml"));

    TableOptions options(std::vector<std::string> languages = {"en", "ru"}) {
        TableOptions o;
        o.stringsDir = dir.path().toStdString();
        o.languages = std::move(languages);
        return o;
    }
    QString path(const char* language) {
        return storyTablePath(dir.path().toStdString(), language);
    }
    // The index counts the languages in the result: after options({"ru"}), 0 is Russian. The map
    // is returned by value, so tests can use [] on it and read 0 for a state that did not occur.
    std::map<std::string, int> counts(const TableResult& result, std::size_t language = 0) {
        return result.languages.at(language).counts;
    }
    // What a translator does in Linguist: writes the line and marks it finished.
    void translate(const char* language, const std::string& id, const std::string& text) {
        std::string problem;
        auto file = TsFile::read(path(language), &problem);
        ASSERT_TRUE(file) << problem;
        auto& message = file->at(file->keys(true).at(id));
        message.translation = text;
        // In a .ts file a finished message has no type attribute, so clearing it is what marks the
        // line as done.
        message.translationType.clear();
        message.others.push_back({"translatorcomment", {}, "checked with the author"});
        // A failed ASSERT leaves translate but not the calling test, which carries on with the old
        // table.
        ASSERT_TRUE(file->write(path(language), &problem)) << problem;
    }
    QString shown(const char* language, const char* id) {
        return vesperholm::StringTable::read(path(language)).text(id);
    }
};

TEST_F(Tables, ExtractAddsPlaceholdersThatShowTheNodeText) {
    auto result = extract(story, "clean.xml", options());

    EXPECT_EQ(counts(result, 0), (std::map<std::string, int>{{"added", 8}}));
    EXPECT_EQ(counts(result, 1), (std::map<std::string, int>{{"added", 8}}));
    EXPECT_EQ(shown("ru", "r1"), "Hello? Is anyone there?");
    auto ledgerNow = ledger(story, "clean.xml", options({"ru"}));
    EXPECT_EQ(counts(ledgerNow), (std::map<std::string, int>{{"untranslated", 8}}));
    EXPECT_FALSE(ledgerNow.report.hasErrors());
    // Nothing left to do: a second run changes nothing.
    auto again = extract(story, "clean.xml", options());
    EXPECT_TRUE(again.report.findings.empty());
    EXPECT_FALSE(again.languages[0].written);
}

TEST_F(Tables, AChangedNodeIsFlaggedUntilTheTranslatorHasReviewedIt) {
    extract(story, "clean.xml", options({"ru"}));
    translate("ru", "r1", "Алло? Здесь кто-нибудь есть?");
    EXPECT_EQ(counts(ledger(story, "clean.xml", options({"ru"})))["current"], 1);

    std::string edited = story;
    // 23 is the length of the text being replaced. If the fixture no longer holds it, replace
    // throws instead of editing the wrong place.
    edited.replace(edited.find("Hello? Is anyone there?"), 23, "Hello? Anyone?");
    auto changed = ledger(edited, "clean.xml", options({"ru"}));
    EXPECT_EQ(counts(changed)["changed"], 1);
    EXPECT_EQ(counts(changed)["current"], 0);

    auto updated = extract(edited, "clean.xml", options({"ru"}));
    EXPECT_EQ(counts(updated)["source-updated"], 1);
    EXPECT_EQ(shown("ru", "r1"), "Алло? Здесь кто-нибудь есть?"); // kept until it is redone
    // Extracting takes over the new source text but does not settle the line: it counts as changed
    // until the translator finishes it again.
    EXPECT_EQ(counts(ledger(edited, "clean.xml", options({"ru"})))["changed"], 1);

    translate("ru", "r1", "Алло? Кто-нибудь?");
    EXPECT_EQ(counts(ledger(edited, "clean.xml", options({"ru"})))["current"], 1);
    // The finished line is already current for ledger; this extract records the review, and the
    // line stays current after it.
    EXPECT_EQ(counts(extract(edited, "clean.xml", options({"ru"})))["reviewed"], 1);
    EXPECT_EQ(counts(ledger(edited, "clean.xml", options({"ru"})))["current"], 1);
    // What Linguist keeps beside a message survives the tool's rewrites.
    EXPECT_NE(readFile(path("ru")).find("checked with the author"), std::string::npos);
}

// The node texts are the English lines: an edited node's English line is its new text at once, the
// Russian one keeps its words and is marked for the translator.
TEST_F(Tables, AChangedNodeRefreshesTheSourceLanguageAndMarksTheOthers) {
    extract(story, "clean.xml", options());
    translate("en", "r1", "Hello? Is anyone there?");
    translate("ru", "r1", "Алло? Здесь кто-нибудь есть?");
    std::string edited = story;
    edited.replace(edited.find("Hello? Is anyone there?"), 23, "Hello? Anyone?");

    auto updated = extract(edited, "clean.xml", options());
    EXPECT_EQ(counts(updated, 0), (std::map<std::string, int>{{"refreshed", 1}}));
    EXPECT_EQ(counts(updated, 1), (std::map<std::string, int>{{"source-updated", 1}}));
    EXPECT_EQ(shown("en", "r1"), "Hello? Anyone?");
    EXPECT_EQ(shown("ru", "r1"), "Алло? Здесь кто-нибудь есть?");
    auto after = ledger(edited, "clean.xml", options());
    EXPECT_EQ(counts(after, 0)["current"], 1);
    EXPECT_EQ(counts(after, 0).count("changed"), 0u);
    EXPECT_EQ(counts(after, 1)["changed"], 1);
    // Nothing more to do in English.
    EXPECT_EQ(counts(extract(edited, "clean.xml", options({"en"}))).count("refreshed"), 0u);

    // A table that says it is written in Russian is the source there instead.
    std::string problem;
    auto russian = TsFile::read(path("ru"), &problem);
    ASSERT_TRUE(russian) << problem;
    russian->sourceLanguage = "ru";
    ASSERT_TRUE(russian->write(path("ru"), &problem)) << problem;
    edited.replace(edited.find("Hello? Anyone?"), 14, "Anyone?");
    auto again = extract(edited, "clean.xml", options());
    EXPECT_EQ(counts(again, 1), (std::map<std::string, int>{{"refreshed", 1}}));
    EXPECT_EQ(shown("ru", "r1"), "Anyone?");
}

TEST_F(Tables, LinesOfRemovedNodesAreStaleThenRetired) {
    extract(story, "clean.xml", options({"en"}));
    translate("en", "a4", "Wait");
    std::string edited = story;
    auto from = edited.find("<node ID=\"a4\"");
    // Cuts from the a4 tag through the first closing tag after e2; the 7 is the length of
    // "</node>". The cut has to take whole elements, or the story is no longer well-formed XML.
    edited.erase(from, edited.find("</node>", edited.find("ID=\"e2\"")) + 7 - from);

    auto stale = ledger(edited, "clean.xml", options({"en"}));
    EXPECT_EQ(counts(stale)["stale"], 1);
    EXPECT_EQ(stale.report.findings.back().nodeId, "a4");

    EXPECT_EQ(counts(extract(edited, "clean.xml", options({"en"})))["retired"], 1);
    EXPECT_TRUE(shown("en", "a4").isNull()); // the game no longer reads it
    EXPECT_EQ(counts(ledger(edited, "clean.xml", options({"en"})))["stale"], 0);
    // The node comes back: its old translation with it, to be looked at again.
    EXPECT_EQ(counts(extract(story, "clean.xml", options({"en"})))["restored"], 1);
    EXPECT_EQ(shown("en", "a4"), "Wait");
}

TEST(ExtractCommand, DryRunWritesNothing) {
    QTemporaryDir dir;
    ToolRun run = runTool(
        {"extract", fixture("check/clean.xml"), "--strings", dir.path(), "--dry-run", "--json"});
    EXPECT_EQ(run.exitCode, 0);
    // The 8 lines are counted once for each of two tables, 8 * 2 = 16, so a dry run still reports
    // what it would add.
    EXPECT_EQ(run.json.value("summary").toObject().value("notes").toInt(), 16);
    EXPECT_FALSE(QFile::exists(storyTablePath(dir.path().toStdString(), "en")));
}

} // namespace
