#pragma once

#include "treeloom/Errors.h"
#include "treeloom/XMLElement.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace treeloom {

class IndexOps;
class LazyXMLParser;

// A position in a tree, reached by names and positions. Every failure is a value: chains such as
// doc["a"]["b"][0] never throw and end in an error case when something is missing.
class XMLIndexer {
public:
    enum class Kind { element, list, stream, xmlError, parsingError };
    using Predicate = std::function<bool(const XMLElement&, int)>;

    static XMLIndexer fromElement(ElementPtr element);
    static XMLIndexer fromList(std::vector<ElementPtr> elements);
    static XMLIndexer fromStream(std::shared_ptr<IndexOps> ops);
    static XMLIndexer fromError(IndexingError error);
    static XMLIndexer fromParsingError(ParsingError error);
    // A lazy parser becomes a stream over its bytes, an element an element; anything else is an
    // initialize error.
    static XMLIndexer fromObject(const std::shared_ptr<LazyXMLParser>& parser);
    static XMLIndexer fromObject(const ElementPtr& element);
    static XMLIndexer fromObject(const std::any& object);

    Kind kind() const;

    // Indexing by name never applies across a list: narrow it by position first.
    XMLIndexer byKey(std::string_view key) const;
    // A single element answers position 0 with itself.
    XMLIndexer byIndex(int index) const;
    XMLIndexer operator[](std::string_view key) const { return byKey(key); }
    XMLIndexer operator[](int index) const { return byIndex(index); }

    // Reading operations. On a stream each runs one pass over the document.
    // The indexer itself, or for a stream the ordinary indexer its steps lead to.
    XMLIndexer read() const;
    ElementPtr element() const;
    std::vector<XMLIndexer> all() const;
    std::vector<XMLIndexer> children() const;
    XMLIndexer withAttribute(std::string_view attr, std::string_view value) const;
    std::vector<XMLIndexer> filter(const Predicate& keep) const;
    std::vector<XMLIndexer> filterChildren(const Predicate& keep) const;
    std::vector<XMLIndexer> filterAll(const Predicate& keep) const;

    // Non-reading accessors.
    const std::vector<ElementPtr>* list() const;
    std::shared_ptr<IndexOps> stream() const;
    const IndexingError* error() const;
    const ParsingError* parsingError() const;
    std::string description() const;
    const UserInfo& userInfo() const;

private:
    using Value = std::variant<ElementPtr, std::vector<ElementPtr>, std::shared_ptr<IndexOps>,
                               IndexingError, ParsingError>;
    explicit XMLIndexer(Value value) : value_(std::move(value)) {}

    Value value_;
};

} // namespace treeloom
