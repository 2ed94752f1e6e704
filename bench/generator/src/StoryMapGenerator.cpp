/*
 * Turns a seed and a few options into the text of a FreeMind map in three passes: the tree's
 * shape, then an id for every node, then the XML written in document order. One Rng is handed
 * through all three passes, so the order of the draws is part of the output: adding, dropping or
 * moving one changes everything after it. Nodes are known by their index in Tree, and the list of
 * ids uses the same index. Because all node ids exist before any XML is written, an arrowlink can
 * point forward as well as back.
 */
#include "storymapgen/StoryMapGenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <unordered_set>

namespace storymapgen {
namespace {

enum class Kind : unsigned char { robert, answer, artefact, system, condition };

// Modulo mapping instead of std::uniform_*_distribution: those differ between standard libraries,
// and the bytes must not.
class Rng {
public:
    explicit Rng(unsigned seed) : gen_(seed) {}
    // Zero is answered without a draw, so below(0) leaves the sequence where it was; it also makes
    // oneIn(0) true.
    std::uint32_t below(std::uint32_t n) { return n == 0 ? 0 : gen_() % n; }
    // Takes two draws for ranges beyond 32 bits, such as the 10^10 used for ten-digit ids. Unlike
    // below, n must not be zero.
    std::uint64_t below64(std::uint64_t n) {
        std::uint64_t v = (std::uint64_t(gen_()) << 32) | gen_();
        return v % n;
    }
    bool oneIn(std::uint32_t n) { return below(n) == 0; }
    template <class T, std::size_t N> const T& pick(const std::array<T, N>& a) {
        return a[below(N)];
    }

private:
    std::mt19937 gen_;
};

// The tables feed pick, which maps a draw modulo the table's size, so adding or removing a line
// changes the whole map for a given seed. The size in the type must match the entries: too few
// would leave empty texts at the end. The lines with &, < and quotes exercise appendEscaped.
constexpr std::array<std::string_view, 24> robertLines{
    "Hello? Is anyone there?",
    "I found the old lighthouse key.",
    "Don't trust the ferryman.",
    "It's getting dark in Vesperholm.",
    "Wait... did you hear that?",
    "I'm at the station now. The clock says 3:17 & it's not moving.",
    "She said \"come back before midnight\" and left.",
    "The door is locked. I need a code.",
    "Can you check the archive for me?",
    "Ok.",
    "I think someone is following me",
    "Battery at 5% <3",
    "The radio keeps playing the same song.",
    "Why would he lie about the fire?",
    "Привет. Ты здесь?",
    "Я нашёл ключ от маяка.",
    "Не доверяй паромщику.",
    "В Весперхольме темнеет.",
    "Подожди... ты это слышал?",
    "Дверь заперта, нужен код.",
    "Кажется, за мной кто-то следит",
    "Посмотри на это:",
    "Радио снова играет ту же песню.",
    "Она сказала «вернись до полуночи» & ушла.",
};

constexpr std::array<std::string_view, 16> answerLines{
    "Yes",
    "No",
    "Who are you?",
    "Go to the lighthouse",
    "Stay where you are!",
    "I don't know...",
    "Tell me more",
    "Run!",
    "Да",
    "Нет",
    "Кто ты?",
    "Иди к маяку",
    "Оставайся на месте!",
    "Не знаю...",
    "Расскажи подробнее",
    "Беги!",
};

constexpr std::array<std::string_view, 12> artefactLines{
    "Photo of the house <photo_house>",
    "<key, !letter>",
    "<music.3>",
    "<noise>",
    "<offline.2>",
    "<point>",
    "Фото дома <photo_house>",
    "Letter from Anna <letter>",
    "Карта острова <map_island>",
    "Voice message <voice.12>",
    "The \"last\" photo <photo_pier, !key>",
    "Запись с кассеты <music.7>",
};

constexpr std::array<std::string_view, 8> systemLines{
    "Robert is offline",   "Robert is typing...",
    "Connection lost",     "Robert added you to \"Island\"",
    "Роберт не в сети",    "Роберт печатает...",
    "Соединение потеряно", "Роберт отправил фото",
};

// Each name in these brackets also occurs in artefactLines; keep the two tables in step when
// renaming one.
constexpr std::array<std::string_view, 6> conditionLines{
    "<!letter, key>",    "<key>",    "<!photo_house>",
    "<letter, music.3>", "<!noise>", "<point, !offline.2>",
};

// Parallel vectors indexed by node, with the children as a singly linked list: firstChild, then
// nextSibling until -1. Top-level nodes are not linked to each other, which is why buildTree also
// returns them in topLevel.
struct Tree {
    std::vector<int> parent; // -1: child of the central node
    std::vector<Kind> kind;
    std::vector<int> firstChild, lastChild, nextSibling;

    int size() const { return int(kind.size()); }
    // p must be -1 or an index already returned, so a parent's index is smaller than its child's.
    // Children keep the order in which they were added.
    int add(int p, Kind k) {
        int i = size();
        parent.push_back(p);
        kind.push_back(k);
        firstChild.push_back(-1);
        lastChild.push_back(-1);
        nextSibling.push_back(-1);
        if (p >= 0) {
            if (lastChild[p] < 0)
                firstChild[p] = i;
            else
                nextSibling[lastChild[p]] = i;
            lastChild[p] = i;
        }
        return i;
    }
};

// Chains of lines nested one inside the other, forking at answer groups; the first answer carries
// the chain on, the others sometimes get a shorter side chain of their own.
Tree buildTree(Rng& rng, int total, std::vector<int>& topLevel) {
    Tree t;
    t.parent.reserve(total);
    // A chain still to be grown: the node it hangs from and how many levels it may yet gain.
    struct Work {
        int tip;
        int remaining;
    };
    std::vector<Work> work;
    int branch = 0;
    while (t.size() < total) {
        // The fourth branch is always deep, so a map big enough to reach it has at least one long
        // chain; other branches are deep about once in 150. Deep chains aim at 100 to 399 levels,
        // the rest at 3 to 30.
        bool deep = branch == 3 || rng.oneIn(150);
        int length = deep ? 100 + int(rng.below(300)) : 3 + int(rng.below(28));
        ++branch;
        int root = t.add(-1, Kind::robert);
        topLevel.push_back(root);
        work.clear();
        work.push_back({root, length - 1});
        while (!work.empty() && t.size() < total) {
            auto [tip, remaining] = work.back();
            work.pop_back();
            while (remaining > 0 && t.size() < total) {
                std::uint32_t roll = rng.below(100);
                // An answer never gets answers as children: after one, a roll below 22 falls
                // through to a line of Robert. So the odds after an answer are 84 Robert, 7
                // artefact, 5 system and 4 condition in a hundred; elsewhere 22 of Robert's 84 go
                // to answer groups.
                if (roll < 22 && t.kind[tip] != Kind::answer) {
                    // Capped by the nodes left, so the tree ends at exactly total; the last group
                    // may then hold a single answer.
                    int k = std::min(rng.oneIn(3) ? 3 : 2, total - t.size());
                    int first = -1;
                    for (int i = 0; i < k; ++i) {
                        int a = t.add(tip, Kind::answer);
                        if (i == 0)
                            first = a;
                        else if (remaining > 2 && rng.oneIn(2))
                            work.push_back({a, 1 + int(rng.below(remaining / 2))});
                    }
                    tip = first;
                } else {
                    Kind k = roll < 84   ? Kind::robert
                             : roll < 91 ? Kind::artefact
                             : roll < 96 ? Kind::system
                                         : Kind::condition;
                    tip = t.add(tip, k);
                }
                // A whole answer group costs one step, so the length counts levels along the
                // chain, not nodes.
                --remaining;
            }
        }
    }
    return t;
}

// For double-quoted attribute values only. A line break must be written as a character reference,
// since an XML parser turns a raw one in an attribute into a space. Going byte by byte is fine for
// UTF-8, whose multi-byte characters contain no ASCII bytes.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\n':
            out += "&#xa;";
            break;
        default:
            out += c;
        }
    }
}

std::string nodeText(Rng& rng, Kind kind) {
    std::string text;
    switch (kind) {
    case Kind::robert:
        text = rng.pick(robertLines);
        // About one line in twelve is two texts joined by a line break, so that multi-line TEXT
        // values occur too.
        if (rng.oneIn(12)) {
            text += '\n';
            text += rng.pick(robertLines);
        }
        break;
    case Kind::answer:
        text = rng.pick(answerLines);
        break;
    case Kind::artefact:
        text = rng.pick(artefactLines);
        break;
    case Kind::system:
        text = rng.pick(systemLines);
        break;
    case Kind::condition:
        text = rng.pick(conditionLines);
        break;
    }
    return text;
}

// Null means that the node gets no COLOR attribute at all. Robert's lines appear both ways, with
// black written out and with no colour; only this case takes a draw.
const char* colorOf(Rng& rng, Kind kind) {
    switch (kind) {
    case Kind::robert:
        return rng.oneIn(4) ? "#000000" : nullptr;
    case Kind::answer:
        return "#FF0303";
    case Kind::artefact:
        return "#0000FF";
    case Kind::system:
        return "#038003";
    case Kind::condition:
        return "#984807";
    }
    return nullptr;
}

// Hands out ids that are unique across the central node, story nodes and arrows, all recorded in
// used_. Call central first: story checks against central_, and while that is empty the check
// rejects nothing. The set is never iterated, so its hash order cannot reach the output.
class IdMaker {
public:
    IdMaker(Rng& rng, int expected) : rng_(rng) {
        used_.reserve(std::size_t(expected) * 5 / 4 + 16);
    }

    std::string central() {
        central_ = "ID_" + std::to_string(1000000000 + rng_.below(1000000000));
        used_.insert(central_);
        return central_;
    }

    // FreeMind's random ids, plus some that extend an earlier id by a digit so that lookups by
    // substring meet ids that are prefixes of others.
    std::string story(const std::vector<std::string>& earlier) {
        for (;;) {
            std::string id;
            if (!earlier.empty() && rng_.oneIn(40)) {
                id =
                    earlier[rng_.below(std::uint32_t(earlier.size()))] + char('0' + rng_.below(10));
            } else {
                // Mostly nine or ten digits, one in ten with two to eight. These are upper limits,
                // as leading zeros are not written: a two-digit draw of 7 gives ID_7.
                int digits = rng_.oneIn(10) ? 2 + int(rng_.below(7)) : 9 + int(rng_.below(2));
                std::uint64_t limit = 1;
                for (int i = 0; i < digits; ++i)
                    limit *= 10;
                id = "ID_" + std::to_string(rng_.below64(limit));
            }
            // Never part of the central node's id, whose match would hide the whole story.
            if (central_.compare(0, id.size(), id) == 0) continue;
            if (used_.insert(id).second) return id;
        }
    }

    // The part after "Arrow_" is recorded as well, so it never equals a whole node id, though a
    // shorter node id may still be found inside it.
    std::string arrow() {
        for (;;) {
            std::string id = "ID_" + std::to_string(rng_.below64(10000000000ULL));
            if (used_.insert(id).second) return "Arrow_" + id;
        }
    }

private:
    Rng& rng_;
    std::string central_;
    std::unordered_set<std::string> used_;
};

// One space a level keeps deep chains readable without doubling the file.
void indent(std::string& out, int depth) {
    out.append(std::size_t(depth), ' ');
}

} // namespace

GeneratedMap generateStoryMap(const MapOptions& options) {
    Rng rng(options.seed);
    const int total = std::max(0, options.nodes);
    std::vector<int> topLevel;
    Tree tree = buildTree(rng, total, topLevel);
    const int n = tree.size();

    IdMaker ids(rng, n);
    const std::string centralId = ids.central();
    std::vector<std::string> nodeIds;
    nodeIds.reserve(n);
    // Ids are made in tree order, which is not document order; map.ids is filled separately during
    // the walk.
    for (int i = 0; i < n; ++i)
        nodeIds.push_back(ids.story(nodeIds));

    GeneratedMap map;
    std::string& out = map.xml;
    out.reserve(std::size_t(n) * 260 + 1024);
    // A fixed starting time rather than the current one, so the timestamps depend on the options
    // alone.
    const std::uint64_t epoch = 1589211234567ULL;
    out += "<map version=\"1.0.1\">\n"
           "<!-- Vesperholm story: edit with FreeMind 1.0.1 -->\n"
           "<!-- red: answers, blue: artefacts, green: system lines, brown: conditions -->\n";
    out += "<node CREATED=\"" + std::to_string(epoch) + "\" ID=\"" + centralId + "\" MODIFIED=\"" +
           std::to_string(epoch + 86400000ULL) + "\" TEXT=\"Vesperholm\">\n";
    out += " <font BOLD=\"true\" NAME=\"SansSerif\" SIZE=\"20\"/>\n";
    out += " <hook NAME=\"accessories/plugins/AutomaticLayout.properties\"/>\n";

    // Pre-order walk without recursion: the deepest chains are hundreds of levels.
    struct Frame {
        int node;
        int depth;
        bool closing;
    };
    std::vector<Frame> stack;
    for (auto it = topLevel.rbegin(); it != topLevel.rend(); ++it)
        stack.push_back({*it, 1, false});
    std::uint64_t clock = epoch + 1000;
    map.ids.reserve(n);
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        const int i = f.node;
        if (f.closing) {
            // Attributes come after the child nodes, and only in nodes that were not closed in
            // their opening tag.
            if (rng.oneIn(30)) {
                indent(out, f.depth + 1);
                out += "<attribute NAME=\"";
                out += rng.oneIn(2) ? "delay" : "chapter";
                out += "\" VALUE=\"" + std::to_string(rng.below(60)) + "\"/>\n";
            }
            indent(out, f.depth);
            out += "</node>\n";
            continue;
        }
        // Pre-order: if answers 5 and 6 are siblings and 7 is a child of 5, the order here is 5,
        // 7, 6.
        map.ids.push_back(nodeIds[i]);
        // Moves on by 1000 to 600999 for each node, so CREATED rises strictly in document order,
        // and MODIFIED is never below it.
        clock += 1000 + rng.below(600000);
        indent(out, f.depth);
        out += "<node CREATED=\"" + std::to_string(clock) + "\" ID=\"" + nodeIds[i] +
               "\" MODIFIED=\"" + std::to_string(clock + rng.below(3) * rng.below(5000000)) +
               "\" TEXT=\"";
        appendEscaped(out, nodeText(rng, tree.kind[i]));
        out += '"';
        if (const char* color = colorOf(rng, tree.kind[i])) {
            out += " COLOR=\"";
            out += color;
            out += '"';
        }
        if (tree.parent[i] < 0) out += " POSITION=\"right\"";

        // The decorations are collected first, because the opening tag can only be finished once
        // it is known whether the node has any content.
        std::string inner;
        const int childDepth = f.depth + 1;
        // Without a second node there is nothing to link to, and the choice of dest below would
        // run past the end of nodeIds. An arrowLinkEvery of zero or less turns links off.
        if (options.arrowLinkEvery > 0 && n > 1 &&
            rng.oneIn(std::uint32_t(options.arrowLinkEvery))) {
            int links = rng.oneIn(20) ? 3 : rng.oneIn(6) ? 2 : 1;
            for (int l = 0; l < links; ++l) {
                // Draws from n - 1 values and steps over i: with n = 5 and i = 2, draws 0, 1, 2, 3
                // become 0, 1, 3, 4. The target may be an ancestor, so links can form loops, and
                // two links of one node may share a target.
                int dest = int(rng.below(std::uint32_t(n - 1)));
                if (dest >= i) ++dest; // never itself
                indent(inner, childDepth);
                inner += "<arrowlink DESTINATION=\"" + nodeIds[dest] +
                         "\" ENDARROW=\"Default\" ENDINCLINATION=\"" +
                         std::to_string(int(rng.below(601)) - 300) + ";" +
                         std::to_string(int(rng.below(201)) - 100) + ";\" ID=\"" + ids.arrow() +
                         "\" STARTARROW=\"None\" STARTINCLINATION=\"" +
                         std::to_string(int(rng.below(601)) - 300) + ";" +
                         std::to_string(int(rng.below(201)) - 100) + ";\"/>\n";
            }
            // Added once per node, however many links it holds.
            map.idsWithArrowLinks.push_back(nodeIds[i]);
        }
        if (rng.oneIn(20)) {
            indent(inner, childDepth);
            inner += "<edge COLOR=\"#808080\"/>\n";
        }
        if (rng.oneIn(15)) {
            indent(inner, childDepth);
            inner += rng.oneIn(2) ? "<font BOLD=\"true\" NAME=\"SansSerif\" SIZE=\"12\"/>\n"
                                  : "<font ITALIC=\"true\" NAME=\"SansSerif\" SIZE=\"12\"/>\n";
        }
        if (rng.oneIn(25)) {
            indent(inner, childDepth);
            inner += rng.oneIn(2) ? "<icon BUILTIN=\"yes\"/>\n"
                                  : "<icon BUILTIN=\"messagebox_warning\"/>\n";
        }

        if (inner.empty() && tree.firstChild[i] < 0) {
            out += "/>\n";
            continue;
        }
        out += ">\n";
        out += inner;
        // Pushed before the children, so it lies beneath them and comes off only after their whole
        // subtrees.
        stack.push_back({i, f.depth, true});
        // Children go on the stack last-first so they come off in document order.
        std::size_t mark = stack.size();
        for (int c = tree.firstChild[i]; c >= 0; c = tree.nextSibling[c])
            stack.push_back({c, childDepth, false});
        // Siblings are linked forwards only, so they are pushed in order and just the part above
        // mark is turned round; the frames below it must stay put.
        std::reverse(stack.begin() + std::ptrdiff_t(mark), stack.end());
    }
    out += "</node>\n</map>\n";
    // With no story nodes the map holds just the central node, and startId stays empty.
    if (!map.ids.empty()) map.startId = map.ids.front();
    return map;
}

} // namespace storymapgen
