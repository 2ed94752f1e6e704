#pragma once

#include "treeloom/SimpleXmlParser.h"
#include "treeloom/Stack.h"
#include "treeloom/TreeloomOptions.h"
#include "treeloom/XMLNodeElement.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treeloom {

// One recorded step of a stream: a name, optionally narrowed to a position.
struct IndexOp {
    std::string key;
    int index = -1; // -1: the step has no position
    // A position given before any name, or a negative one: the read ends in an index error.
    bool invalid = false;
};

class LazyXMLParser;

// The recorded steps of a stream, shared by every stream indexer of one parse result.
class IndexOps {
public:
    explicit IndexOps(std::shared_ptr<LazyXMLParser> parser) : parser(std::move(parser)) {}

    std::vector<IndexOp> ops;
    std::shared_ptr<LazyXMLParser> parser;

    // The one read: a pass over the document along the steps, then a walk by them. Empties the
    // steps and returns an ordinary (non-stream) indexer.
    XMLIndexer findElements();
};

// Keeps the bytes; every read is one fresh pass that builds only what its result can hold.
class LazyXMLParser final : public SimpleXmlParser,
                            public std::enable_shared_from_this<LazyXMLParser> {
public:
    static std::shared_ptr<LazyXMLParser> create(OptionsPtr options);

    // Stores the bytes (replacing earlier ones) and returns a stream; nothing is parsed yet.
    XMLIndexer parse(std::string_view data) override;
    // The same, taking over bytes the caller no longer needs instead of copying them.
    XMLIndexer parseOwned(std::string data);

    // One pass building the elements on the path of the steps and the subtrees of its results.
    // With no steps the whole document is built.
    void startParsing(const std::vector<IndexOp>& steps);

    // One pass collecting, in document order, the story nodes whose attribute `attribute` contains
    // `value` (case-sensitive; an empty value matches nothing). A matching element is never looked
    // into, whether or not it is a story node.
    std::vector<XMLNodeElement> searchNodes(std::string_view attribute, std::string_view value);

    // For each value, the first node searchNodes would give for it, all from one pass that stops
    // as soon as every value has its node.
    std::vector<std::optional<XMLNodeElement>> firstNodes(std::string_view attribute,
                                                          const std::vector<std::string>& values);

    // A fresh copy of an element whose children a budgeted pass deferred, read from its own
    // document with its children (and, within the budget, theirs); nullptr for other elements.
    // One pass, up to the element's end.
    static ElementPtr readDeferred(const XMLElement& element);

    const std::string& bytes() const { return *data; }

    ElementPtr root;
    std::vector<IndexOp> ops; // the steps of the pass in progress
    Stack<ElementPtr> parentStack;
    std::shared_ptr<const std::string> data;
    OptionsPtr options;
    const char* encodingOverride = nullptr;

private:
    explicit LazyXMLParser(OptionsPtr options) : options(std::move(options)) {}
};

} // namespace treeloom
