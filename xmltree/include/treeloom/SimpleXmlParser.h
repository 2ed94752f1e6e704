#pragma once

#include "treeloom/XMLIndexer.h"

#include <string_view>

namespace treeloom {

class SimpleXmlParser {
public:
    virtual ~SimpleXmlParser() = default;
    virtual XMLIndexer parse(std::string_view data) = 0;
};

} // namespace treeloom
