#pragma once

#include <string>

namespace treeloom {

// Where the XML parser stopped on malformed input. Line and column are 1-based; 0 means unknown.
struct ParsingError {
    int line = 0;
    int column = 0;
    std::string reason; // the XML parser's own words, for messages shown to people

    std::string description() const;
    bool operator==(const ParsingError& other) const {
        return line == other.line && column == other.column;
    }
};

// Why an indexer holds no element: a name, position or attribute not found, or a bad start.
struct IndexingError {
    enum class Kind { attribute, attributeValue, key, index, initialize, encoding, error };

    Kind kind = Kind::error;
    std::string attr;     // attribute, attributeValue
    std::string value;    // attributeValue
    std::string key;      // key
    int idx = 0;          // index
    std::string instance; // initialize: the object's text form

    static IndexingError attribute(std::string attr);
    static IndexingError attributeValue(std::string attr, std::string value);
    static IndexingError keyError(std::string key);
    static IndexingError indexError(int idx);
    static IndexingError initialize(std::string instance);
    static IndexingError encoding();
    static IndexingError unknown();

    std::string description() const;
    bool operator==(const IndexingError&) const = default;
};

} // namespace treeloom
