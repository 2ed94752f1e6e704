/*
 * Pins down how TimeDistance turns text into seconds, for a single message and for a list of
 * answers. Two tables of cases drive the parameterized suites: a row's strings become messages
 * through messageOf, and the result is compared with the row's seconds. A last test swaps in text
 * tools that fail halfway, to show that a failed count reaches both distances.
 */
#include <gameplay/TimeDistance.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vesperholm::Message;
using vesperholm::TimeDistance;

namespace {

Message messageOf(std::string text) {
    Message message;
    message.id = "ID_1";
    message.text = std::move(text);
    return message;
}

// `times` counts pieces, not bytes: 100 of the two-byte "ё" give 200 bytes but 100 symbols.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

struct TypingCase {
    const char* name;
    std::string text;
    // Negative when counting must fail; `seconds` is checked all the same.
    std::int64_t symbols;
    double seconds; // as the 32-bit arithmetic gives it
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypingCase.
void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<TypingCase>& typingCases() {
    // Symbols times 0.125, held between 0.4 and 8: "abc" gives 0.375 and is raised, 64 symbols
    // land exactly on 8, 200 would give 25. The minimum is written double(0.4f) because the
    // comparison is exact and 0.4f widened is not the double 0.4.
    static const std::vector<TypingCase> all = {
        {"empty", "", 0, double(0.4f)},
        {"three raised to minimum", "abc", 3, double(0.4f)},
        {"four", "abcd", 4, 0.5},
        {"english", "Where are you?", 14, 1.75},
        {"sixty four", repeated("a", 64), 64, 8.0},
        {"two hundred capped", repeated("a", 200), 200, 8.0},
        {"russian", "Привет, ты где?", 15, 1.875},
        {"russian with marks", "Ещё чуть-чуть", 13, 1.625},
        {"russian capped", repeated("ё", 100), 100, 8.0},
        {"mixed", "Ok, ладно 👍", 11, 1.375},
        // Counted on the transliteration "ri ben", not on the two characters.
        {"japanese", "日本", 6, 0.75},
        {"combined graphemes", "e\u0301👨‍👩‍👧", 2, double(0.4f)},
        // Ill-formed UTF-8 cannot be transliterated: 15 symbols.
        {"transliteration fails", "\xff\xfe", -1, 1.875},
    };
    return all;
}

class MessageDistance : public testing::TestWithParam<TypingCase> {};

TEST_P(MessageDistance, isAnEighthOfASecondPerSymbolWithinClamps) {
    const auto& c = GetParam();
    TimeDistance distance;
    auto symbols = distance.countSymbols(c.text);
    if (c.symbols < 0)
        EXPECT_FALSE(symbols);
    else
        EXPECT_EQ(symbols, c.symbols);
    EXPECT_EQ(distance.messageDistance(messageOf(c.text)), c.seconds);
}

std::string caseName(const char* name) {
    std::string out = name;
    // Test names may hold no spaces; other punctuation is not replaced, so keep it out of the case
    // names.
    for (char& ch : out)
        if (ch == ' ') ch = '_';
    return out;
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageDistance, testing::ValuesIn(typingCases()),
                         [](const auto& info) { return caseName(info.param.name); });

struct AnswersCase {
    const char* name;
    std::vector<std::string> texts;
    double seconds;
};

void PrintTo(const AnswersCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<AnswersCase>& answersCases() {
    // Total symbols times 0.2, held between 6 and 20: 150 symbols would give 30. The 20 and 30
    // symbols are summed before clamping; clamped one by one they would give 6 + 6 = 12, not 10.
    static const std::vector<AnswersCase> all = {
        {"none", {}, 6.0},
        {"ten raised to minimum", {"Yes", "Nope!!"}, 6.0},
        {"fifty", {repeated("a", 20), repeated("б", 30)}, 10.0},
        {"hundred fifty capped", {repeated("a", 100), repeated("ж", 50)}, 20.0},
        {"forty one", {repeated("a", 41)}, double(41.0f * 0.2f)},
        // A failing text adds nothing rather than 15: 35 symbols.
        {"failing adds nothing", {repeated("a", 35), "\xc3"}, 7.0},
    };
    return all;
}

class AnswersDistance : public testing::TestWithParam<AnswersCase> {};

TEST_P(AnswersDistance, isAFifthOfASecondPerSymbolWithinClamps) {
    const auto& c = GetParam();
    std::vector<Message> messages;
    for (const auto& text : c.texts)
        messages.push_back(messageOf(text));
    EXPECT_EQ(TimeDistance().answersDistance(messages), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswersDistance, testing::ValuesIn(answersCases()),
                         [](const auto& info) { return caseName(info.param.name); });

// Text tools whose second step fails: counting must fail too.
class MarksFail final : public vesperholm::text::LatinText {
public:
    std::optional<std::string> toLatin(std::string_view text) const override {
        return std::string(text);
    }
    std::optional<std::string> withoutMarks(std::string_view) const override {
        return std::nullopt;
    }
    // Would count "abcd" as 4, so a skipped failure would show as 0.5 seconds below.
    std::optional<std::size_t> graphemeCount(std::string_view text) const override {
        return text.size();
    }
};

TEST(TimeDistance, failsWhenStrippingMarksFails) {
    TimeDistance distance(std::make_shared<MarksFail>());
    EXPECT_FALSE(distance.countSymbols("abcd"));
    EXPECT_EQ(distance.messageDistance(messageOf("abcd")), 1.875);
    // Counted, 100 symbols would give 20; the failed text adds nothing, which leaves the minimum.
    EXPECT_EQ(distance.answersDistance({messageOf(repeated("a", 100))}), 6.0);
}

} // namespace
