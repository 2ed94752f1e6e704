#pragma once

#include <treeloom/XMLElement.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace storytool {

// What the colour of a node makes it, compared exactly as the engine does.
enum class Kind { robert, answer, artefact, system, condition, hidden, other };

// The colours that give a node its kind.
struct KindColour {
    std::string_view colour;
    Kind kind;
};
inline constexpr KindColour kindColours[] = {
    {"#000000", Kind::robert}, {"#FF0303", Kind::answer},    {"#0000FF", Kind::artefact},
    {"#038003", Kind::system}, {"#984807", Kind::condition}, {"#800303", Kind::hidden},
};

Kind kindOfColour(std::string_view colour);
// The kind colour that `colour` differs from only in letter case, or null.
const KindColour* kindColourLike(std::string_view colour);

// An element with ID and TEXT: a story node as the store sees it.
struct StoryNode {
    std::string id;
    std::string text;
    std::string colour; // "#000000" when the node has none
    bool hasColour = false;
    Kind kind = Kind::robert;
    int element = -1;               // index into StoryModel::elements
    int parent = -1;                // the story node it is a child of, or -1
    std::vector<int> children;      // child story nodes, in order
    std::vector<std::string> links; // DESTINATION of each arrowlink, in order
    std::vector<int> linkTargets;   // what each link reaches, -1 for nothing
    std::vector<int> successors;    // children, then link targets that reach a node
};

// Every element of the document that can take part in a lookup by ID, in document order.
struct ElementInfo {
    treeloom::ElementPtr element;
    std::string_view name;
    int parent = -1;
    int end = 0; // one past the last element of its subtree
    int line = 0;
    int node = -1; // the story node it is, or -1
};

// A node element the store cannot see because it lacks ID or TEXT.
struct HalfNode {
    int element = -1;
    std::string id;   // empty when missing
    std::string text; // TEXT, or the words of a rich-content child when TEXT is missing
    bool richText = false;
};

// The whole story read once into memory: what the store would answer, without a pass per
// question. Lookups by ID follow the store's rule: the first element in document order whose ID
// contains the value, a match hiding everything below it.
class StoryModel {
public:
    // Nothing when the bytes are not well-formed XML (the layout check says why).
    static std::optional<StoryModel> read(const std::string& bytes);

    StoryModel() = default;
    StoryModel(StoryModel&&) = default;
    StoryModel& operator=(StoryModel&&) = default;
    // The lookup index points into the model's own strings.
    StoryModel(const StoryModel&) = delete;
    StoryModel& operator=(const StoryModel&) = delete;

    std::vector<ElementInfo> elements;
    std::vector<StoryNode> nodes;
    std::vector<HalfNode> halfNodes;
    int centralElement = -1; // the central node element, when the map has exactly one
    int central = -1;        // the same as a story node, when it has ID and TEXT
    int start = -1;          // the first node child of the central node, when it is a story node

    // The story node the store's findWithId(id) gives first, or -1.
    int findWithId(std::string_view id) const;
    // Every story node whose ID contains `id`, in document order, itself included.
    const std::vector<int>& nodesContaining(std::string_view id) const;

    int line(int node) const {
        return elements[std::size_t(nodes[std::size_t(node)].element)].line;
    }

private:
    void indexIds();
    int resolve(const std::vector<int>& owners) const;

    // For each looked-up value (node IDs and link destinations): the elements whose ID contains
    // it, in document order.
    std::vector<std::string> needles_;
    std::unordered_map<std::string_view, int> needleIndex_;
    std::vector<std::vector<int>> owners_;
    std::vector<std::vector<int>> nodeOwners_;
    std::vector<int> firstFound_;
};

// Whether the player reads this node through the story table: every line but hidden ones, except
// an empty text and the bare auto-answer marker, which show as they are.
bool readsFromTable(const StoryModel& model, int node);

} // namespace storytool
