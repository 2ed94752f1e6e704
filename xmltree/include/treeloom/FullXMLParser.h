#pragma once

#include "treeloom/SimpleXmlParser.h"
#include "treeloom/TreeloomOptions.h"

namespace treeloom {

// Builds the whole tree at once.
class FullXMLParser final : public SimpleXmlParser {
public:
    explicit FullXMLParser(OptionsPtr options) : options_(std::move(options)) {}
    XMLIndexer parse(std::string_view data) override;

    // Used by text input: the bytes are known to be in this encoding, whatever they declare.
    const char* encodingOverride = nullptr;

private:
    OptionsPtr options_;
};

} // namespace treeloom
