// The walk's HTML page: every reached ending with its share and paths, story texts escaped, and
// nothing fetched from elsewhere.
#include "ToolRun.h"

#include <storytool/StoryReport.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Read in binary so that the walk gets the bytes as stored; a file that cannot be opened gives an
// empty string.
std::string bytesOf(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Walks the story and builds the page inside the test process, without the command. The options
// are a copy, so setting the tables folder here does not reach the caller, and a folder the caller
// set is overwritten.
std::string walkedPage(storytool::WalkOptions options) {
    const QString story = fixture("graph.xml");
    options.stringsDir = fixture("no-tables").toStdString();
    auto result = storytool::walkStory(bytesOf(story), "graph.xml", options);
    return storytool::walkReportHtml(result, options);
}

bool has(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
}

TEST(WalkReport, ShowsEveryReachedEndingWithItsPaths) {
    storytool::WalkOptions options;
    // Following every branch takes chance out of the walk, so the counts and shares below are
    // exact.
    options.everyBranch = true;
    const std::string page = walkedPage(options);

    // Three playthroughs: the key to ending 1, the dead end, the timed-out answer to ending 2.
    EXPECT_TRUE(has(page, "<title>Walk of graph.xml: 3 playthroughs (every branch)</title>"));
    for (const char* ending :
         {">ending 1</text>", ">ending 2</text>", "<td>ending 1</td>", "<td>ending 2</td>"})
        EXPECT_TRUE(has(page, ending)) << ending;
    // One of three playthroughs reaches each ending: 1 / 3 is 33.3%.
    EXPECT_TRUE(has(page, "1 (33.3%)"));                     // each ending's bar and share
    EXPECT_TRUE(has(page, "<code>r3</code> Nothing here.")); // the dead end
    EXPECT_TRUE(has(page, "coverage: "));
    EXPECT_TRUE(has(page, "answers taken</summary><div class=\"path\">a1</div>"));
}

// Looks for the escaped text and also for the absence of the raw one, because a text can stand in
// several places on the page and one escaped copy would not show that another is raw.
TEST(WalkReport, EscapesStoryTexts) {
    const std::string page = walkedPage({});

    EXPECT_TRUE(has(page, "<code>e1</code> Fin &amp; farewell &lt;theend.1&gt;"));
    EXPECT_FALSE(has(page, "Fin & farewell"));
    EXPECT_FALSE(has(page, "<theend.1>"));
}

TEST(WalkReport, NeedsNothingFromElsewhere) {
    const std::string page = walkedPage({});

    // Each of these is a way for a page to load or point to something outside itself. The address
    // in the svg tag below is only a namespace name, which browsers do not fetch.
    for (const char* outside : {"<script", "<link", "src=", "href=", "@import", "url("})
        EXPECT_FALSE(has(page, outside)) << outside;
    EXPECT_TRUE(has(page, "<style>"));
    EXPECT_TRUE(has(page, "<svg xmlns=\"http://www.w3.org/2000/svg\""));
    // Default options give a random walk with seed 1, and the page names the seed so that the walk
    // can be repeated.
    EXPECT_TRUE(has(page, "(random, seed 1)"));
}

TEST(WalkReport, IsWrittenByTheWalkCommand) {
    QTemporaryDir dir;
    const QString page = dir.filePath("walk.html");

    ToolRun run = runTool({"walk", fixture("graph.xml"), "--runs", "30", "--seed", "9", "--strings",
                           fixture("no-tables"), "--report", page});

    // The exit code tells of the story's findings, not of the writing: the page must be there
    // although the code is 1.
    EXPECT_EQ(run.exitCode, 1); // the dead end is an error
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string html = file.readAll().toStdString();
    EXPECT_TRUE(has(html, "30 playthroughs (random, seed 9)"));
    EXPECT_TRUE(has(html, "graph.xml"));
    EXPECT_FALSE(run.output.isEmpty()); // the summary still goes to the terminal
}

// Fills in a result by hand, since a walk would not give shares this close to the limit on demand.
// 5 of 1000 is 0.5% and gets the "bad" class.
TEST(WalkReport, MarksTheRarestEndingWhenFewerThanOneInAHundredReachIt) {
    storytool::WalkResult result;
    result.report.file = "story.xml";
    result.playthroughs = 1000;
    result.endings[1].count = 995;
    result.endings[2].count = 5;
    EXPECT_TRUE(has(storytool::walkReportHtml(result, {}),
                    "<div class=\"figure bad\"><b>0.5%</b>the rarest ending, ending 2</div>"));

    // 10 of 1000 is 1.0%, right on the limit, and must not be marked: only a share below it counts
    // as rare.
    result.endings[2].count = 10;
    EXPECT_TRUE(has(storytool::walkReportHtml(result, {}),
                    "<div class=\"figure\"><b>1.0%</b>the rarest ending, ending 2</div>"));
}

struct Clock {
    double seconds;
    const char* shown;
};

// In test names: the seconds and the clock time they make.
void PrintTo(const Clock& clock, std::ostream* out) {
    *out << clock.seconds << " s is " << clock.shown;
}

class ClockTime : public testing::TestWithParam<Clock> {};

TEST_P(ClockTime, IsMinutesAndSeconds) {
    EXPECT_EQ(storytool::clockTime(GetParam().seconds), GetParam().shown);
}

// Seconds are rounded before they are split, so 59.6 gives "1:00" and not "0:60". Hours show only
// once there are some: 3725 is 3600 + 2 * 60 + 5, so "1:02:05", while 600 stays "10:00". A
// negative time shows as zero.
INSTANTIATE_TEST_SUITE_P(WalkReport, ClockTime,
                         testing::Values(Clock{0, "0:00"}, Clock{7.4, "0:07"}, Clock{59.6, "1:00"},
                                         Clock{65, "1:05"}, Clock{600, "10:00"},
                                         Clock{3725, "1:02:05"}, Clock{-3, "0:00"}));

// The & that an escape brings in must not be escaped again, or "<" would end up as "&amp;lt;".
TEST(WalkReport, HtmlEscapingCoversMarkupAndQuotes) {
    EXPECT_EQ(storytool::htmlEscaped("a <b> & \"c\" 'd'"),
              "a &lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;");
}

} // namespace
