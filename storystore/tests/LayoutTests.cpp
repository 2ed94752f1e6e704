// Story files that break the layout a story needs: each is reported in words an author can act on,
// and no lookup on them crashes.
#include <mapvault/Mapvault.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using mapvault::Mapvault;

namespace {

// Nests depth nodes, n0 to n(depth-1), each inside the one before. n0 is the first child of the
// central node c and so becomes the start node. The second loop closes them innermost first; with
// depth 0 the central node would have no child.
std::string deepStory(int depth) {
    std::string xml = R"(<map><node ID="c" TEXT="c">)";
    for (int i = 0; i < depth; ++i)
        xml += "<node ID=\"n" + std::to_string(i) + "\" TEXT=\"t\">";
    for (int i = 0; i < depth; ++i)
        xml += "</node>";
    return xml + "</node></map>";
}

// Entity l0 is "lol", and each of l1 to l9 refers ten times to the one before. Expanding &l9; in
// the start node's text would give 10^9 copies, about three billion characters, from a document of
// under a thousand.
std::string billionLaughs() {
    std::string xml = "<!DOCTYPE map [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        xml += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            xml += "&l" + std::to_string(i - 1) + ";";
        xml += "\">";
    }
    return xml + R"(]><map><node ID="c" TEXT="c"><node ID="s" TEXT="&l9;"/></node></map>)";
}

struct LayoutCase {
    const char* name;
    std::string xml;
    std::string problem; // empty: the layout holds
    // Set apart from the problem because a broken layout may still have a start: an arrowlink
    // without a destination is reported, yet the start node above it is found.
    bool hasStart = false;
};

const std::vector<LayoutCase> cases = {
    {"valid",
     R"(<map><node ID="c" TEXT="c"><node ID="s" TEXT="s"><arrowlink DESTINATION="s"/></node></node></map>)",
     "", true},
    {"deep_but_valid", deepStory(10000), "", true},
    {"no_map", R"(<mind><node ID="c" TEXT="c"><node ID="s" TEXT="s"/></node></mind>)",
     "Corrupt story file: the document element is <mind>, not <map>"},
    {"two_central_nodes",
     "<map><node ID=\"c\" TEXT=\"c\"><node ID=\"s\" TEXT=\"s\"/></node>\n<node ID=\"d\" "
     "TEXT=\"d\"/></map>",
     "Corrupt story file: <map> holds more than one <node> (line 2); a mind map has exactly one "
     "central node"},
    {"no_central_node", "<map><font/></map>",
     "Corrupt story file: <map> holds no <node>: the central node is missing"},
    {"no_start_node", R"(<map><node ID="c" TEXT="c"><arrowlink DESTINATION="c"/></node></map>)",
     "Corrupt story file: the central node has no child <node> to start the story from"},
    {"start_without_id", R"(<map><node ID="c" TEXT="c"><node TEXT="s"/></node></map>)",
     "Corrupt story file: the start node (line 1) has no ID attribute"},
    {"start_without_text", R"(<map><node ID="c" TEXT="c"><node ID="s"/></node></map>)",
     "Corrupt story file: the start node (line 1) has no TEXT attribute"},
    {"arrowlink_without_destination",
     "<map><node ID=\"c\" TEXT=\"c\"><node ID=\"s\" TEXT=\"s\">\n\n<arrowlink "
     "ENDARROW=\"Default\"/></node></node></map>",
     "Corrupt story file: the arrowlink on line 3 has no DESTINATION attribute", true},
    {"truncated", R"(<map><node ID="c" TEXT="c"><node ID="s" TEXT="s">)",
     "Corrupt story file: not well-formed XML at line 1, column 50 (no element found)", true},
    {"empty", "", "Corrupt story file: not well-formed XML at line 1, column 1 (no element found)"},
    {"entity_amplification", billionLaughs(),
     "Corrupt story file: not well-formed XML at line 1, column 558 (limit on input amplification "
     "factor (from DTD and entities) breached)"},
    {"external_entity",
     R"(<!DOCTYPE map [<!ENTITY e SYSTEM "file:///etc/passwd">]><map><node ID="c" TEXT="c"><node ID="s" TEXT="s">&e;</node></node></map>)",
     "Corrupt story file: not well-formed XML at line 1, column 106 (error in processing external "
     "entity reference)",
     true},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its contents, which for the deep story run to 10000 nodes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The lookups run whether or not checkLayout found a problem, so each broken story also goes
// through them. The results of findWithId and findWithText are not compared; returning at all is
// what is tested.
TEST_P(LayoutTest, IsReportedAndLookupsStaySafe) {
    const auto& c = GetParam();
    Mapvault vault(c.xml);
    auto problem = vault.checkLayout();
    EXPECT_EQ(problem ? problem->message : "", c.problem);

    auto start = vault.getStartElement();
    EXPECT_EQ(start.has_value(), c.hasStart);
    if (start) vault.allChilds(*start->element);
    vault.findWithId("s");
    vault.findWithText("c");
}

// The case name becomes the test name's suffix, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(StoryFiles, LayoutTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// At 200000 levels, a walk using one stack frame per level would risk exhausting the stack. The
// ids end at n199999, so that search has one match, the innermost node, which has no children. The
// start is n0, hence its first child n1.
TEST(Mapvault, DeepStoriesAreWalkedWithoutRecursion) {
    Mapvault vault(deepStory(200000));
    EXPECT_FALSE(vault.checkLayout().has_value());
    auto last = vault.findWithId("n199999");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_TRUE(vault.allChilds(*last[0].element).empty());
    auto start = vault.getStartElement();
    ASSERT_TRUE(start);
    EXPECT_EQ(vault.allChilds(*start->element).at(0).id, "n1");
}

// A name with no story behind it, a relative path and an empty name must each give null, not an
// exception.
TEST(Mapvault, ResourcesAreNamedNotPathed) {
    EXPECT_EQ(Mapvault::fromResource("no-such-story"), nullptr);
    EXPECT_EQ(Mapvault::fromResource("../etc/passwd"), nullptr);
    EXPECT_EQ(Mapvault::fromResource(""), nullptr);
}

} // namespace
