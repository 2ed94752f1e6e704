// Each story in fixtures/check breaks one rule and names, in "<!-- expect: SEVERITY CODE ID -->"
// lines, the findings the check must give for it, no more and no fewer ("-" for no node, "clean"
// for none). The note that a story marks only some of the nineteen endings is left out: nearly
// every fixture marks one or two. A folder NAME.strings beside a story holds its tables; without
// one the translations are not checked.
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using Expected =
    std::set<std::tuple<std::string, std::string, std::string>>; // severity, code, node id

// Collects each matching line as a triple of severity, code and node ID. The pattern wants three
// words, so "expect: clean" matches nothing and gives the empty set that stands for no findings. A
// file that cannot be opened gives the same empty set.
Expected expectations(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    Expected expected;
    static const QRegularExpression line(QStringLiteral("<!-- expect: (\\S+) (\\S+) (\\S+) -->"));
    for (auto it = line.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
        auto m = it.next();
        expected.insert({m.captured(1).toStdString(), m.captured(2).toStdString(),
                         m.captured(3).toStdString()});
    }
    return expected;
}

// Lists the story files by name in a fixed order. Each becomes a test of its own, so a new fixture
// needs no change here.
std::vector<std::string> stories() {
    std::vector<std::string> names;
    for (const auto& name : QDir(fixture("check")).entryList({"*.xml"}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class CheckFixture : public testing::TestWithParam<std::string> {};

TEST_P(CheckFixture, GivesExactlyItsFindings) {
    const QString story = fixture("check/" + QString::fromStdString(GetParam()));
    const Expected expected = expectations(story);
    QStringList arguments{"check", story, "--json"};
    QString strings = story.chopped(4) + ".strings";
    if (QDir(strings).exists())
        arguments << "--strings" << strings;
    else
        arguments << "--skip"
                  << "translations";

    ToolRun run = runTool(arguments);

    Expected found;
    for (const auto& value : run.json.value("findings").toArray()) {
        auto finding = value.toObject();
        QString severity = finding.value("severity").toString();
        if (finding.value("code").toString() == "endings-absent") continue;
        QString id = finding.value("id").toString();
        found.insert({severity.toStdString(), finding.value("code").toString().toStdString(),
                      id.isEmpty() ? "-" : id.toStdString()});
    }
    EXPECT_EQ(found, expected) << run.output.toStdString();
    bool errors = std::any_of(expected.begin(), expected.end(),
                              [](const auto& e) { return std::get<0>(e) == "error"; });
    EXPECT_EQ(run.exitCode, errors ? 1 : 0);
}

// GoogleTest allows only letters, digits and underscores here and wants unique names. "a-b.xml"
// becomes "a_b", so a second fixture "a_b.xml" would clash with it.
std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Stories, CheckFixture, testing::ValuesIn(stories()), testName);

// Each call has one fault: no file, a file that does not exist, an unknown group, an unknown
// command. All must give 2, since 1 would mean that the story was checked and has errors.
TEST(CheckCommand, RefusesWhatItCannotRun) {
    EXPECT_EQ(runTool({"check"}).exitCode, 2);
    EXPECT_EQ(runTool({"check", fixture("no-such-story.xml")}).exitCode, 2);
    EXPECT_EQ(runTool({"check", fixture("check/clean.xml"), "--skip", "spelling"}).exitCode, 2);
    EXPECT_EQ(runTool({"frobnicate", fixture("check/clean.xml")}).exitCode, 2);
}

} // namespace
