#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesperholm::text {

// Text in Latin script and counted as a reader sees it. Every text is UTF-8; an ill-formed one
// gives nothing rather than a guess.
class LatinText {
public:
    virtual ~LatinText() = default;

    // The text transliterated to Latin script, as the CLDR transform Any-Latin does it.
    virtual std::optional<std::string> toLatin(std::string_view text) const = 0;
    // The text decomposed canonically with every combining mark removed, then recomposed.
    virtual std::optional<std::string> withoutMarks(std::string_view text) const = 0;
    // The number of user-perceived characters (extended grapheme clusters); nothing when the text
    // is ill-formed.
    virtual std::optional<std::size_t> graphemeCount(std::string_view text) const = 0;
};

// The ICU implementation, built once on first use (building Any-Latin takes tens of
// milliseconds) and safe from any thread.
std::shared_ptr<const LatinText> icuLatinText();

} // namespace vesperholm::text
