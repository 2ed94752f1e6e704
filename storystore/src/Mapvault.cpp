/*
 * Answers lookups on a story mind map by having treeloom read the document's bytes: where the
 * story starts, which nodes match a value, and which nodes follow a given one. The bytes come from
 * the caller or from an XML file near the library. The layout check is a separate event pass that
 * the lookups neither run nor require. Lookups and check share one lock; the start element is kept
 * in the store, while link targets are kept only in the object passed by the caller.
 */
#include "mapvault/Mapvault.h"

#include <treeloom/EventScan.h>
#include <treeloom/LazyXMLParser.h>
#include <treeloom/Treeloom.h>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mapvault {

using treeloom::XMLNodeElement;

namespace {

// Elements a lookup builds below each node it finds. A step only needs a node's children, but
// the next step usually starts at one of them: building ahead lets a walk along a chain take
// thousands of steps before its nodes have to be read again (one pass), while a lookup in a
// story of any depth holds a few megabytes at most. The shipped story fits whole.
constexpr int elementsPerLookup = 4096;

treeloom::XMLIndexer lazyStream(std::string bytes) {
    auto options = std::make_shared<treeloom::TreeloomOptions>();
    options->shouldProcessLazily = true;
    options->lazyElementBudget = elementsPerLookup;
    return treeloom::LazyXMLParser::create(std::move(options))->parseOwned(std::move(bytes));
}

// Follows the document once and remembers the first thing that breaks the story layout.
class LayoutCheck final : public treeloom::EventHandler {
public:
    std::optional<std::string> problem;

    void startElement(std::string_view name, const treeloom::AttributeView& attributes,
                      int line) override {
        // Counted before the early return, to stay paired with the decrement in endElement. The
        // document element is at depth 1, the central node at 2 and the start node at 3.
        ++depth_;
        if (problem) return;
        // The order of the conditions matters: centralNodes_ goes up only for a <node> at depth 2.
        // The first one makes it 1 and passes; a second makes it 2 and fails.
        if (depth_ == 1 && name != "map") {
            fail("the document element is <" + std::string(name) + ">, not <map>");
        } else if (depth_ == 2 && name == "node" && ++centralNodes_ > 1) {
            fail("<map> holds more than one <node> (line " + std::to_string(line) +
                 "); a mind map has exactly one central node");
        } else if (depth_ == 3 && name == "node" && centralNodes_ == 1 && inCentral_ &&
                   !startSeen_) {
            // Set before the attributes are looked at, so only the first child node is held to
            // having ID and TEXT; its later siblings are not.
            startSeen_ = true;
            if (!attributes.get("ID"))
                fail("the start node (line " + std::to_string(line) + ") has no ID attribute");
            else if (!attributes.get("TEXT"))
                fail("the start node (line " + std::to_string(line) + ") has no TEXT attribute");
        }
        // Outside the chain above because an arrowlink is checked at any depth.
        if (!problem && name == "arrowlink" && !attributes.get("DESTINATION"))
            fail("the arrowlink on line " + std::to_string(line) + " has no DESTINATION attribute");
        if (depth_ == 2 && name == "node") inCentral_ = true;
    }

    void endElement(std::string_view name) override {
        // Compared before the decrement, while depth_ is still that of the closing element.
        // Without this reset, in <map><node/><other><node/></other></map> the node inside <other>
        // would pass for the start node.
        if (depth_ == 2 && name == "node") inCentral_ = false;
        --depth_;
    }

    // Reports what is absent, which is known only after the whole document has been scanned.
    void finish() {
        if (problem) return;
        if (centralNodes_ == 0)
            fail("<map> holds no <node>: the central node is missing");
        else if (!startSeen_)
            fail("the central node has no child <node> to start the story from");
    }

private:
    // Overwrites what is there; the callers test `problem` first, and that is what keeps the
    // earliest one.
    void fail(std::string what) { problem = std::move(what); }

    int depth_ = 0;
    int centralNodes_ = 0;
    bool inCentral_ = false;
    bool startSeen_ = false;
};

// Asks the dynamic loader which binary holds this very function, so the answer is the folder of
// the library it is linked into, not the working directory. Empty when the loader cannot tell or
// gives a bare file name.
std::string libraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || !info.dli_fname) return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

} // namespace

Mapvault::Mapvault(std::string data) : data_(lazyStream(std::move(data))) {}

std::unique_ptr<Mapvault> Mapvault::fromResource(std::string_view fileName) {
    // A resource name, never a path.
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "." ||
        fileName == "..")
        return nullptr;
    std::string folder = libraryFolder();
    if (folder.empty()) return nullptr;
    std::string file = std::string(fileName) + ".xml";
    for (const auto& candidate : {std::filesystem::path(folder) / file,
                                  std::filesystem::path(folder) / "resources" / file}) {
        std::ifstream in(candidate, std::ios::binary);
        // The first candidate that opens is used, so a file beside the library hides one of the
        // same name in resources/.
        if (!in) continue;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (in.bad()) return nullptr;
        return std::make_unique<Mapvault>(std::move(bytes).str());
    }
    return nullptr;
}

std::optional<StoryFileError> Mapvault::checkLayout() const {
    std::lock_guard guard(lock_);
    LayoutCheck check;
    // A well-formedness error wins over a layout problem noticed earlier in the same pass, and
    // finish() is then skipped, since a scan cut short cannot tell what is missing.
    if (auto error = treeloom::scanEvents(data_.stream()->parser->bytes(), check)) {
        return StoryFileError{"Corrupt story file: not well-formed XML at line " +
                              std::to_string(error->line) + ", column " +
                              std::to_string(error->column) + " (" + error->reason + ")"};
    }
    check.finish();
    if (check.problem) return StoryFileError{"Corrupt story file: " + *check.problem};
    return std::nullopt;
}

std::optional<XMLNodeElement> Mapvault::getStartElement() {
    std::lock_guard guard(lock_);
    // A flag of its own, because a null start_ is also an answer: a document without a start node
    // is searched once, not at every call.
    if (!startRead_) {
        start_ = data_["map"]["node"]["node"][0].element();
        startRead_ = true;
    }
    return XMLNodeElement::fromElement(start_);
}

void Mapvault::changeStartElement(treeloom::ElementPtr element) {
    std::lock_guard guard(lock_);
    start_ = std::move(element);
    // Keeps a later getStartElement from reading the document and replacing the element set here,
    // even when that is null.
    startRead_ = true;
}

std::vector<XMLNodeElement> Mapvault::findWithId(std::string_view id) {
    std::lock_guard guard(lock_);
    return data_.stream()->parser->searchNodes("ID", id);
}

std::vector<XMLNodeElement> Mapvault::findWithText(std::string_view text) {
    std::lock_guard guard(lock_);
    return data_.stream()->parser->searchNodes("TEXT", text);
}

std::vector<XMLNodeElement> Mapvault::allChilds(const treeloom::XMLElement& from) {
    // No lock here: the overload takes it, and a std::mutex must not be locked twice by one
    // thread.
    LinkTargets known;
    return allChilds(from, known);
}

// `known` is keyed by destination alone, so it must not be shared between stores holding different
// documents.
std::vector<XMLNodeElement> Mapvault::allChilds(const treeloom::XMLElement& from,
                                                LinkTargets& known) {
    std::lock_guard guard(lock_);
    std::vector<XMLNodeElement> successors;
    std::vector<std::string> destinations;
    // A node a lookup reached past its budget has its children read now, from its own document.
    treeloom::ElementPtr reread = treeloom::LazyXMLParser::readDeferred(from);
    // `node` may refer into `reread`, which therefore has to live until the children have been
    // walked.
    const treeloom::XMLElement& node = reread ? *reread : from;
    for (const auto& child : node.xmlChildren()) {
        if (auto found = XMLNodeElement::fromElement(child))
            successors.push_back(std::move(*found));
        // Destinations are set aside so that child nodes come first even when an arrowlink
        // precedes them in the document. A link without DESTINATION is passed over.
        if (child->name == "arrowlink") {
            auto found = child->allAttributes.find("DESTINATION");
            if (found != child->allAttributes.end()) destinations.push_back(found->second.text);
        }
    }
    // Only the first node a destination finds is a successor: one pass finds all new ones.
    std::vector<std::string> unknown;
    // With links to A, B, A and B already known, `unknown` is just A; the last loop still walks
    // all three links and adds A, B, A.
    for (const auto& destination : destinations)
        if (!known.found.count(destination) &&
            std::find(unknown.begin(), unknown.end(), destination) == unknown.end())
            unknown.push_back(destination);
    auto targets = data_.stream()->parser->firstNodes("ID", unknown);
    // Targets match `unknown` by position. A destination without a node is stored as empty too, so
    // it is not searched for again with the same `known`.
    for (std::size_t i = 0; i < unknown.size(); ++i)
        known.found[unknown[i]] = std::move(targets[i]);
    // Every destination has an entry by now; the empty ones add no successor.
    for (const auto& destination : destinations)
        if (const auto& target = known.found[destination]) successors.push_back(*target);
    return successors;
}

} // namespace mapvault
