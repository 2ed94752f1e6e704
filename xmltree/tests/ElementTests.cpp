/*
 * Checks the element class and the typed node built from it, then selection, filtering and user
 * info on indexers, and last the wording of the indexing errors. Documents are written inline, and
 * expected values are compared as exact strings, counts or pointers. The selection test runs over
 * the full and the lazy parse with the same expectations, while most others use the full parse.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace treeloom;
using namespace treeloom::testing;

namespace {

// The attributes ID and TEXT must be present under exactly those names, but TEXT may be empty and
// the element's own name does not matter. Without COLOR the type falls back to "#000000".
TEST(XMLNodeElement, NeedsExactIdAndText) {
    struct Row {
        const char* xml;
        bool accepted;
        const char* type;
    };
    const Row rows[] = {
        {R"(<n ID="x" TEXT="hi"/>)", true, "#000000"},
        {R"(<n ID="x" TEXT="hi" COLOR="#FF0303"/>)", true, "#FF0303"},
        {R"(<anything ID="x" TEXT=""/>)", true, "#000000"},
        {R"(<n ID="x"/>)", false, ""},
        {R"(<n id="x" TEXT="hi"/>)", false, ""},
        {R"(<n/>)", false, ""},
    };
    for (const auto& row : rows) {
        // Both case settings must give the same answer: lower-case "id" is refused even when the
        // document itself ignores case.
        for (bool caseInsensitive : {false, true}) {
            auto root =
                Treeloom::config([&](TreeloomOptions& o) { o.caseInsensitive = caseInsensitive; })
                    .parse(row.xml)
                    .element();
            auto node = XMLNodeElement::fromElement(root->xmlChildren().at(0));
            ASSERT_EQ(node.has_value(), row.accepted) << row.xml;
            if (!node) continue;
            EXPECT_EQ(node->id, "x");
            EXPECT_EQ(node->type, row.type);
            // Compares pointers, so the node must refer to the tree's own element and not to a
            // copy.
            EXPECT_EQ(node->element, root->xmlChildren().at(0));
        }
    }
}

TEST(XMLElement, DescribesItselfAndItsText) {
    auto doc = parse(R"(<a z="1" b="2">x<c k="v">y</c>z</a>)");
    auto a = doc["a"].element();
    // Attributes print in key order, b before z, although the source has them the other way round.
    EXPECT_EQ(a->description(), R"(<a b="2" z="1">x<c k="v">y</c>z</a>)");
    EXPECT_EQ(a->text(), "xz");
    EXPECT_EQ(a->recursiveText(), "xyz");
    EXPECT_EQ(a->innerXML(), R"(x<c k="v">y</c>z)");
    EXPECT_EQ(doc.description(), a->description()); // the synthetic root is not printed
    EXPECT_EQ(doc["a"]["c"].description(), R"(<c k="v">y</c>)");
    // A failed lookup describes itself as an empty string; its message is reached through error().
    EXPECT_EQ(doc["nope"].description(), "");
}

TEST(XMLElement, AddsChildrenInOrder) {
    XMLElement root("r", 0, std::make_shared<TreeloomOptions>());
    auto first = root.addElement("a", {{"k", "1"}});
    root.addText("t");
    root.addText("u");
    auto second = root.addElement("b");
    EXPECT_EQ(first->index, 0);
    // The two text runs before it do not count, so the second element gets index 1 while it sits
    // at position 3 among the children.
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(root.count, 2);
    EXPECT_EQ(root.children.size(), 4u);
    EXPECT_EQ(root.text(), "tu");
    EXPECT_EQ(first->allAttributes.at("k"), (XMLAttribute{"k", "1"}));
}

TEST(XMLElement, AttributeLookupFollowsCaseOption) {
    auto exact = parse(R"(<a Key="v"/>)")["a"].element();
    EXPECT_FALSE(exact->attribute("key"));
    auto loose = parseIn(false, R"(<a Key="v"/>)", true)["a"].element();
    ASSERT_TRUE(loose->attribute("KEY"));
    // Ignoring case affects the lookup alone: the attribute still prints with the case it was
    // written in.
    EXPECT_EQ(loose->attribute("KEY")->description(), R"(Key="v")");
}

TEST(XMLIndexer, SelectsByAttributeAndFilters) {
    for (bool lazy : {false, true}) {
        auto doc = parseIn(lazy, R"(<r><i n="1"/><i n="2"><j/><j/></i><k/></r>)");
        // In lazy mode this is read at once, so "second" holds an element and the shared steps are
        // empty for the next lookup from doc.
        auto second = doc["r"]["i"].withAttribute("n", "2");
        ASSERT_TRUE(second.element()) << lazy;
        EXPECT_EQ(second.element()->index, 1);

        auto missing = doc["r"]["i"].withAttribute("n", "3");
        EXPECT_EQ(*missing.error(), IndexingError::attributeValue("n", "3"));
        // The key error of "zzz" is replaced by the attribute error, and the value "1" is not
        // mentioned.
        EXPECT_EQ(*doc["zzz"].withAttribute("n", "1").error(), IndexingError::attribute("n"));

        EXPECT_EQ(doc["r"]["i"].all().size(), 2u);
        EXPECT_EQ(doc["r"].children().size(), 3u);
        // The children of both "i" elements are gathered together: none from the first and two
        // from the second.
        EXPECT_EQ(doc["r"]["i"].children().size(), 2u);
        EXPECT_TRUE(doc["zzz"].all().empty());
        // Positions 0 and 2 of i, i, k pass, which leaves the first "i" and "k".
        auto odd = doc["r"].filterChildren([](const XMLElement&, int i) { return i % 2 == 0; });
        ASSERT_EQ(odd.size(), 2u);
        EXPECT_EQ(odd[1].element()->name, "k");
        auto named = doc["r"].filterAll([](const XMLElement& e, int) { return e.name != "i"; });
        ASSERT_EQ(named.size(), 2u); // r itself, then k
        EXPECT_EQ(named[0].element()->name, "r");
    }
}

TEST(XMLIndexer, CarriesUserInfo) {
    auto entry =
        Treeloom::config([](TreeloomOptions& o) { o.userInfo["who"] = std::string("me"); });
    auto doc = entry.parse("<a/>");
    EXPECT_EQ(std::any_cast<std::string>(doc["a"].userInfo().at("who")), "me");
    // There is no "b", so this is an error without options, and the shared empty map comes back.
    EXPECT_TRUE(doc["b"].userInfo().empty());
}

TEST(IndexingError, Descriptions) {
    // A position is printed in quotes just like a key, so 2 appears as "2".
    const std::pair<IndexingError, const char*> rows[] = {
        {IndexingError::attribute("ID"), R"(XML Attribute Error: Missing attribute ["ID"])"},
        {IndexingError::attributeValue("ID", "7"),
         R"(XML Attribute Error: Missing attribute ["ID"] with value ["7"])"},
        {IndexingError::keyError("node"), R"(XML Element Error: Incorrect key ["node"])"},
        {IndexingError::indexError(2), R"(XML Element Error: Incorrect index ["2"])"},
        {IndexingError::initialize("42"),
         R"(XML Indexer Error: initialization with Object ["42"])"},
        {IndexingError::encoding(), "String Encoding Error"},
        {IndexingError::unknown(), "Unknown Error"},
    };
    for (const auto& [error, text] : rows)
        EXPECT_EQ(error.description(), text);
}

} // namespace
