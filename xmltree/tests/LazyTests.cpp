/*
 * Checks the lazy mode, where lookups are recorded as steps and one pass over the text builds what
 * the path needs. The hand-written cases cover how steps are shared and emptied, which parts of
 * the tree get built, and how parsers and elements become indexers. The last test compares lazy
 * and full answers over random documents and chains, with the full tree as the reference.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace treeloom;
using namespace treeloom::testing;

namespace {

// Under "c" stand "s", an arrowlink and "t", and "s" and "t" have one child each. That gives the
// pruning test both an element whose name is off the path and a branch at the wrong position.
const std::string story =
    R"(<map><node ID="c" TEXT="centre"><node ID="s" TEXT="start"><node ID="x" TEXT="deep"/></node><arrowlink DESTINATION="x"/><node ID="t" TEXT="two"><node ID="u" TEXT="under"/></node></node></map>)";

// Counts the element itself and all elements below it, but no text. It recurses once per level,
// which suits the small documents used here.
int countElements(const XMLElement& e) {
    int n = 1;
    for (const auto& child : e.xmlChildren())
        n += countElements(*child);
    return n;
}

TEST(LazyParse, NoStepsReadsTheWholeDocumentAgainEachTime) {
    auto stream = Treeloom::lazy(story);
    ASSERT_EQ(stream.kind(), XMLIndexer::Kind::stream);
    auto first = stream.element();
    auto second = stream.element();
    ASSERT_TRUE(first && second);
    // The pointers differ because the second read built a new tree, while the markup must be the
    // same.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->innerXML(), second->innerXML());
    EXPECT_EQ(first->innerXML(), parse(story)["map"].element()->description());
}

TEST(LazyParse, StepsAreSharedAndEmptiedByARead) {
    auto stream = Treeloom::lazy(story);
    // The first lookup already changed the stream, and the second adds to the same list, so both
    // belong to one path.
    auto path = stream["map"]["node"];
    EXPECT_EQ(stream.stream()->ops.size(), 2u); // the original value sees the steps too
    EXPECT_EQ(path.element()->allAttributes.at("ID").text, "c");
    EXPECT_TRUE(stream.stream()->ops.empty());
    // With no steps left, the read returns the synthetic root instead of following the old path
    // again.
    EXPECT_EQ(stream.element()->name, "Treeloom_Root_Element");
}

// The full tree has 8 elements: the root, map, c, s, x, the arrowlink, t and u. Without the
// arrowlink and u the lazy tree can have at most 6.
TEST(LazyParse, BuildsOnlyWhatThePathCanReach) {
    auto stream = Treeloom::lazy(story);
    auto start = stream["map"]["node"]["node"][0].element();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->allAttributes.at("ID").text, "s");
    EXPECT_EQ(start->xmlChildren().size(), 1u); // its subtree is complete

    auto parser = stream.stream()->parser;
    auto centre = parser->root->xmlChildren().at(0)->xmlChildren().at(0);
    for (const auto& child : centre->xmlChildren())
        EXPECT_EQ(child->name, "node");
    // The other branch is counted but not entered: "u" is never allocated.
    EXPECT_LT(countElements(*parser->root), countElements(*parse(story).element()));
}

TEST(LazyParse, PositionWithoutANameIsAnIndexError) {
    // A position needs a name before it, so a chain that starts with one fails, even though a
    // fully parsed root would answer 0 with itself.
    auto result = applyChain(Treeloom::lazy(story), {0});
    ASSERT_EQ(result.kind(), XMLIndexer::Kind::xmlError);
    EXPECT_EQ(*result.error(), IndexingError::indexError(0));
}

TEST(LazyParse, ObjectsBecomeIndexers) {
    auto parser = LazyXMLParser::create(std::make_shared<TreeloomOptions>());
    parser->parse("<a/>");
    EXPECT_EQ(XMLIndexer::fromObject(std::any(parser)).kind(), XMLIndexer::Kind::stream);
    auto element = parse("<a/>")["a"].element();
    EXPECT_EQ(XMLIndexer::fromObject(std::any(element)).element(), element);
    auto refused = XMLIndexer::fromObject(std::any(42));
    ASSERT_TRUE(refused.error());
    EXPECT_EQ(refused.error()->kind, IndexingError::Kind::initialize);
    // Searching backwards from position 0 tests for a prefix. The rest of the message is the
    // platform's own name for int, so it is not compared.
    EXPECT_EQ(refused.error()->description().rfind(
                  "XML Indexer Error: initialization with Object [\"", 0),
              0u);
}

// Random documents and random chains: the lazy pass, which prunes what it builds, must give what
// walking the whole tree gives.
class RandomDocuments {
public:
    // The same seed gives the same documents and chains on each run, so a failure can be repeated.
    explicit RandomDocuments(unsigned seed) : random_(seed) {}

    std::string document() {
        std::string out;
        element(out, 0);
        return out;
    }

    // Makes 0 to 4 names, about half of them followed by a position from -1 to 2. Empty paths,
    // negative positions and positions past the end all occur, but a chain never starts with a
    // position or has two in a row.
    std::vector<Step> chain() {
        std::vector<Step> steps;
        int length = pick(5);
        for (int i = 0; i < length; ++i) {
            steps.emplace_back(std::string(1, names[pick(3)]));
            if (pick(2) == 0) steps.emplace_back(pick(4) - 1);
        }
        return steps;
    }

private:
    // Three names are few enough that siblings often share one, which produces lists as well as
    // single matches.
    static constexpr char names[] = {'a', 'b', 'c'};
    // Gives a value from 0 to n - 1, so n must be above 0.
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    void element(std::string& out, int depth) {
        char name = names[pick(3)];
        out += '<';
        out += name;
        if (pick(2)) out += " k=\"" + std::to_string(pick(100)) + "\"";
        out += '>';
        // The root has depth 0 and elements at depth 4 get no children, so a document is at most
        // five levels deep.
        int children = depth < 4 ? pick(4) : 0;
        for (int i = 0; i < children; ++i) {
            if (pick(3) == 0) out += "t" + std::to_string(pick(10));
            // The section holds something that looks like a tag, which both modes must treat as
            // text and not as a step in the path.
            if (pick(8) == 0) out += "<![CDATA[<cd>]]>";
            element(out, depth + 1);
        }
        out += "</";
        out += name;
        out += '>';
    }

    std::mt19937 random_;
};

TEST(LazyParse, AgreesWithTheFullTreeOnRandomChains) {
    RandomDocuments random(7);
    for (int doc = 0; doc < 200; ++doc) {
        std::string xml = random.document();
        // One stream serves all 25 chains of a document, so steps or results left over from one
        // read would show up as a difference in the next.
        auto lazy = Treeloom::lazy(xml);
        auto full = parse(xml);
        for (int c = 0; c < 25; ++c) {
            auto steps = random.chain();
            ASSERT_EQ(render(applyChain(lazy, steps)), render(applyChain(full, steps)))
                << xml << " chain of " << steps.size();
        }
    }
}

} // namespace
