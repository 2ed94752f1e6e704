/*
 * Turns the bracketed part of a text into items, and items into names with a state. ICU cuts the
 * text into user-perceived characters, those at depth one are gathered in a buffer, and the buffer
 * is cut at its commas into trimmed, lower-cased items. statedNames works on such items
 * afterwards, while holdsAuto only searches them.
 */
#include "plotwheel/BracketsLanguageParser.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace plotwheel {

namespace {

// The user-perceived characters of a text.
std::vector<icu::UnicodeString> graphemes(const icu::UnicodeString& text) {
    std::vector<icu::UnicodeString> out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) { // no break data: fall back to code points
        // moveIndex32 steps over a whole surrogate pair, so a character outside the basic plane is
        // not halved.
        for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
            out.emplace_back(text, i, text.moveIndex32(i, 1) - i);
        return out;
    }
    it->setText(text);
    for (int32_t start = it->first(), end = it->next(); end != icu::BreakIterator::DONE;
         start = end, end = it->next())
        out.emplace_back(text, start, end - start); // copies: the text may be a temporary
    return out;
}

// Spaces, tabs and other space separators; line breaks do not count.
bool isSpace(const icu::UnicodeString& g) {
    // A space carrying a combining mark is one character of two code points and is not trimmed.
    if (g.countChar32() != 1) return false;
    UChar32 c = g.char32At(0);
    return c == U'\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

// Only the ends are trimmed: " Old Key " becomes "old key", with its inner space kept.
std::string trimmedLowerUtf8(const std::vector<icu::UnicodeString>& piece) {
    std::size_t first = 0, last = piece.size();
    while (first < last && isSpace(piece[first]))
        ++first;
    while (last > first && isSpace(piece[last - 1]))
        --last;
    icu::UnicodeString joined;
    for (std::size_t i = first; i < last; ++i)
        joined += piece[i];
    joined.toLower(icu::Locale::getDefault());
    std::string out;
    joined.toUTF8String(out);
    return out;
}

} // namespace

std::optional<std::vector<std::string>>
BracketsLanguageParser::removeBrackets(std::string_view text) {
    // Text at depth two or more is dropped: "<key, <x> !letter>" gives "key" and "!letter".
    // Separate sections run together, so "<a> <b>" gives the single item "ab".
    int depth = 0;
    icu::UnicodeString buffer;
    for (const auto& g : graphemes(icu::UnicodeString::fromUTF8(
             icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))))) {
        if (g == u"<")
            ++depth;
        else if (g == u">")
            --depth;
        else if (depth == 1)
            buffer += g;
    }
    // "<>" ends here, but "< >" goes on and gives one empty item.
    if (buffer.isEmpty()) return std::nullopt;

    std::vector<std::string> items;
    std::vector<icu::UnicodeString> piece;
    for (const auto& g : graphemes(buffer)) {
        if (g == u",") {
            items.push_back(trimmedLowerUtf8(piece));
            piece.clear();
        } else {
            piece.push_back(g);
        }
    }
    // The last item has no comma after it to push it; "<key,>" therefore gives "key" and an empty
    // item.
    items.push_back(trimmedLowerUtf8(piece));
    return items;
}

bool BracketsLanguageParser::holdsAuto(std::string_view text) {
    auto items = removeBrackets(text);
    return items && std::find(items->begin(), items->end(), "auto") != items->end();
}

std::vector<StatedName> statedNames(const std::vector<std::string>& items) {
    std::vector<StatedName> out;
    for (const auto& item : items) {
        // An empty item has no first character and comes out as an empty name with state true.
        auto first = graphemes(icu::UnicodeString::fromUTF8(item));
        if (!first.empty() && first.front() == u"!") {
            std::string name;
            // Dropping single bytes is sound, since in UTF-8 the byte of "!" never occurs inside a
            // longer character.
            for (char c : item)
                if (c != '!') name += c;
            out.push_back({std::move(name), false});
        } else {
            out.push_back({item, true});
        }
    }
    return out;
}

} // namespace plotwheel
