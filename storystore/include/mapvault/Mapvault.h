#pragma once

#include <treeloom/XMLIndexer.h>
#include <treeloom/XMLNodeElement.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mapvault {

// Why a story file cannot be played, in words for the story's author.
struct StoryFileError {
    std::string message;
};

// The story mind map. Keeps only the document's bytes; every lookup is a fresh pass over them.
// Safe to call from several threads: one lock serialises all reads.
class Mapvault {
public:
    explicit Mapvault(std::string data);
    // The resource `fileName`.xml next to this library (or in its resources/ folder); nothing when
    // there is none or it cannot be read.
    static std::unique_ptr<Mapvault> fromResource(std::string_view fileName);

    // One pass over the document: nothing when it has the layout a story needs (well-formed; a
    // map holding exactly one central node; a first child node with ID and TEXT; a DESTINATION
    // on every arrowlink), else what is wrong.
    std::optional<StoryFileError> checkLayout() const;

    // The first node child of the central node, read once and kept. Nothing when the layout is
    // broken.
    std::optional<treeloom::XMLNodeElement> getStartElement();
    void changeStartElement(treeloom::ElementPtr element);

    // Nodes whose ID (or TEXT) contains the value, in document order; a match hides what is
    // below it.
    std::vector<treeloom::XMLNodeElement> findWithId(std::string_view id);
    std::vector<treeloom::XMLNodeElement> findWithText(std::string_view text);

    // The successors of a node: its child nodes, then the targets of its arrow links.
    std::vector<treeloom::XMLNodeElement> allChilds(const treeloom::XMLElement& from);

    // Arrow-link targets found so far, by destination. A caller that asks for the successors of
    // many nodes at once (a story step and the condition nodes it follows) passes the same one to
    // each call, so that a destination costs one pass however often it is linked. Read and
    // written only inside allChilds, under the store's lock.
    struct LinkTargets {
        std::map<std::string, std::optional<treeloom::XMLNodeElement>> found;
    };
    std::vector<treeloom::XMLNodeElement> allChilds(const treeloom::XMLElement& from,
                                                    LinkTargets& known);

private:
    mutable std::mutex lock_;
    treeloom::XMLIndexer data_;
    treeloom::ElementPtr start_;
    bool startRead_ = false;
};

} // namespace mapvault
