// Budgeted lazy passes: each result builds a bounded number of elements at any depth, and the
// children it leaves in the document read back to exactly what a full parse builds.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace treeloom;
using namespace treeloom::testing;

namespace {

OptionsPtr budgeted(int budget, bool namespaces = false) {
    auto options = std::make_shared<TreeloomOptions>();
    options->shouldProcessLazily = true;
    options->lazyElementBudget = budget;
    options->shouldProcessNamespaces = namespaces;
    return options;
}

// The parser's local pointer ends here, but the returned stream still reaches the parser through
// its IndexOps.
XMLIndexer lazyStream(const std::string& xml, int budget, bool namespaces = false) {
    return LazyXMLParser::create(budgeted(budget, namespaces))->parse(xml);
}

// The tree below an element as a full parse has it, reading deferred children where a budgeted
// pass left them.
std::string unfolded(const XMLElement& element) {
    // Null means there was nothing deferred and the element can be used as it is. A reread element
    // may have deferred children of its own, which the recursion opens in turn; reread must stay
    // alive while e is used.
    auto reread = LazyXMLParser::readDeferred(element);
    const XMLElement& e = reread ? *reread : element;
    // The index goes into the text so that a reread element which lost its place among its
    // siblings shows as a difference.
    std::string out = "<" + e.name + "#" + std::to_string(e.index);
    for (const auto& [_, attribute] : e.allAttributes)
        out += " " + attribute.description();
    out += ">";
    for (const auto& child : e.children)
        out += child->isElement() ? unfolded(static_cast<const XMLElement&>(*child))
                                  : "[" + child->description() + "]";
    return out + "</" + e.name + ">";
}

struct Built {
    int withChildren = 0;         // elements built with children below them
    bool deferredAreEmpty = true; // a deferred element holds nothing
};

Built built(const ElementPtr& top) {
    Built b;
    // An explicit stack keeps long chains off the call stack. The raw pointers hold because each
    // parent owns its children and the caller keeps top alive.
    std::vector<const XMLElement*> stack{top.get()};
    while (!stack.empty()) {
        const XMLElement* e = stack.back();
        stack.pop_back();
        // Deferred elements are not opened here, so the count covers only what the pass itself
        // built.
        if (e->deferred) {
            b.deferredAreEmpty = b.deferredAreEmpty && e->children.empty();
            continue;
        }
        if (!e->children.empty()) ++b.withChildren;
        for (const auto& child : e->xmlChildren())
            stack.push_back(child.get());
    }
    return b;
}

std::string randomElement(std::mt19937& random, int depth) {
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::string name(1, "abc"[pick(3)]);
    std::string out = "<" + name + (pick(2) ? " k=\"" + std::to_string(pick(100)) + "\"" : "");
    int children = depth < 7 ? pick(4) : 0;
    // About half of the childless elements are self-closed and the others get an end tag, so both
    // spellings of an empty element occur.
    if (children == 0 && pick(2)) return out + "/>";
    out += ">";
    for (int i = 0; i < children; ++i) {
        if (pick(3) == 0) out += "t" + std::to_string(pick(10));
        if (pick(8) == 0) out += "<![CDATA[<cd>]]>";
        out += randomElement(random, depth + 1);
    }
    return out + "</" + name + ">";
}

TEST(DeferredChildren, ReadBackToTheFullTreeAtAnyBudget) {
    // The fixed seed gives the same draws on every run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int doc = 0; doc < 60; ++doc) {
        std::string xml = "<r>" + randomElement(random, 0) + randomElement(random, 0) + "</r>";
        std::string full = unfolded(*parse(xml)["r"].element());
        for (int budget : {1, 2, 3, 8}) {
            auto result = lazyStream(xml, budget)["r"].element();
            ASSERT_TRUE(result);
            EXPECT_EQ(unfolded(*result), full) << xml << " budget " << budget;
            auto b = built(result);
            // The bound is one above the budget: with budget 2, at most 3 elements have children.
            EXPECT_LE(b.withChildren, budget + 1) << xml;
            EXPECT_TRUE(b.deferredAreEmpty) << xml;
        }
    }
}

TEST(DeferredChildren, OnlyElementsWithSomethingInsideAreDeferred) {
    auto a = lazyStream("<r><a><b/><c></c><d>text</d><e><f/></e></a></r>", 1)["r"]["a"].element();
    ASSERT_TRUE(a);
    auto children = a->xmlChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_FALSE(children[0]->deferred); // <b/> has nothing to read
    EXPECT_EQ(LazyXMLParser::readDeferred(*children[0]), nullptr);
    ASSERT_TRUE(children[1]->deferred); // <c></c> might have had text
    EXPECT_TRUE(LazyXMLParser::readDeferred(*children[1])->children.empty());
    EXPECT_EQ(LazyXMLParser::readDeferred(*children[2])->text(), "text");
    auto e = LazyXMLParser::readDeferred(*children[3]);
    ASSERT_EQ(e->xmlChildren().size(), 1u);
    EXPECT_EQ(e->xmlChildren()[0]->name, "f");
    // The siblings are numbered b 0, c 1, d 2, e 3, and e keeps its 3 although it is read back
    // without them.
    EXPECT_EQ(e->index, 3);
}

TEST(DeferredChildren, ReadBackInTheirDocumentsEncodingAndNamespaces) {
    const std::string xml =
        R"(<r xmlns:x="urn:x"><x:a><x:b><x:c n="é">é &amp; ü</x:c></x:b></x:a></r>)";
    auto expected = [&](bool namespaces) {
        return unfolded(
            *Treeloom::config([&](TreeloomOptions& o) { o.shouldProcessNamespaces = namespaces; })
                 .parse(xml)["r"]
                 .element());
    };
    // The prefix x is declared on r, above the deferred children, so reading them back has to
    // bring the outer declaration along.
    auto namespaced = lazyStream(xml, 1, true)["r"].element();
    EXPECT_EQ(unfolded(*namespaced), expected(true));

    // é and ü exist in all of these encodings but differ in size: each is one byte in Latin-1 and
    // two in UTF-16.
    for (auto encoding :
         {Encoding::utf16LittleEndian, Encoding::utf16BigEndian, Encoding::isoLatin1}) {
        auto result = Treeloom::config([&](TreeloomOptions& o) {
                          o.shouldProcessLazily = true;
                          o.lazyElementBudget = 1;
                          o.encoding = encoding;
                      })
                          .parseText(xml)["r"]
                          .element();
        ASSERT_TRUE(result);
        EXPECT_LE(built(result).withChildren, 2);
        EXPECT_EQ(unfolded(*result), expected(false)) << int(encoding);
    }
}

// Any search result gets its children, even one that lies where another result's budget ran out.
TEST(DeferredChildren, SearchResultsAlwaysHaveTheirChildren) {
    // Ten nodes nested in one another, n0 outermost and n9 innermost.
    std::string xml = "<map>";
    for (int i = 0; i < 10; ++i)
        xml += "<node ID=\"n" + std::to_string(i) + "\" TEXT=\"t\">";
    for (int i = 0; i < 10; ++i)
        xml += "</node>";
    xml += "</map>";
    auto parser = lazyStream(xml, 2).stream()->parser;
    auto firsts = parser->firstNodes("ID", {"n0", "n5"});
    ASSERT_TRUE(firsts[0] && firsts[1]);
    // With budget 2, n0, n1 and n2 have their children and the tree stops at n3, well above n5.
    EXPECT_EQ(built(firsts[0]->element).withChildren, 3);
    auto five = firsts[1]->element->xmlChildren();
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0]->allAttributes.at("ID").text, "n6");

    auto found = parser->searchNodes("ID", "n9");
    ASSERT_EQ(found.size(), 1u);
    // n9 has an end tag but nothing inside; as a search result it comes back finished rather than
    // deferred.
    EXPECT_FALSE(found[0].element->deferred);
    // n3 is the fourth node going down, hence four node steps on the full tree.
    EXPECT_EQ(unfolded(*parser->searchNodes("ID", "n3")[0].element),
              unfolded(*parse(xml)["map"]["node"]["node"]["node"]["node"].element()));
}

// A walk down a chain far deeper than the budget, reading each deferred level as it comes.
TEST(DeferredChildren, DeepChainCostsTheBudgetNotTheDepth) {
    const int depth = 6000, budget = 200;
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<a i=\"" + std::to_string(i) + "\">";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    auto top = lazyStream(xml, budget)["a"].element();
    ASSERT_TRUE(top);
    // A chain has one element per level, so levels 0 to 200 have children and level 201 is left
    // deferred.
    EXPECT_EQ(built(top).withChildren, budget + 1);

    int levels = 0, rereads = 0;
    ElementPtr at = top;
    while (at) {
        EXPECT_EQ(at->allAttributes.at("i").text, std::to_string(levels));
        ++levels;
        // A deferred element already carries its attributes, so it is checked and counted first;
        // the reread swaps in the same element with its children and adds no level.
        if (auto reread = LazyXMLParser::readDeferred(*at)) {
            at = std::move(reread);
            ++rereads;
        }
        auto children = at->xmlChildren();
        at = children.empty() ? nullptr : children.front();
    }
    EXPECT_EQ(levels, depth);
    // Each pass covers 201 levels, so rereads fall at 201, 402 and so on up to 5829: 5999 / 201
    // gives 29.
    EXPECT_EQ(rereads, (depth - 1) / (budget + 1));
}

} // namespace
