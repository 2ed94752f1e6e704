/*
 * Runs the shared ICU text service through a table of strings and a few narrower tests. Each row
 * is transliterated, stripped of marks and then counted, so one row covers all three operations in
 * sequence. The other tests call the operations directly, for ill-formed bytes, an embedded NUL
 * and use from several threads.
 */
#include <text/LatinText.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using vesperholm::text::icuLatinText;

namespace {

struct Case {
    const char* name;
    std::string text;
    std::string latin;     // toLatin, then withoutMarks
    std::size_t graphemes; // of the result
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The count is that of the stripped result: "decomposed accent" goes in as four code points and
// comes out as "ete", so 3. U+02B9 is a modifier letter, not a mark, so it stays and is counted.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"empty", "", "", 0},
        {"ascii", "Hello, world!", "Hello, world!", 13},
        {"accents", "Café naïve résumé", "Cafe naive resume", 17},
        {"decomposed accent", "e\u0301t\u00e9", "ete", 3},
        {"russian", "Привет, мир!", "Privet, mir!", 12},
        // Any-Latin writes ё, й and ш with marks (ë, j, š); they go with the marks.
        {"russian marks", "ёж, йод, шум", "ez, jod, sum", 12},
        {"soft sign stays", "ночь", "noc\u02b9", 4},
        {"greek", "Ελλάδα", "Ellada", 6},
        {"mixed", "Ok, да", "Ok, da", 6},
        {"crlf is one", "a\r\nb", "a\r\nb", 3},
        {"emoji", "hi 👋", "hi 👋", 4},
        {"skin tone", "👋🏽", "👋🏽", 1},
        {"zwj family", "👨‍👩‍👧", "👨‍👩‍👧", 1},
        {"flag", "🇳🇴🇷🇺", "🇳🇴🇷🇺", 2},
        // The variation selector is a nonspacing mark and goes; the heart stays one character.
        {"variation selector", "❤️", "❤", 1},
    };
    return all;
}

class LatinTextCases : public testing::TestWithParam<Case> {};

TEST_P(LatinTextCases, transliteratesStripsAndCounts) {
    const auto& c = GetParam();
    auto text = icuLatinText();
    auto latin = text->toLatin(c.text);
    // An assertion, not an expectation: the next step dereferences the result, which must not
    // happen when it is empty.
    ASSERT_TRUE(latin);
    auto bare = text->withoutMarks(*latin);
    ASSERT_TRUE(bare);
    EXPECT_EQ(*bare, c.latin);
    EXPECT_EQ(text->graphemeCount(*bare), c.graphemes);
}

INSTANTIATE_TEST_SUITE_P(Texts, LatinTextCases, testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest takes only letters, digits and underscores in a test name, so "zwj family"
    // becomes "zwj_family".
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

TEST(LatinText, countsGraphemesNotCodePoints) {
    auto text = icuLatinText();
    EXPECT_EQ(text->graphemeCount("e\u0301"), 1u);
    EXPECT_EQ(text->graphemeCount("\u1100\u1161\u11a8"), 1u); // Hangul jamo of one syllable
    EXPECT_EQ(text->graphemeCount("мир"), 3u);
}

TEST(LatinText, stripsEveryKindOfMark) {
    // Nonspacing (U+0301), spacing (U+0903) and enclosing (U+20DD) marks.
    EXPECT_EQ(icuLatinText()->withoutMarks("a\u0301\u0903\u20dd"), "a");
}

TEST(LatinText, refusesIllFormedUtf8) {
    auto text = icuLatinText();
    // In turn: a byte that UTF-8 never uses, a lead byte cut off before its continuation, and the
    // encoded surrogate U+D800.
    for (std::string bad :
         {std::string("\xff"), std::string("ab\xc3"), std::string("\xed\xa0\x80")}) {
        EXPECT_FALSE(text->toLatin(bad)) << bad;
        EXPECT_FALSE(text->withoutMarks(bad)) << bad;
        EXPECT_FALSE(text->graphemeCount(bad)) << bad;
    }
}

TEST(LatinText, keepsEmbeddedNul) {
    // The explicit lengths keep the NUL, where a plain literal would end. The input is four bytes
    // because б takes two.
    EXPECT_EQ(icuLatinText()->toLatin(std::string("a\0б", 4)), std::string("a\0b", 3));
}

TEST(LatinText, givesTheSameFromSeveralThreads) {
    auto text = icuLatinText();
    const std::string input = "Смотритель маяка: «шторм пройдёт»";
    const auto expected = text->toLatin(input);
    const auto expectedCount = text->graphemeCount(input);
    std::vector<std::thread> threads;
    // One slot per thread, so the counts need no lock; they are read after every thread has been
    // joined.
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                if (text->toLatin(input) != expected || text->graphemeCount(input) != expectedCount)
                    ++mismatches[std::size_t(t)];
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

} // namespace
