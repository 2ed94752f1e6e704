/*
 * Navigates a parsed document by name and position, with failures returned as values instead of
 * thrown. An indexer holds one of five things: an element, a list of elements, a stream of
 * recorded steps, an indexing error or a parsing error. On an element or a list a lookup is
 * answered at once; on a stream it is added to a shared IndexOps and waits until read() runs the
 * search. element(), all(), children(), withAttribute() and the filters read first, while kind(),
 * list(), error() and description() look only at what is held now.
 */
#include "treeloom/XMLIndexer.h"

#include "RootName.h"
#include "treeloom/LazyXMLParser.h"

#include <typeinfo>

namespace treeloom {

XMLIndexer XMLIndexer::fromElement(ElementPtr element) {
    return XMLIndexer(Value(std::move(element)));
}
XMLIndexer XMLIndexer::fromList(std::vector<ElementPtr> elements) {
    return XMLIndexer(Value(std::move(elements)));
}
XMLIndexer XMLIndexer::fromStream(std::shared_ptr<IndexOps> ops) {
    return XMLIndexer(Value(std::move(ops)));
}
XMLIndexer XMLIndexer::fromError(IndexingError error) {
    return XMLIndexer(Value(std::move(error)));
}
XMLIndexer XMLIndexer::fromParsingError(ParsingError error) {
    return XMLIndexer(Value(std::move(error)));
}

// A null parser or element becomes an initialize error naming "nil", so the other methods can
// dereference what they hold without a null check.
XMLIndexer XMLIndexer::fromObject(const std::shared_ptr<LazyXMLParser>& parser) {
    if (!parser) return fromError(IndexingError::initialize("nil"));
    return fromStream(std::make_shared<IndexOps>(parser));
}

XMLIndexer XMLIndexer::fromObject(const ElementPtr& element) {
    if (!element) return fromError(IndexingError::initialize("nil"));
    return fromElement(element);
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. The stored type
// must match exactly: a plain XMLElement inside the any is refused, and the error then carries the
// type name, whose spelling depends on the platform.
XMLIndexer XMLIndexer::fromObject(const std::any& object) {
    if (const auto* parser = std::any_cast<std::shared_ptr<LazyXMLParser>>(&object))
        return fromObject(*parser);
    if (const auto* element = std::any_cast<ElementPtr>(&object)) return fromObject(*element);
    return fromError(IndexingError::initialize(object.has_value() ? object.type().name() : "nil"));
}

// The cast works only while the Kind enumerators stand in the same order as the alternatives of
// value_.
XMLIndexer::Kind XMLIndexer::kind() const {
    return static_cast<Kind>(value_.index());
}

// The number of matching direct children picks the shape of the answer: none is a key error, one
// is an element, and two or more are a list in document order.
XMLIndexer XMLIndexer::byKey(std::string_view key) const {
    if (const auto* element = std::get_if<ElementPtr>(&value_)) {
        std::vector<ElementPtr> matches;
        for (const auto& child : (*element)->children) {
            if (!child->isElement()) continue;
            auto candidate = std::static_pointer_cast<XMLElement>(child);
            bool ignoreCase = candidate->options && candidate->options->caseInsensitive;
            if (ignoreCase ? equalsIgnoringCase(candidate->name, key) : candidate->name == key)
                matches.push_back(std::move(candidate));
        }
        if (matches.empty()) return fromError(IndexingError::keyError(std::string(key)));
        if (matches.size() == 1) return fromElement(std::move(matches.front()));
        return fromList(std::move(matches));
    }
    // The step goes into the IndexOps that the returned copy shares with this indexer, so a const
    // lookup still changes what the original would read next.
    if (const auto* ops = std::get_if<std::shared_ptr<IndexOps>>(&value_)) {
        (*ops)->ops.push_back(IndexOp{std::string(key), -1, false});
        return *this;
    }
    // A list or an error has no names to look up. The new error replaces an earlier one, so a
    // chain reports its last failing step.
    return fromError(IndexingError::keyError(std::string(key)));
}

XMLIndexer XMLIndexer::byIndex(int index) const {
    if (const auto* elements = std::get_if<std::vector<ElementPtr>>(&value_)) {
        // Negative values are ruled out before the cast, which would turn -1 into a huge unsigned
        // number.
        if (index >= 0 && static_cast<std::size_t>(index) < elements->size())
            return fromElement((*elements)[static_cast<std::size_t>(index)]);
        return fromError(IndexingError::indexError(index));
    }
    // A lone element answers like a list of one, so position 0 works however many matches a name
    // had.
    if (std::holds_alternative<ElementPtr>(value_)) {
        return index == 0 ? *this : fromError(IndexingError::indexError(index));
    }
    if (const auto* ops = std::get_if<std::shared_ptr<IndexOps>>(&value_)) {
        // A position belongs to the name recorded before it and overwrites that step: "b" then 2
        // becomes one step with key "b" and index 2. The flag is set for a negative position, or
        // for one with no name before it.
        auto& steps = (*ops)->ops;
        if (steps.empty())
            steps.push_back(IndexOp{std::string(), index, true});
        else
            steps.back() = IndexOp{std::move(steps.back().key), index, index < 0};
        return *this;
    }
    return fromError(IndexingError::indexError(index));
}

// Values that are not streams come back as a copy of themselves, so callers can use this without
// checking the kind.
XMLIndexer XMLIndexer::read() const {
    if (const auto* ops = std::get_if<std::shared_ptr<IndexOps>>(&value_))
        return (*ops)->findElements();
    return *this;
}

ElementPtr XMLIndexer::element() const {
    XMLIndexer current = read();
    if (const auto* element = std::get_if<ElementPtr>(&current.value_)) return *element;
    return nullptr;
}

// Errors give an empty vector, so loops over the result need no error check.
std::vector<XMLIndexer> XMLIndexer::all() const {
    XMLIndexer current = read();
    std::vector<XMLIndexer> result;
    if (std::holds_alternative<ElementPtr>(current.value_)) {
        result.push_back(current);
    } else if (const auto* elements = std::get_if<std::vector<ElementPtr>>(&current.value_)) {
        for (const auto& e : *elements)
            result.push_back(fromElement(e));
    }
    return result;
}

std::vector<XMLIndexer> XMLIndexer::children() const {
    std::vector<XMLIndexer> result;
    // The items from all() are built from elements, so element() returns one for each of them.
    for (const auto& item : all())
        for (auto& child : item.element()->xmlChildren())
            result.push_back(fromElement(std::move(child)));
    return result;
}

// A single element is returned if it matches, and a list yields its first match. The name and the
// value both follow the element's case option. Anything else, even an earlier key error, turns
// into a missing attribute error.
XMLIndexer XMLIndexer::withAttribute(std::string_view attr, std::string_view value) const {
    auto satisfies = [&](const XMLElement& e) {
        const XMLAttribute* attribute = e.attribute(attr);
        if (!attribute) return false;
        bool ignoreCase = e.options && e.options->caseInsensitive;
        return ignoreCase ? equalsIgnoringCase(attribute->text, value) : attribute->text == value;
    };
    XMLIndexer current = read();
    if (const auto* element = std::get_if<ElementPtr>(&current.value_)) {
        if (satisfies(**element)) return current;
        return fromError(IndexingError::attributeValue(std::string(attr), std::string(value)));
    }
    if (const auto* elements = std::get_if<std::vector<ElementPtr>>(&current.value_)) {
        for (const auto& e : *elements)
            if (satisfies(*e)) return fromElement(e);
        return fromError(IndexingError::attributeValue(std::string(attr), std::string(value)));
    }
    return fromError(IndexingError::attribute(std::string(attr)));
}

namespace {
// The position counts rejected items too, so the predicate sees an item's place in the input and
// not in the result. Items must hold elements, since element() is dereferenced unchecked.
std::vector<XMLIndexer> keep(const std::vector<XMLIndexer>& items,
                             const XMLIndexer::Predicate& pred) {
    std::vector<XMLIndexer> result;
    int position = 0;
    for (const auto& item : items)
        if (pred(*item.element(), position++)) result.push_back(item);
    return result;
}
} // namespace

std::vector<XMLIndexer> XMLIndexer::filter(const Predicate& pred) const {
    return keep(all(), pred);
}

std::vector<XMLIndexer> XMLIndexer::filterChildren(const Predicate& pred) const {
    return keep(children(), pred);
}

std::vector<XMLIndexer> XMLIndexer::filterAll(const Predicate& pred) const {
    XMLIndexer current = read(); // one pass serves both levels
    auto result = keep(current.all(), pred);
    // Positions start again at 0 for the children, whose matches follow those of the upper level.
    auto below = keep(current.children(), pred);
    result.insert(result.end(), below.begin(), below.end());
    return result;
}

// Points into this indexer and is null for a stream that has not been read, even if its steps
// would lead to a list.
const std::vector<ElementPtr>* XMLIndexer::list() const {
    return std::get_if<std::vector<ElementPtr>>(&value_);
}

std::shared_ptr<IndexOps> XMLIndexer::stream() const {
    const auto* ops = std::get_if<std::shared_ptr<IndexOps>>(&value_);
    return ops ? *ops : nullptr;
}

const IndexingError* XMLIndexer::error() const {
    return std::get_if<IndexingError>(&value_);
}
const ParsingError* XMLIndexer::parsingError() const {
    return std::get_if<ParsingError>(&value_);
}

std::string XMLIndexer::description() const {
    if (const auto* element = std::get_if<ElementPtr>(&value_)) {
        // The synthetic root stands for the document itself, so its content is printed without its
        // tags.
        if ((*element)->name == rootElementName) return (*element)->innerXML();
        return (*element)->description();
    }
    if (const auto* elements = std::get_if<std::vector<ElementPtr>>(&value_)) {
        std::string out;
        for (const auto& e : *elements)
            out += e->description();
        return out;
    }
    return {};
}

const UserInfo& XMLIndexer::userInfo() const {
    // Shared by the calls that find no options, so the returned reference stays valid after the
    // call.
    static const UserInfo empty;
    if (const auto* element = std::get_if<ElementPtr>(&value_))
        if ((*element)->options) return (*element)->options->userInfo;
    return empty;
}

} // namespace treeloom
