#pragma once

#include "treeloom/XMLIndexer.h"

#include <string_view>

namespace treeloom {

// What both parsers offer: the bytes of a document in, an indexer on it out.
class SimpleXmlParser {
public:
    virtual ~SimpleXmlParser() = default;
    virtual XMLIndexer parse(std::string_view data) = 0;
};

} // namespace treeloom
