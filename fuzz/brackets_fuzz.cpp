// Feeds arbitrary node texts to the bracket reader and everything built on it: the condition
// items, the artefacts of a node and the objects of a story step.
//
// Input layout: the first byte selects, the rest is the node text.
//   bits 0-1  0: items only, 1: conditions, 2: artefacts of one node, 3: objects of several nodes
//             (the text split at NUL bytes, one node each)
//   bits 2-3  the node colour for 2 and 3: artefact blue, Robert black, answer red, condition brown
//
// Besides "no crash", the readers must agree with each other, items must be valid UTF-8, and for
// plain ASCII items writing them back between brackets must read the same items again.

#include <plotwheel/ArtifactParser.h>
#include <plotwheel/BracketsLanguageParser.h>
#include <plotwheel/ConditionParser.h>
#include <plotwheel/DriverObjectParser.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using plotwheel::BracketsLanguageParser;

namespace {

// Grapheme breaking is linear, but a node text is a line of a story, not a book.
constexpr std::size_t maxInput = 8 * 1024;

[[noreturn]] void fail(const char* what, std::string_view text = {}) {
    std::fprintf(stderr, "brackets_fuzz: %s\n", what);
    if (!text.empty()) std::fprintf(stderr, "--- text:\n%.*s\n", int(text.size()), text.data());
    std::abort();
}

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
        if (n == 0 || i + n > s.size()) return false;
        std::uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

bool plainAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::optional<std::vector<std::string>> checkedItems(std::string_view text) {
    auto items = BracketsLanguageParser::removeBrackets(text);
    if (!items) return items;
    if (items->empty()) fail("items read, but none");
    bool ascii = true;
    for (const auto& item : *items) {
        if (!validUtf8(item)) fail("an item is not valid UTF-8", item);
        ascii = ascii && plainAscii(item);
    }
    auto named = plotwheel::statedNames(*items);
    if (named.size() != items->size()) fail("statedNames changed the number of items", text);
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (!named[i].state && named[i].name.find('!') != std::string::npos)
            fail("a negated name still holds '!'", text);
        if (named[i].state && named[i].name != (*items)[i]) fail("a plain item changed", text);
    }
    if (ascii) {
        // ASCII has no combining marks, so the separators stay what they were. The leading
        // space keeps a lone empty item from reading as "<>".
        std::string again = "< ";
        for (std::size_t i = 0; i < items->size(); ++i) {
            if (i) again += ", ";
            again += (*items)[i];
        }
        again += '>';
        for (const auto& item : *items) {
            for (char c : item)
                if (c >= 'A' && c <= 'Z') fail("an ASCII item is not lower-cased", item);
            if (!item.empty() && (item.front() == ' ' || item.front() == '\t' ||
                                  item.back() == ' ' || item.back() == '\t'))
                fail("an item is not trimmed", item);
        }
        auto reread = BracketsLanguageParser::removeBrackets(again);
        if (!reread || *reread != *items) fail("items written back read differently", again);
    }
    return items;
}

std::size_t itemCount(std::string_view text) {
    auto items = BracketsLanguageParser::removeBrackets(text);
    return items ? items->size() : 0;
}

void conditions(std::string_view text, const std::optional<std::vector<std::string>>& items) {
    auto parsed = plotwheel::ConditionParser::parseConditions(text);
    auto named = items ? plotwheel::statedNames(*items) : std::vector<plotwheel::StatedName>();
    if (parsed.size() != named.size()) fail("conditions and items differ in number", text);
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (parsed[i].name != named[i].name || parsed[i].state != named[i].state)
            fail("a condition differs from its item", text);
        auto back = plotwheel::Condition::fromJson(parsed[i].toJson());
        if (!back || !(*back == parsed[i])) fail("a condition does not survive its JSON", text);
        parsed[i].description();
    }
}

const char* colour(std::uint8_t flags) {
    static const char* colours[] = {"#0000FF", "#000000", "#FF0303", "#984807"};
    return colours[(flags >> 2) & 3];
}

void artefacts(std::string_view text, std::uint8_t flags) {
    plotwheel::XMLNodeElement node{"ID_1", std::string(text), colour(flags), nullptr};
    auto found = plotwheel::ArtifactParser().artefacts(node);
    std::size_t expected = node.type == "#0000FF" ? itemCount(text) : 0;
    if (found.size() != expected) fail("artefacts and items differ in number", text);
    for (const auto& a : found)
        if (a.id != node.id || a.element.text != node.text) fail("an artefact lost its node", text);
}

void objects(std::string_view text, std::uint8_t flags) {
    std::vector<plotwheel::XMLNodeElement> nodes;
    std::size_t from = 0;
    for (int n = 0; from <= text.size() && n < 16; ++n) {
        auto end = std::min(text.find('\0', from), text.size());
        nodes.push_back({"ID_" + std::to_string(n), std::string(text.substr(from, end - from)),
                         n % 2 ? "#0000FF" : colour(flags), nullptr});
        from = end + 1;
    }
    auto made = plotwheel::DriverObjectParser().objects(nodes);
    std::size_t expected = 0;
    for (const auto& node : nodes) {
        std::size_t n = node.type == "#0000FF" ? itemCount(node.text) : 0;
        expected += n ? n : 1;
    }
    if (made.size() != expected) fail("objects and nodes differ in number", text);
    for (const auto& object : made)
        if (auto* m = std::get_if<plotwheel::Message>(&object); m && m->name != m->element.text)
            fail("a message lost its text", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > maxInput) return -1;
    std::uint8_t flags = size > 0 ? data[0] : 0;
    std::string_view text;
    if (size > 1) text = {reinterpret_cast<const char*>(data) + 1, size - 1};

    auto items = checkedItems(text);
    switch (flags & 3) {
    case 1:
        conditions(text, items);
        break;
    case 2:
        artefacts(text, flags);
        break;
    case 3:
        objects(text, flags);
        break;
    default:
        break;
    }
    return 0;
}
