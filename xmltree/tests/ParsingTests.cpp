// Navigation cases, each run over the full parse and again over the lazy parse: both modes must
// give the same answers.
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace treeloom;
using namespace treeloom::testing;

namespace {

// One navigation case: the names and positions to apply, and the result as render() prints it,
// which is "element" or "list" with the markup, or the error's description. The name becomes part
// of the test's name, so it must be unique and use only letters, digits and underscores.
struct ChainCase {
    const char* name;
    std::string xml;
    std::vector<Step> steps;
    std::string expected;
    // Last and with a default, so that rows can leave it out.
    bool caseInsensitive = false;
};

// Must stay above chainCases, which copies both strings at start-up: objects in one source file
// are initialised from top to bottom.
const std::string pair = "<a><b/><b/></a>";
const std::string story =
    R"(<map><node ID="c" TEXT="centre"><node ID="s" TEXT="start"><node ID="x" TEXT="deep"/></node><arrowlink DESTINATION="x"/><node ID="t" TEXT="two"/></node></map>)";

// The first rows share a document with two "b" elements in "a", so "b" gives a list with positions
// 0 and 1, and 2 is already past the end. "a" has a single match and therefore answers to 0 but
// not to 1. When several steps fail, the last one is reported: x, a, 0 ends as an index error for
// 0 and not as a key error for x. Empty elements are expected with both tags, since that is how
// they print.
const std::vector<ChainCase> chainCases = {
    {"list_of_two", pair, {"a", "b"}, "list | <b></b> | <b></b>"},
    {"second_of_list", "<a><b k=\"1\"/><b k=\"2\"/></a>", {"a", "b", 1}, "element <b k=\"2\"></b>"},
    {"past_end_of_list", pair, {"a", "b", 2}, "XML Element Error: Incorrect index [\"2\"]"},
    {"negative_position", pair, {"a", "b", -1}, "XML Element Error: Incorrect index [\"-1\"]"},
    {"name_on_a_list", pair, {"a", "b", "c"}, "XML Element Error: Incorrect key [\"c\"]"},
    {"element_answers_zero", pair, {"a", 0}, "element <a><b></b><b></b></a>"},
    {"element_refuses_one", pair, {"a", 1}, "XML Element Error: Incorrect index [\"1\"]"},
    {"missing_name", pair, {"x"}, "XML Element Error: Incorrect key [\"x\"]"},
    {"error_carries_last_step", pair, {"x", "a", 0}, "XML Element Error: Incorrect index [\"0\"]"},
    {"no_steps_is_the_document", pair, {}, "element <a><b></b><b></b></a>"},
    {"start_node_path",
     story,
     {"map", "node", "node", 0},
     "element <node ID=\"s\" TEXT=\"start\"><node ID=\"x\" TEXT=\"deep\"></node></node>"},
    {"second_story_node",
     story,
     {"map", "node", "node", 1},
     "element <node ID=\"t\" TEXT=\"two\"></node>"},
    {"text_runs_kept", "<a>x&amp;y<b>in</b>z</a>", {"a"}, "element <a>x&y<b>in</b>z</a>"},
    {"cdata_is_text", "<a><![CDATA[1<2]]></a>", {"a"}, "element <a>1<2</a>"},
    {"whitespace_between_elements", "<a>\n  <b/>\n</a>", {"a"}, "element <a>\n  <b></b>\n</a>"},
    {"malformed_keeps_what_was_built", "<a><b>t</b><c>", {"a", "b"}, "element <b>t</b>"},
    {"case_insensitive_names",
     "<root><node/><NODE/></root>",
     {"ROOT", "Node"},
     "list | <node></node> | <NODE></NODE>",
     true},
    {"case_sensitive_by_default",
     "<root><node/><NODE/></root>",
     {"root", "NODE"},
     "element <NODE></NODE>"},
};

// GoogleTest finds this through the argument's namespace and prints the short name on failure
// instead of the raw bytes of the struct.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter pairs a row with a mode, where true means lazy.
class ChainTest : public ::testing::TestWithParam<std::tuple<ChainCase, bool>> {};

TEST_P(ChainTest, GivesTheExpectedResult) {
    const auto& [c, lazy] = GetParam();
    // The same expected string serves both modes, so a difference between them fails at least one
    // of the two tests.
    auto result = applyChain(parseIn(lazy, c.xml, c.caseInsensitive), c.steps);
    EXPECT_EQ(render(result), c.expected);
}

// Combine runs the 18 rows in both modes, 36 tests in all.
INSTANTIATE_TEST_SUITE_P(BothModes, ChainTest,
                         ::testing::Combine(::testing::ValuesIn(chainCases), ::testing::Bool()),
                         [](const auto& info) {
                             // The suffix is needed because each row appears twice and GoogleTest
                             // requires unique names.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_lazy" : "_full");
                         });

TEST(FullParse, ReportsParseErrorsOnlyWhenAsked) {
    const std::string broken = "<a>\n  <b></a>";
    // By default the part built before the error is kept and the result is an ordinary element.
    EXPECT_EQ(parse(broken).kind(), XMLIndexer::Kind::element);

    auto detected =
        Treeloom::config([](TreeloomOptions& o) { o.detectParsingErrors = true; }).parse(broken);
    ASSERT_EQ(detected.kind(), XMLIndexer::Kind::parsingError);
    EXPECT_EQ(detected.parsingError()->line, 2);
    // Lines and columns count from 1. The second line has two spaces and a 3-character tag, so the
    // closing tag starts at column 6 and its name, the mismatch, is at column 8.
    EXPECT_EQ(detected.parsingError()->column, 8);
    EXPECT_EQ(detected.parsingError()->reason, "mismatched tag");
}

TEST(FullParse, SplitTextStaysInSeparateRuns) {
    auto a = parse("<a>one&amp;two</a>")["a"].element();
    ASSERT_TRUE(a);
    // The runs are "one", the resolved ampersand and "two"; text() joins them without a separator.
    EXPECT_EQ(a->children.size(), 3u);
    EXPECT_EQ(a->text(), "one&two");
}

// The index runs over all child elements whatever their names and skips text, so the second "b"
// gets 2 although it is the fifth child.
TEST(FullParse, NumbersChildElementsInOrder) {
    auto a = parse("<a>t<b/><c/>t<b/></a>")["a"].element();
    auto kids = a->xmlChildren();
    ASSERT_EQ(kids.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kids[static_cast<std::size_t>(i)]->index, i);
    EXPECT_EQ(a->count, 3);
}

TEST(FullParse, NamespacesGiveLocalNames) {
    const std::string xml = R"(<x:a xmlns:x="urn:x"><x:b x:k="v"/></x:a>)";
    auto plain = parse(xml);
    // By default the prefix is part of the name, so lookups must spell it out.
    EXPECT_TRUE(plain["x:a"]["x:b"].element());

    auto local =
        Treeloom::config([](TreeloomOptions& o) { o.shouldProcessNamespaces = true; }).parse(xml);
    // With namespaces processed the prefix is gone from element and attribute names alike, so
    // "x:k" is found as "k".
    auto b = local["a"]["b"].element();
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->attribute("k"));
    EXPECT_EQ(b->attribute("k")->text, "v");
}

TEST(TextInput, EncodesBeforeParsing) {
    const std::string text = "<a>Привет</a>";
    // The text is given as UTF-8 and is encoded as the option says before parsing. Whatever
    // encoding lies between, text() must return the original UTF-8.
    for (auto encoding : {Encoding::utf8, Encoding::utf16LittleEndian, Encoding::utf16BigEndian}) {
        auto result =
            Treeloom::config([&](TreeloomOptions& o) { o.encoding = encoding; }).parseText(text);
        ASSERT_TRUE(result["a"].element());
        EXPECT_EQ(result["a"].element()->text(), "Привет");
    }
    auto latin = Treeloom::config([](TreeloomOptions& o) { o.encoding = Encoding::isoLatin1; });
    // In Latin-1 the accented letter is a single byte, and it has to come back as the two bytes of
    // its UTF-8 form.
    EXPECT_EQ(latin.parseText("<a>café</a>")["a"].element()->text(), "café");

    // Characters the encoding cannot hold, and input that is not text at all.
    auto ascii = Treeloom::config([](TreeloomOptions& o) { o.encoding = Encoding::ascii; });
    // ASCII cannot hold the accented letter, nor Latin-1 the Cyrillic. The other three inputs are
    // not valid UTF-8: a lead byte without its second byte, an encoded surrogate (U+D800) and an
    // overlong form of the slash.
    for (const auto& [entry, input] :
         std::vector<std::pair<Treeloom, std::string>>{{ascii, "<a>café</a>"},
                                                       {latin, text},
                                                       {Treeloom(), "<a>\xC3</a>"},
                                                       {Treeloom(), "<a>\xED\xA0\x80</a>"},
                                                       {Treeloom(), "<a>\xC0\xAF</a>"}}) {
        auto result = entry.parseText(input);
        ASSERT_EQ(result.kind(), XMLIndexer::Kind::xmlError) << input;
        EXPECT_EQ(result.error()->description(), "String Encoding Error");
    }
    // The byte FF never occurs in UTF-8. The error is there at once, without any lookup, where
    // valid text would give a stream.
    EXPECT_EQ(Treeloom::lazyText("<a>\xFF</a>").kind(), XMLIndexer::Kind::xmlError);
}

} // namespace
