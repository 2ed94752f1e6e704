/*
 * Checks that generated story maps, once parsed with Treeloom, hold exactly what the generators
 * report about them. Two of the tests parse the XML and let walk() flatten the tree below the
 * central node into a Walked, whose lists are then compared with those of the GeneratedMap. The
 * seeded maps are checked for general properties, the hostile ones against counts written out by
 * hand. The very deep chain is checked on its text alone, without parsing.
 */
#include "storymapgen/StoryMapGenerator.h"
#include "storymapgen/HostileMaps.h"

#include <treeloom/Treeloom.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using storymapgen::GeneratedMap;
using storymapgen::MapOptions;

TEST(StoryMapGenerator, SameSeedSameBytesOtherSeedOtherBytes) {
    const MapOptions a{500, 7, 25};
    // Two calls in one process must agree, so no generator state may carry over from one call to
    // the next.
    EXPECT_EQ(storymapgen::generateStoryMap(a).xml, storymapgen::generateStoryMap(a).xml);
    EXPECT_NE(storymapgen::generateStoryMap(a).xml,
              storymapgen::generateStoryMap({500, 8, 25}).xml);
}

// The ids and links are in visiting order, so they compare directly with the reported lists. A
// node with several links appears once in withLinks, but adds an entry to destinations for each
// link.
struct Walked {
    std::vector<std::string> ids;
    std::vector<std::string> withLinks;
    std::vector<std::string> destinations;
    int depth = 0;      // of the deepest story node; the start node is 1
    int conditions = 0; // story nodes with the condition colour
};

// Pre-order over the story nodes below the central node, as a reader of the map sees them.
Walked walk(const treeloom::ElementPtr& central) {
    Walked w;
    // An explicit stack keeps the depth of a map from using up the call stack.
    std::vector<std::pair<treeloom::ElementPtr, int>> stack;
    auto pushChildren = [&](const treeloom::XMLElement& e, int depth) {
        auto kids = e.xmlChildren();
        // Pushed in reverse so that the first child is popped first: for children A and B, A and
        // everything below it come out before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if ((*it)->name == "node") stack.emplace_back(*it, depth);
    };
    pushChildren(*central, 1);
    while (!stack.empty()) {
        // Copies the entry, because pop_back() and the later pushes would invalidate a reference
        // into the stack.
        auto [e, depth] = stack.back();
        stack.pop_back();
        w.depth = std::max(w.depth, depth);
        const auto* color = e->attribute("COLOR");
        if (color && color->text == "#984807") ++w.conditions;
        const auto* id = e->attribute("ID");
        // A node without an ID still adds an entry, so it shows up as a mismatch instead of being
        // skipped.
        w.ids.push_back(id ? id->text : "");
        bool linked = false;
        for (const auto& c : e->xmlChildren())
            if (c->name == "arrowlink") {
                linked = true;
                const auto* d = c->attribute("DESTINATION");
                w.destinations.push_back(d ? d->text : "");
            }
        if (linked) w.withLinks.push_back(w.ids.back());
        pushChildren(*e, depth + 1);
    }
    return w;
}

TEST(StoryMapGenerator, ParsedMapMatchesWhatItReports) {
    const MapOptions cases[] = {{1, 1, 25}, {300, 1, 25}, {2000, 42, 25}, {1500, 3, 4}};
    for (const auto& options : cases) {
        SCOPED_TRACE(testing::Message() << "nodes " << options.nodes << " seed " << options.seed);
        const GeneratedMap map = storymapgen::generateStoryMap(options);
        const auto doc = treeloom::Treeloom::config([](auto& o) {
                             o.detectParsingErrors = true;
                         }).parse(map.xml);
        // The description is only evaluated when the assertion fails, so a null error is not
        // dereferenced on success.
        ASSERT_EQ(doc.parsingError(), nullptr) << doc.parsingError()->description();
        const auto central = doc["map"]["node"].element();
        ASSERT_NE(central, nullptr);
        ASSERT_EQ(central->attribute("TEXT")->text, "Vesperholm");

        const Walked w = walk(central);
        EXPECT_EQ(w.ids, map.ids);
        // The tolerance is 1% plus a half: 1 node must be exact, 300 allows 297 to 303, and 2000
        // allows 1980 to 2020.
        EXPECT_NEAR(double(map.ids.size()), options.nodes, options.nodes * 0.01 + 0.5);
        EXPECT_EQ(map.startId, map.ids.front());
        EXPECT_EQ(w.withLinks, map.idsWithArrowLinks);

        const std::set<std::string> unique(map.ids.begin(), map.ids.end());
        EXPECT_EQ(unique.size(), map.ids.size());
        for (const auto& d : w.destinations)
            EXPECT_TRUE(unique.count(d)) << d;
        if (options.nodes >= 1000) {
            EXPECT_FALSE(map.idsWithArrowLinks.empty());
            bool prefixPair = false;
            // Tries each proper prefix of at least four characters; an id of six characters is
            // tested at lengths 4 and 5. Unlike the hostile maps, these must contain such a pair.
            for (const auto& id : map.ids)
                for (std::size_t len = 4; len < id.size() && !prefixPair; ++len)
                    prefixPair = unique.count(id.substr(0, len)) > 0;
            EXPECT_TRUE(prefixPair) << "no id is a prefix of another";
        }
    }
}

struct HostileCase {
    const char* name;
    GeneratedMap map;
    std::size_t nodes;
    int depth;
    int conditions;
    std::size_t links;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileMaps : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileMaps, ParsedMapMatchesWhatItReports) {
    const auto& c = GetParam();
    const auto doc =
        treeloom::Treeloom::config([](auto& o) { o.detectParsingErrors = true; }).parse(c.map.xml);
    ASSERT_EQ(doc.parsingError(), nullptr) << doc.parsingError()->description();
    const Walked w = walk(doc["map"]["node"].element());
    EXPECT_EQ(w.ids, c.map.ids);
    EXPECT_EQ(c.map.ids.size(), c.nodes);
    EXPECT_EQ(c.map.startId, c.map.ids.front());
    EXPECT_EQ(w.withLinks, c.map.idsWithArrowLinks);
    EXPECT_EQ(w.depth, c.depth);
    EXPECT_EQ(w.conditions, c.conditions);
    EXPECT_EQ(w.destinations.size(), c.links);
    // Lookups match ids by containment: no id may hide in another.
    for (const auto& a : c.map.ids)
        for (const auto& b : c.map.ids)
            ASSERT_TRUE(a == b || b.find(a) == std::string::npos) << a << " in " << b;
    // The containment check skips equal ids, so duplicates would only be noticed here.
    const std::set<std::string> unique(c.map.ids.begin(), c.map.ids.end());
    EXPECT_EQ(unique.size(), c.map.ids.size());
    for (const auto& d : w.destinations)
        EXPECT_TRUE(unique.count(d)) << d;
}

// In fan_out_nested the start is at depth 1, the four condition levels at 2 to 5 and the lines
// below them at 6. Its 40 conditions are 1 + 3 + 9 + 27.
INSTANTIATE_TEST_SUITE_P(
    Stories, HostileMaps,
    ::testing::Values(
        HostileCase{"chain", storymapgen::generateChain({300, -1}), 300, 300, 0, 0},
        HostileCase{"chain_with_loop", storymapgen::generateChain({120, 7}), 120, 120, 0, 1},
        HostileCase{"self_loop", storymapgen::generateSelfLoopCondition(3), 3, 3, 1, 3},
        // The start, 1 + 3 + 9 + 27 condition nodes in each other, a line below each of the last
        // level, and the answer.
        HostileCase{"fan_out_nested", storymapgen::generateConditionFanOut({3, 3, false}),
                    1 + 40 + 27 + 1, 6, 40, 0},
        // The start, its condition node and answer, the shelf, 3 levels of 3 and 3 deep lines;
        // links 3 + 3*3*2.
        HostileCase{"fan_out_linked", storymapgen::generateConditionFanOut({3, 3, true}),
                    1 + 1 + 1 + 1 + 9 + 3, 3, 10, 21}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeepChain, IsTwoHundredThousandLinesDeep) {
    auto map = storymapgen::generateChain({});
    EXPECT_EQ(map.ids.size(), 200000u);
    EXPECT_EQ(map.ids.back(), "N199999");
    // The limit is 12,800,000 bytes; indenting by even one space per level would add about 20
    // billion.
    EXPECT_LT(map.xml.size(), 200000u * 64); // grows with the lines, not with their depth
    // The bracket right after TEXT requires that the first line has no colour, while the last must
    // have one.
    EXPECT_NE(map.xml.find(R"(<node ID="N000000" TEXT="Line 0">)"), std::string::npos);
    EXPECT_NE(map.xml.find(R"(<node ID="N199999" TEXT="Line 199999" COLOR="#000000">)"),
              std::string::npos);
}

} // namespace
