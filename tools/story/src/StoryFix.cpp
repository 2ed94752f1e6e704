/*
 * Rewrites node colours in the raw bytes of a story map and copies everything else through
 * unchanged. One pass moves `at` forward: the text up to the next '<' goes out first, then the
 * markup that starts there, so the result holds the treated form of all bytes before `at`. Working
 * on bytes rather than on a parsed tree keeps spacing, attribute order and quoting as they were.
 * Each replacement is counted under its old and new colour, and changed() adds those counts up.
 */
#include "storytool/StoryFix.h"

#include "storytool/StoryModel.h"

#include <cctype>
#include <string_view>

namespace storytool {

namespace {

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' ||
           c == '.';
}

} // namespace

// Sums replacements, not distinct colour pairs: counts of 3 and 2 give 5.
int FixResult::changed() const {
    int n = 0;
    for (const auto& [what, count] : colours)
        n += count;
    return n;
}

FixResult fixStory(const std::string& bytes) {
    FixResult result;
    std::string& out = result.bytes;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t open = bytes.find('<', at);
        if (open == std::string::npos) break;
        out.append(bytes, at, open - at);
        // Comments, CDATA and processing instructions are copied whole.
        bool copied = false;
        for (auto [begin, end] :
             {std::pair{"<!--", "-->"}, std::pair{"<![CDATA[", "]]>"}, std::pair{"<?", "?>"}}) {
            if (bytes.compare(open, std::string_view(begin).size(), begin) != 0) continue;
            std::size_t close = bytes.find(end, open);
            close =
                close == std::string::npos ? bytes.size() : close + std::string_view(end).size();
            out.append(bytes, open, close - open);
            at = close;
            copied = true;
            break;
        }
        if (!copied) {
            // A tag, up to its '>' outside quotes.
            std::size_t close = open + 1;
            // Holds the open quote character or 0, so a '>' inside an attribute value does not end
            // the tag.
            char quote = 0;
            for (; close < bytes.size(); ++close) {
                char c = bytes[close];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            // An unclosed tag runs to the end of the input and is still copied.
            close = close < bytes.size() ? close + 1 : bytes.size();
            std::string tag = bytes.substr(open, close - open);
            // The character after "<node" must end the name: "<node " and "<node>" pass, "<nodes"
            // and "</node>" do not.
            const bool node =
                tag.compare(0, 5, "<node") == 0 && tag.size() > 5 && !isNameChar(tag[5]);
            if (node) {
                // Each attribute: name, '=', a quoted value.
                std::size_t i = 5;
                while (i < tag.size()) {
                    while (i < tag.size() && !isNameChar(tag[i]))
                        ++i;
                    std::size_t nameStart = i;
                    while (i < tag.size() && isNameChar(tag[i]))
                        ++i;
                    std::string_view name(tag.data() + nameStart, i - nameStart);
                    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
                        ++i;
                    if (i >= tag.size() || tag[i] != '=') continue;
                    ++i;
                    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
                        ++i;
                    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
                    const char q = tag[i++];
                    const std::size_t valueStart = i;
                    const std::size_t valueEnd = tag.find(q, valueStart);
                    if (valueEnd == std::string::npos) break;
                    // Step past the whole value before looking at the name, so that COLOR= written
                    // inside another attribute's value is not taken for an attribute.
                    i = valueEnd + 1;
                    if (name != "COLOR") continue;
                    std::string_view value(tag.data() + valueStart, valueEnd - valueStart);
                    const KindColour* known = kindColourLike(value);
                    if (!known) continue;
                    // Count before replacing: value is a view into tag and would show other
                    // characters afterwards.
                    ++result.colours[std::string(value) + " -> " + std::string(known->colour)];
                    tag.replace(valueStart, value.size(), known->colour);
                }
            }
            out += tag;
            at = close;
        }
    }
    if (at < bytes.size()) out.append(bytes, at, std::string::npos);
    return result;
}

} // namespace storytool
