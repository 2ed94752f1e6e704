#pragma once

#include "treeloom/TreeloomOptions.h"
#include "treeloom/XMLIndexer.h"

#include <functional>
#include <string_view>

namespace treeloom {

// Entry object: holds the options its parsers and elements share.
class Treeloom {
public:
    static Treeloom config(const std::function<void(TreeloomOptions&)>& configure);
    Treeloom();

    // Bytes of an XML document, in the encoding they declare.
    XMLIndexer parse(std::string_view data) const;
    // UTF-8 text, first converted to options.encoding; an invalid input or a character the
    // encoding cannot hold gives xmlError(encoding).
    XMLIndexer parseText(std::string_view text) const;

    // Shortcuts with default options, lazily or fully.
    static XMLIndexer lazy(std::string_view data);
    static XMLIndexer lazyText(std::string_view text);

    OptionsPtr options;
};

XMLIndexer parse(std::string_view data);
XMLIndexer parseText(std::string_view text);

} // namespace treeloom
