/*
 * Builds lookup errors and turns both error types into one-line messages. Apart from unknown(),
 * each factory sets a kind and just the fields that kind needs, and description() switches on the
 * kind to read those same fields back. A factory and its case in the switch therefore have to
 * change together.
 */
#include "treeloom/Errors.h"

#include <utility>

namespace treeloom {

namespace {
std::string quoted(const std::string& value) {
    // The value id becomes ["id"]. Quotes and brackets inside the value are not escaped.
    return "[\"" + value + "\"]";
}
} // namespace

std::string ParsingError::description() const {
    std::string text =
        "XML Parsing Error at line " + std::to_string(line) + ", column " + std::to_string(column);
    // Without a reason the message ends after the column number, with no dangling colon.
    if (!reason.empty()) text += ": " + reason;
    return text;
}

IndexingError IndexingError::attribute(std::string attr) {
    IndexingError e;
    e.kind = Kind::attribute;
    e.attr = std::move(attr);
    return e;
}

IndexingError IndexingError::attributeValue(std::string attr, std::string value) {
    IndexingError e;
    e.kind = Kind::attributeValue;
    e.attr = std::move(attr);
    e.value = std::move(value);
    return e;
}

IndexingError IndexingError::keyError(std::string key) {
    IndexingError e;
    e.kind = Kind::key;
    e.key = std::move(key);
    return e;
}

IndexingError IndexingError::indexError(int idx) {
    IndexingError e;
    e.kind = Kind::index;
    e.idx = idx;
    return e;
}

IndexingError IndexingError::initialize(std::string instance) {
    IndexingError e;
    e.kind = Kind::initialize;
    e.instance = std::move(instance);
    return e;
}

IndexingError IndexingError::encoding() {
    IndexingError e;
    e.kind = Kind::encoding;
    return e;
}

IndexingError IndexingError::unknown() {
    // No field is set here, so kind keeps the default from its declaration.
    return IndexingError{};
}

std::string IndexingError::description() const {
    switch (kind) {
    case Kind::attribute:
        return "XML Attribute Error: Missing attribute " + quoted(attr);
    case Kind::attributeValue:
        return "XML Attribute Error: Missing attribute " + quoted(attr) + " with value " +
               quoted(value);
    case Kind::key:
        return "XML Element Error: Incorrect key " + quoted(key);
    case Kind::index:
        return "XML Element Error: Incorrect index " + quoted(std::to_string(idx));
    case Kind::initialize:
        return "XML Indexer Error: initialization with Object " + quoted(instance);
    case Kind::encoding:
        return "String Encoding Error";
    case Kind::error:
        break;
    }
    // The switch has no default label, which lets a compiler warn when a new kind has no case.
    // Kind::error lands here.
    return "Unknown Error";
}

} // namespace treeloom
