/*
 * Builds small or very deep FreeMind maps as plain XML text, each around one awkward shape: a long
 * chain, a condition that links to itself, or conditions that fan out. Each public function calls
 * begin first and end last, and between them writes nodes by open, leaf and link. The helpers
 * share one GeneratedMap, appending both the bytes and the ids, so ids follow document order
 * without a second pass. An element written by open stays open until its caller appends the
 * closing tag, so nesting is simply a matter of when those tags are written.
 */
#include "storymapgen/HostileMaps.h"

#include <algorithm>

namespace storymapgen {
namespace {

// Fixed width, so that no id is a part of another (lookups match ids by containment).
std::string padded(const char* prefix, long long n, int width) {
    // A number longer than the width is kept whole rather than cut, so the width must come from
    // the largest number in use. With width 3, 7 gives N007 and 119 gives N119.
    std::string digits = std::to_string(n);
    return prefix + std::string(std::size_t(std::max(0, width - int(digits.size()))), '0') + digits;
}

// The count is for the largest index, not for the number of items: ten items run from 0 to 9 and
// need one digit.
int digitsOf(long long n) {
    return int(std::to_string(std::max(0LL, n)).size());
}

// The text goes into the attribute unescaped, so callers must pass text without XML special
// characters. A null color leaves the attribute out.
void open(GeneratedMap& map, const std::string& id, const std::string& text, const char* color) {
    map.xml += "<node ID=\"" + id + "\" TEXT=\"" + text + "\"";
    if (color) map.xml += std::string(" COLOR=\"") + color + "\"";
    map.xml += ">\n";
    map.ids.push_back(id);
}

void leaf(GeneratedMap& map, const std::string& id, const std::string& text, const char* color) {
    map.xml += "<node ID=\"" + id + "\" TEXT=\"" + text + "\"";
    if (color) map.xml += std::string(" COLOR=\"") + color + "\"";
    map.xml += "/>\n";
    map.ids.push_back(id);
}

void link(GeneratedMap& map, const std::string& destination) {
    map.xml += "<arrowlink DESTINATION=\"" + destination + "\"/>\n";
}

// Assigns the xml instead of appending, so anything written earlier would be lost. The central
// node's id is not recorded, as ids holds story nodes only.
void begin(GeneratedMap& map, const char* title) {
    map.xml = "<map version=\"1.0.1\">\n<node ID=\"central\" TEXT=\"";
    map.xml += title;
    map.xml += "\">\n";
}

void end(GeneratedMap& map) {
    map.xml += "</node>\n</map>\n";
    if (!map.ids.empty()) map.startId = map.ids.front();
}

constexpr const char* condition = "#984807";
constexpr const char* answer = "#FF0303";

} // namespace

GeneratedMap generateChain(const ChainOptions& options) {
    GeneratedMap map;
    const int length = std::max(1, options.length);
    const int width = digitsOf(length - 1);
    map.xml.reserve(std::size_t(length) * 48 + 256);
    map.ids.reserve(std::size_t(length));
    begin(map, "A long chain of lines");
    for (int i = 0; i < length; ++i)
        open(map, padded("N", i, width), "Line " + std::to_string(i), i % 2 ? "#000000" : nullptr);
    // The link is written while the last line is still open, which makes it that line's child. An
    // index past the end is clamped to the last line, which then links to itself.
    if (options.loopBackTo >= 0) {
        link(map, padded("N", std::min(options.loopBackTo, length - 1), width));
        map.idsWithArrowLinks.push_back(map.ids.back());
    }
    // All the lines close together here, since each one contains the next.
    for (int i = 0; i < length; ++i)
        map.xml += "</node>";
    map.xml += '\n';
    end(map);
    return map;
}

GeneratedMap generateSelfLoopCondition(int selfLinks) {
    GeneratedMap map;
    begin(map, "A condition that leads back to itself");
    open(map, "start", "Start", nullptr);
    open(map, "loop", "Loop", condition);
    leaf(map, "still", "Still here", nullptr);
    for (int i = 0; i < selfLinks; ++i)
        link(map, "loop");
    // With zero or negative selfLinks the loop above writes nothing, so the node must not be
    // reported as holding links.
    if (selfLinks > 0) map.idsWithArrowLinks.push_back("loop");
    map.xml += "</node>\n</node>\n";
    end(map);
    return map;
}

GeneratedMap generateConditionFanOut(const FanOutOptions& options) {
    GeneratedMap map;
    const int width = std::max(1, options.width);
    const int levels = std::max(0, options.levels);
    // Indexes stop at width-1 but levels run up to and including levels, hence the different
    // arguments. Width 3 and levels 3 give ids from L1_0 to L3_2.
    const int w = digitsOf(width - 1), l = digitsOf(levels);
    auto levelId = [&](int level, int i) { return padded("L", level, l) + padded("_", i, w); };
    auto text = [](int level, int i) {
        return "Fan " + std::to_string(level) + "." + std::to_string(i);
    };
    begin(map, "Conditions that fan out");
    open(map, "start", "Start", nullptr);

    if (options.viaLinks) {
        open(map, "fan", "Fan 0.0", condition);
        // Without further levels the first condition is itself the last level, so it holds the
        // deep line and no links.
        if (levels == 0) leaf(map, "deep", "Deep line", nullptr);
        for (int i = 0; levels > 0 && i < width; ++i)
            link(map, levelId(1, i));
        if (levels > 0) map.idsWithArrowLinks.push_back("fan");
        map.xml += "</node>\n";
        leaf(map, "answer", "Go on", answer);
        map.xml += "</node>\n";
        // The levels wait beside the start node, reached only through the links.
        open(map, "shelf", "Levels", nullptr);
        for (int level = 1; level <= levels; ++level) {
            for (int i = 0; i < width; ++i) {
                open(map, levelId(level, i), text(level, i), condition);
                if (level == levels) {
                    leaf(map, padded("D", i, w), "Deep line", nullptr);
                } else {
                    for (int k = 0; k < width; ++k)
                        link(map, levelId(level + 1, k));
                    // link records no id, so the last recorded one is still the node being
                    // written.
                    map.idsWithArrowLinks.push_back(map.ids.back());
                }
                map.xml += "</node>\n";
            }
        }
        map.xml += "</node>\n";
        end(map);
        return map;
    }

    // Nested: a pre-order walk without recursion, numbering the nodes as they are written.
    struct Frame {
        int level;
        int index;
        bool closing;
    };
    // The nodes are counted beforehand because the id width must be known before the first is
    // written. Width 3 and levels 3 give 1+3+9+27 = 40, so two digits.
    long long total = 1;
    for (int level = 0, count = 1; level < levels; ++level)
        total += (count *= width);
    const int n = digitsOf(total);
    long long next = 0;
    std::vector<Frame> stack{{0, 0, false}};
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        if (f.closing) {
            map.xml += "</node>\n";
            continue;
        }
        long long number = next++;
        open(map, padded("F", number, n), text(f.level, f.index), condition);
        // Pushed before the children, the closing frame comes off the stack only after the whole
        // subtree has been written.
        stack.push_back({f.level, f.index, true});
        if (f.level == levels) {
            // The line reuses its parent's number under another letter, so F03 holds D03.
            leaf(map, padded("D", number, n), "Deep line", nullptr);
            continue;
        }
        // The last child is pushed first, so child 0 is taken off next and numbers follow document
        // order.
        for (int i = width - 1; i >= 0; --i)
            stack.push_back({f.level + 1, i, false});
    }
    // The stack is empty, so the fan is closed and the answer becomes a child of the start node.
    leaf(map, "answer", "Go on", answer);
    map.xml += "</node>\n";
    end(map);
    return map;
}

} // namespace storymapgen
