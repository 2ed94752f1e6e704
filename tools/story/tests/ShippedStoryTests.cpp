// The story the game ships, held to what its author promises: it checks clean, both tables are
// complete and current, random play reaches every ending and every node without a dead end, and
// no two endings close on the same line, in either language.
#include <storytool/StoryCheck.h>
#include <storytool/StoryLedger.h>
#include <storytool/StoryModel.h>
#include <storytool/StoryWalk.h>
#include <utilities/StringTable.h>

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Holds the story under SHIPPED_RESOURCES to fixed results from the check, the ledger, a seeded
// random walk and a search of its graph. Each test reads the story anew through shippedStory and
// shares nothing but these path constants, which build on one another and so must keep their
// order. The first three tests compare what storytool returns. The last does its own search:
// closingLines gathers node indexes for each ending, and lastMessage cuts their table texts down
// to the part that is compared.
const std::string resources = SHIPPED_RESOURCES;
const std::string storyFile = resources + "/Vesperholm.xml";
const std::string strings = resources + "/strings";

// A file that won't open fails the test but still yields a string, as ASSERT cannot be used in a
// function that returns a value.
std::string shippedStory() {
    QFile file(QString::fromStdString(storyFile));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << storyFile;
    return file.readAll().toStdString();
}

std::string listed(const storytool::Report& report, storytool::Severity atLeast) {
    std::string out;
    for (const auto& f : report.findings)
        if (f.severity <= atLeast) // errors first: a lower value is more severe
            out += f.code + " " + f.nodeId + " " + f.language + ": " + f.message + "\n";
    return out;
}

TEST(ShippedStory, ChecksWithoutErrorOrWarning) {
    storytool::CheckOptions options;
    options.stringsDir = strings;
    auto report = storytool::checkStory(shippedStory(), storyFile, options);
    EXPECT_EQ(report.count(storytool::Severity::error), 0)
        << listed(report, storytool::Severity::error);
    EXPECT_EQ(report.count(storytool::Severity::warning), 0)
        << listed(report, storytool::Severity::warning);
}

TEST(ShippedStory, BothTablesHoldEveryLineAndNoneIsOutOfDate) {
    storytool::TableOptions options;
    options.stringsDir = strings;
    auto result = storytool::ledger(shippedStory(), storyFile, options);
    ASSERT_EQ(result.languages.size(), 2u);
    for (const auto& language : result.languages) {
        SCOPED_TRACE(language.language);
        EXPECT_GT(language.lines, 0);
        // The whole map is compared, so a single line in another state fails the test, as its key
        // is not expected here.
        std::map<std::string, int> expected{{"current", language.lines}};
        EXPECT_EQ(language.counts, expected) << listed(result.report, storytool::Severity::note);
    }
}

TEST(ShippedStory, RandomPlayReachesEveryEndingAndEveryNode) {
    storytool::WalkOptions options;
    options.runs = 10000;
    // A fixed seed repeats the same playthroughs, so a failure here can be reproduced.
    options.seed = 1;
    options.stringsDir = strings;
    auto result = storytool::walkStory(shippedStory(), storyFile, options);
    EXPECT_EQ(result.endings.size(), 19u);
    EXPECT_TRUE(result.deadEnds.empty()) << result.summary(options);
    EXPECT_TRUE(result.notDelivered.empty()) << result.summary(options);
    EXPECT_EQ(result.cutOff, 0);
}

// The Robert lines a player can read last before each ending: going back from the ending marker
// through parents and the arrow links that lead in, up to the first line of Robert's on each way.
std::map<int, std::set<int>> closingLines(const storytool::StoryModel& model) {
    static const QRegularExpression marker(QStringLiteral("<theend\\.(\\d+)>"));
    // Arrow links are stored at their source; this turns them round, so linkedFrom[t] holds the
    // nodes that link to t. Negative targets are skipped, as they would be invalid indexes.
    std::vector<std::vector<int>> linkedFrom(model.nodes.size());
    for (std::size_t n = 0; n < model.nodes.size(); ++n)
        for (int target : model.nodes[n].linkTargets)
            if (target >= 0) linkedFrom[std::size_t(target)].push_back(int(n));
    std::map<int, std::set<int>> closing;
    for (std::size_t n = 0; n < model.nodes.size(); ++n) {
        auto match = marker.match(QString::fromStdString(model.nodes[n].text));
        if (!match.hasMatch()) continue;
        // Indexing creates the entry even if no line is found later, which lets the test report an
        // ending with an empty set. Several markers of one ending add to the same set.
        std::set<int>& lines = closing[match.captured(1).toInt()];
        // Keeps loops of arrow links from running forever. It starts afresh for each marker, so
        // one search does not hide nodes from the next.
        std::set<int> seen;
        std::vector<int> back{int(n)};
        while (!back.empty()) {
            int at = back.back();
            back.pop_back();
            const auto& node = model.nodes[std::size_t(at)];
            std::vector<int> before = linkedFrom[std::size_t(at)];
            // The central node is not followed, as it is no step in a conversation.
            if (node.parent >= 0 && node.parent != model.central) before.push_back(node.parent);
            for (int b : before) {
                if (!seen.insert(b).second) continue;
                const auto& prior = model.nodes[std::size_t(b)];
                // A line of Robert's ends its way back. With line A, an answer, line B and then
                // the marker, B is collected and A is not, unless another way leads from A to the
                // marker without passing B.
                if (prior.hasColour && prior.kind == storytool::Kind::robert)
                    lines.insert(b);
                else
                    back.push_back(b);
            }
        }
    }
    return closing;
}

// Cuts a line to its last non-empty message, without outer spaces or case: "Wait.\nGo. \n" gives
// "go.", so endings that differ only in those count as the same.
QString lastMessage(const QString& text) {
    const QStringList messages = text.split('\n', Qt::SkipEmptyParts);
    return messages.isEmpty() ? QString() : messages.last().trimmed().toLower();
}

TEST(ShippedStory, NoTwoEndingsCloseOnTheSameLine) {
    auto model = storytool::StoryModel::read(shippedStory());
    ASSERT_TRUE(model);
    const auto closing = closingLines(*model);
    EXPECT_EQ(closing.size(), 19u);
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        auto table = vesperholm::StringTable::read(
            QString::fromStdString(strings + "/" + language + "/LocalizableStory.ts"));
        // Made anew for each language, so texts are compared within one table.
        std::map<QString, int> endingOf; // a last message -> the ending it closes
        for (const auto& [ending, lines] : closing) {
            EXPECT_FALSE(lines.empty())
                << "ending " << ending << " has no line of Robert's before it";
            std::set<QString> own;
            for (int line : lines) {
                const auto& id = model->nodes[std::size_t(line)].id;
                const QString last = lastMessage(table.text(QString::fromStdString(id)));
                EXPECT_FALSE(last.isEmpty()) << id;
                // Two lines of one ending may share a last message; without this, the second would
                // be reported as a clash of the ending with itself.
                if (!own.insert(last).second) continue;
                // emplace leaves an existing entry alone, so on a clash it->second is the ending
                // that had the message first.
                auto [it, fresh] = endingOf.emplace(last, ending);
                EXPECT_TRUE(fresh) << "endings " << it->second << " and " << ending
                                   << " both close on \"" << last.toStdString() << "\"";
            }
        }
    }
}

} // namespace
