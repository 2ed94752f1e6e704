/*
 * Checks how angle-bracketed story text becomes names with states, and what the readers built on
 * that make of it. One table of texts feeds both removeBrackets and parseConditions, so items and
 * conditions must agree on each row. The later tests cover the auto item, nodes parsed from small
 * XML strings into artefacts or messages, and the JSON form of a condition.
 */
#include <plotwheel/ArtifactParser.h>
#include <plotwheel/BracketsLanguageParser.h>
#include <plotwheel/ConditionParser.h>
#include <plotwheel/DriverObjectParser.h>

#include <treeloom/Treeloom.h>

#include <gtest/gtest.h>

using namespace plotwheel;

namespace {

struct BracketCase {
    std::string text;
    std::optional<std::vector<StatedName>> items; // nothing: no items at all
};

void PrintTo(const BracketCase& c, std::ostream* os) {
    *os << c.text;
}
} // namespace

namespace plotwheel {
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads have to stand in the
// namespace of their types, not in the unnamed one.
void PrintTo(const StatedName& n, std::ostream* os) {
    *os << n.name << (n.state ? " true" : " false");
}
void PrintTo(const Condition& c, std::ostream* os) {
    *os << c.description();
}
} // namespace plotwheel

namespace {

// Text from separate top-level pairs is joined before it is split at commas, so "<a><b>" is the
// single item "ab". A nested pair vanishes with its content but the spaces around it stay, hence
// the two spaces in "x  y". An empty item counts beside a comma, while "<>" alone gives nothing.
const std::vector<BracketCase> bracketCases = {
    {"Photo of the house <photo_house>", {{{"photo_house", true}}}},
    {"<Key, !Letter>", {{{"key", true}, {"letter", false}}}},
    {"<a><b>", {{{"ab", true}}}},
    {"<x <hidden> y>", {{{"x  y", true}}}},
    {"<, x>", {{{"", true}, {"x", true}}}},
    {"text without brackets", std::nullopt},
    {"<>", std::nullopt},
    {">x<y", std::nullopt},
    {"<!!Door!>", {{{"door", false}}}},
    {"<do!or>", {{{"do!or", true}}}},
    {"<A ,\tB>", {{{"a", true}, {"b", true}}}},
    {"<a\n, b>", {{{"a\n", true}, {"b", true}}}}, // line breaks are not trimmed
    {"<\u00A0ÄBC\u2003>", {{{"äbc", true}}}},     // other space separators are
    {"<КЛЮЧ, !Письмо>", {{{"ключ", true}, {"письмо", false}}}},
    {"<a<\u0301>b>", {{{"a<\u0301", true}}}},             // "<" with an accent is no bracket
    {"<e\u0301,\u0301x>", {{{"e\u0301,\u0301x", true}}}}, // nor is "," with one
};

class BracketTest : public ::testing::TestWithParam<BracketCase> {};

TEST_P(BracketTest, ReadsItemsAndStates) {
    const auto& c = GetParam();
    auto items = BracketsLanguageParser::removeBrackets(c.text);
    // Must stop the test on a mismatch, because the next step dereferences both optionals.
    ASSERT_EQ(items.has_value(), c.items.has_value());
    if (items) {
        EXPECT_EQ(statedNames(*items), *c.items);
    }

    auto conditions = ConditionParser::parseConditions(c.text);
    // Text without items gives an empty condition list, not a missing one; the size check also
    // keeps the loop's index inside the expected items.
    ASSERT_EQ(conditions.size(), c.items ? c.items->size() : 0u);
    for (std::size_t i = 0; i < conditions.size(); ++i)
        EXPECT_EQ(conditions[i], (Condition{(*c.items)[i].name, (*c.items)[i].state}));
}

INSTANTIATE_TEST_SUITE_P(Texts, BracketTest, ::testing::ValuesIn(bracketCases));

// The whole item has to be a plain "auto" after trimming and lower-casing. "<a>uto<>" holds only
// the item "a", since text between pairs is not joined in.
TEST(BracketsLanguageParser, HoldsAutoWhenAnItemIsAuto) {
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"<auto>", true},    {"Say nothing <auto>", true}, {"<x, AUTO >", true},
        {"auto", false},     {"<!auto>", false},           {"<autopilot>", false},
        {"<<auto>>", false}, {"<a>uto<>", false},          {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BracketsLanguageParser::holdsAuto(c.text), c.holds) << c.text;
}

// The parsed root only wraps the node written in the string, so the node itself is the root's
// first child.
XMLNodeElement nodeOf(const std::string& xml) {
    auto root = treeloom::parse(xml).element();
    return *XMLNodeElement::fromElement(root->xmlChildren().at(0));
}

TEST(DriverObjectParser, ArtefactNodesGiveArtefactsAndEverythingElseAMessage) {
    auto artefactNode =
        nodeOf(R"(<node ID="n1" TEXT="You found them &lt;key, !letter&gt;" COLOR="#0000FF"/>)");
    auto emptyArtefact = nodeOf(R"(<node ID="n2" TEXT="&lt;&gt;" COLOR="#0000FF"/>)");
    auto robert = nodeOf(R"(<node ID="n3" TEXT="Look &lt;x&gt;"/>)");

    auto objects = DriverObjectParser().objects({artefactNode, emptyArtefact, robert});
    // Three nodes give four objects: two artefacts from the first, then one message each from the
    // blue node without items and the node without a colour.
    ASSERT_EQ(objects.size(), 4u);
    const auto& key = std::get<Artefact>(objects[0]);
    const auto& letter = std::get<Artefact>(objects[1]);
    EXPECT_EQ(std::tie(key.id, key.name, key.state), std::make_tuple("n1", "key", true));
    EXPECT_EQ(std::tie(letter.id, letter.name, letter.state),
              std::make_tuple("n1", "letter", false));
    EXPECT_EQ(std::get<Message>(objects[2]).typeValue, "#0000FF");
    EXPECT_EQ(std::get<Message>(objects[3]).name, "Look <x>");
    EXPECT_EQ(elementOf(objects[3]).id, "n3");

    // The artefact colour is matched exactly.
    EXPECT_TRUE(ArtifactParser()
                    .artefacts(nodeOf(R"(<n ID="a" TEXT="&lt;k&gt;" COLOR="#0000ff"/>)"))
                    .empty());
}

TEST(Condition, RoundTripsAsAKeyedRecord) {
    Condition c{"letter", false};
    EXPECT_EQ(c.toJson(), (QJsonObject{{"name", "letter"}, {"state", false}}));
    EXPECT_EQ(Condition::fromJson(c.toJson()), c);
    // A name of the wrong type, here with no state beside it, gives no condition.
    EXPECT_FALSE(Condition::fromJson(QJsonObject{{"name", 3}}).has_value());
    // An item may begin with U+FEFF, which is no space to trim; the record keeps it.
    for (const Condition& odd : {Condition{"\xef\xbb\xbfletter", true}, Condition{"", true},
                                 Condition{std::string("a\0b", 3), false}})
        EXPECT_EQ(Condition::fromJson(odd.toJson()), odd);
}

} // namespace
