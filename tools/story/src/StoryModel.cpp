/*
 * Turns the XML of a story map into flat lists in document order and answers look-ups by ID on
 * them. read goes over the bytes twice, for the tree and for line numbers, then walks the tree,
 * finds the central and the start node, and finally calls indexIds, which resolves links and fills
 * in each node's successors. Elements and nodes refer to each other by index, with -1 for none, so
 * the lists must not be reordered afterwards. An ID look-up matches any element ID that contains
 * the value, not just an equal one.
 */
#include "storytool/StoryModel.h"

#include <plotwheel/BracketsLanguageParser.h>
#include <treeloom/EventScan.h>
#include <treeloom/Treeloom.h>
#include <treeloom/XMLNodeElement.h>

#include <set>
#include <unordered_map>
#include <unordered_set>

namespace storytool {

// The comparison is exact, including case; an unknown colour becomes Kind::other instead of an
// error.
Kind kindOfColour(std::string_view colour) {
    for (const auto& known : kindColours)
        if (colour == known.colour) return known.kind;
    return Kind::other;
}

// Finds a near miss, a colour that differs from a known one only in case. If the table held
// "#AABBCC", then "#aabbcc" would be Kind::other above but return that entry here, while the exact
// spelling does not match itself.
const KindColour* kindColourLike(std::string_view colour) {
    for (const auto& known : kindColours)
        if (colour != known.colour && treeloom::equalsIgnoringCase(colour, known.colour))
            return &known;
    return nullptr;
}

namespace {

// Element start lines in document order: the full tree keeps none, one bare pass gives them.
class LineScan final : public treeloom::EventHandler {
public:
    // Entry i belongs to the i-th opening tag, which is also the index read gives that element in
    // its pre-order walk.
    std::vector<int> lines;
    void startElement(std::string_view, const treeloom::AttributeView&, int line) override {
        lines.push_back(line);
    }
    void endElement(std::string_view) override {}
};

// Null means the attribute is absent, which differs from present but empty: an element with an ID
// and TEXT="" is still a story node. The pointer refers to the element's own storage.
const std::string* attribute(const treeloom::XMLElement& element, const char* name) {
    auto found = element.allAttributes.find(name);
    return found == element.allAttributes.end() ? nullptr : &found->second.text;
}

// The words of a rich-content child, on one line.
std::string plainWords(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            // A gap is only remembered here and written before the next word, so runs of
            // whitespace shrink to one space and the ends are trimmed: "  a \n b " becomes "a b".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

} // namespace

// Returns nothing if either pass over the bytes fails. A well-formed file with another layout
// still gives a model, only without a central and a start node.
std::optional<StoryModel> StoryModel::read(const std::string& bytes) {
    auto doc = treeloom::Treeloom::config([](treeloom::TreeloomOptions& o) {
                   o.detectParsingErrors = true;
               }).parse(bytes);
    if (doc.kind() == treeloom::XMLIndexer::Kind::parsingError) return std::nullopt;
    treeloom::ElementPtr root = doc.element();
    if (!root) return std::nullopt;
    LineScan scan;
    if (treeloom::scanEvents(bytes, scan)) return std::nullopt;

    StoryModel model;
    model.elements.reserve(scan.lines.size());
    // Pre-order without recursion: story chains nest hundreds deep.
    struct Frame {
        treeloom::ElementPtr element;
        int parent;
        // next is the child to visit next, and index stays -1 until the element has been recorded,
        // so each frame is recorded once however often it comes back to the top.
        std::size_t next = 0;
        int index = -1;
    };
    std::vector<Frame> stack;
    for (auto& top : root->xmlChildren()) {
        stack.push_back({top, -1});
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.index < 0) {
                int index = int(model.elements.size());
                frame.index = index;
                ElementInfo info;
                info.element = frame.element;
                info.name = frame.element->name;
                info.parent = frame.parent;
                info.line =
                    std::size_t(index) < scan.lines.size() ? scan.lines[std::size_t(index)] : 0;
                model.elements.push_back(std::move(info));
                const auto& element = *frame.element;
                const std::string* id = attribute(element, "ID");
                const std::string* text = attribute(element, "TEXT");
                // Looks at the direct parent element only. A story node below a half node
                // therefore has no parent node.
                int parentNode =
                    frame.parent >= 0 ? model.elements[std::size_t(frame.parent)].node : -1;
                // ID and TEXT together make a story node, whatever the element is called. Only an
                // element named "node" that lacks one of them is kept as a half node.
                if (id && text) {
                    StoryNode node;
                    node.id = *id;
                    node.text = *text;
                    const std::string* colour = attribute(element, "COLOR");
                    node.hasColour = colour != nullptr;
                    // A missing colour is replaced by the default type before the kind is looked
                    // up; hasColour keeps the difference.
                    node.colour = colour ? *colour : treeloom::XMLNodeElement::defaultType;
                    node.kind = kindOfColour(node.colour);
                    node.element = index;
                    node.parent = parentNode;
                    int n = int(model.nodes.size());
                    model.elements.back().node = n;
                    if (parentNode >= 0) model.nodes[std::size_t(parentNode)].children.push_back(n);
                    model.nodes.push_back(std::move(node));
                } else if (element.name == "node") {
                    HalfNode half;
                    half.element = index;
                    if (id) half.id = *id;
                    if (text) {
                        half.text = *text;
                    } else {
                        for (const auto& child : element.xmlChildren())
                            if (child->name == "richcontent") {
                                half.text = plainWords(child->recursiveText());
                                half.richText = true;
                                break;
                            }
                    }
                    model.halfNodes.push_back(std::move(half));
                }
                // The destination is kept as text, because its target may come later in the
                // document; indexIds resolves it once all nodes are known.
                if (element.name == "arrowlink" && parentNode >= 0)
                    if (const std::string* destination = attribute(element, "DESTINATION"))
                        model.nodes[std::size_t(parentNode)].links.push_back(*destination);
            }
            auto children = frame.element->xmlChildren();
            if (frame.next < children.size()) {
                auto child = children[frame.next++];
                // Copied beforehand because push_back may reallocate the stack and invalidate
                // frame; the loop then fetches the top anew.
                int parent = frame.index;
                stack.push_back({std::move(child), parent});
                continue;
            }
            // One past the last descendant, so index to end spans the whole subtree and a jump to
            // end lands on the next sibling. For a map (0) with node a (1) holding b (2), then
            // node c (3), a ends at 3 and the map at 4.
            model.elements[std::size_t(frame.index)].end = int(model.elements.size());
            stack.pop_back();
        }
    }

    // The store's layout: map, one central node, the story starting at its first node child.
    if (!model.elements.empty() && model.elements[0].name == "map") {
        int centrals = 0, central = -1;
        for (std::size_t i = 1; i < model.elements.size(); i = std::size_t(model.elements[i].end))
            if (model.elements[i].name == "node" && ++centrals == 1) central = int(i);
        // With no or several nodes directly below the map, the central and start fields keep their
        // defaults.
        if (centrals == 1) {
            model.centralElement = central;
            model.central = model.elements[std::size_t(central)].node;
            for (int i = central + 1; i < model.elements[std::size_t(central)].end;
                 i = model.elements[std::size_t(i)].end)
                if (model.elements[std::size_t(i)].name == "node") {
                    // The search stops at the first node child, even if that is a half node and
                    // has no story node to offer.
                    model.start = model.elements[std::size_t(i)].node;
                    break;
                }
        }
    }
    // Has to come last, as it reads the finished elements, nodes and links.
    model.indexIds();
    return model;
}

// Collects each distinct node ID and link destination as a needle, then finds all elements whose
// ID contains it. Empty values are left out, since they would be contained in every ID.
void StoryModel::indexIds() {
    std::unordered_set<std::string> distinct;
    for (const auto& node : nodes) {
        if (!node.id.empty() && distinct.insert(node.id).second) needles_.push_back(node.id);
        for (const auto& link : node.links)
            if (!link.empty() && distinct.insert(link).second) needles_.push_back(link);
    }
    // needles_ no longer changes, so views into it stay valid (also when the model is moved).
    std::unordered_map<std::string_view, int> index;
    // Sorted, so the search can stop at the first length that exceeds the ID.
    std::set<std::size_t> lengths;
    for (std::size_t i = 0; i < needles_.size(); ++i) {
        index.emplace(needles_[i], int(i));
        lengths.insert(needles_[i].size());
    }

    owners_.assign(needles_.size(), {});
    for (int e = 0; e < int(elements.size()); ++e) {
        const std::string* id = attribute(*elements[std::size_t(e)].element, "ID");
        if (!id) continue;
        std::string_view haystack = *id;
        // Cuts the ID into pieces of each needle length and looks them up, instead of searching
        // for every needle in turn. With lengths 2 and 3, "ab1" is tried as "ab", "b1" and "ab1".
        for (std::size_t length : lengths) {
            if (length > haystack.size()) break;
            for (std::size_t at = 0; at + length <= haystack.size(); ++at) {
                auto found = index.find(haystack.substr(at, length));
                if (found == index.end()) continue;
                auto& owners = owners_[std::size_t(found->second)];
                // A needle can occur twice in one ID, as "ab" does in "abab". Elements come in
                // ascending order, so checking the last owner is enough, and the list stays in the
                // order resolve needs.
                if (owners.empty() || owners.back() != e) owners.push_back(e);
            }
        }
    }
    firstFound_.resize(needles_.size());
    nodeOwners_.resize(needles_.size());
    for (std::size_t i = 0; i < needles_.size(); ++i) {
        firstFound_[i] = resolve(owners_[i]);
        for (int e : owners_[i])
            if (elements[std::size_t(e)].node >= 0)
                nodeOwners_[i].push_back(elements[std::size_t(e)].node);
    }
    // Must be in place before the links are resolved below, or findWithId would scan all elements
    // for each link.
    needleIndex_ = std::move(index);

    for (auto& node : nodes) {
        for (const auto& link : node.links) {
            int target = findWithId(link);
            node.linkTargets.push_back(target);
        }
        // Children come first, then link targets in link order. An unresolved link stays in
        // linkTargets as -1, keeping that list parallel to links, but is no successor.
        node.successors = node.children;
        for (int target : node.linkTargets)
            if (target >= 0) node.successors.push_back(target);
    }
}

// Picks the first match in document order that is a story node and does not lie below a matching
// element that is none; owners must be ascending. If element 4 (end 7) is no story node while 5
// and 9 are, 5 is skipped and 9 is chosen.
int StoryModel::resolve(const std::vector<int>& owners) const {
    int hiddenUntil = -1;
    for (int e : owners) {
        if (e < hiddenUntil) continue;
        const auto& info = elements[std::size_t(e)];
        if (info.node >= 0) return info.node;
        hiddenUntil = info.end; // a match that is no story node still hides what is below it
    }
    return -1;
}

// Returns a node index, or -1. Because containment counts, "ID_1" is also found in an element with
// "ID_12", and the earlier element in the document wins.
int StoryModel::findWithId(std::string_view id) const {
    auto found = needleIndex_.find(id);
    if (found != needleIndex_.end()) return firstFound_[std::size_t(found->second)];
    // A value nobody looked up when the story was read: one scan of the elements.
    std::vector<int> owners;
    if (id.empty()) return -1;
    for (int e = 0; e < int(elements.size()); ++e) {
        const std::string* own = attribute(*elements[std::size_t(e)].element, "ID");
        if (own && own->find(id) != std::string::npos) owners.push_back(e);
    }
    return resolve(owners);
}

// Lists all story nodes whose ID contains the value, including those resolve would skip. Unlike
// findWithId it does not scan for a value that is neither a node ID nor a link destination; that
// gives the empty list.
const std::vector<int>& StoryModel::nodesContaining(std::string_view id) const {
    static const std::vector<int> none;
    auto found = needleIndex_.find(id);
    return found == needleIndex_.end() ? none : nodeOwners_[std::size_t(found->second)];
}

// Decides which nodes ledger and extract treat as lines, so loosening a test here adds entries to
// the tables on the next extract. An artefact node that names no items passes on to the last test
// like an ordinary line.
bool readsFromTable(const StoryModel& model, int node) {
    const auto& n = model.nodes[std::size_t(node)];
    if (node == model.start || node == model.central) return false;
    if (n.kind == Kind::condition || n.kind == Kind::hidden) return false;
    // An artefact node that names items delivers artefacts, not a line.
    if (n.kind == Kind::artefact && plotwheel::BracketsLanguageParser::removeBrackets(n.text))
        return false;
    return !n.text.empty() && n.text != "<auto>";
}

} // namespace storytool
