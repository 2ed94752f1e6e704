#pragma once

#include "ExpatSession.h"
#include "treeloom/XMLElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace treeloom {

// Enough to read an element's children again: its document and where its start tag begins.
struct DeferredChildren {
    std::shared_ptr<const std::string> bytes;
    OptionsPtr options;
    const char* encodingOverride = nullptr;
    std::int64_t offset = 0;
};

} // namespace treeloom

namespace treeloom::detail {

// An element with the attributes exactly as expat reports them.
inline ElementPtr makeElement(const char* name, const char** attributes, int index,
                              const OptionsPtr& options) {
    auto element =
        std::make_shared<XMLElement>(std::string(ExpatSession::localName(name)), index, options);
    for (const char** a = attributes; a[0]; a += 2) {
        std::string key(ExpatSession::localName(a[0]));
        element->allAttributes.insert_or_assign(key, XMLAttribute{key, a[1]});
    }
    return element;
}

inline ElementPtr appendElement(XMLElement& parent, const char* name, const char** attributes) {
    auto child = makeElement(name, attributes, parent.count, parent.options);
    ++parent.count;
    parent.children.push_back(child);
    return child;
}

// A CDATA section arrives from expat in pieces; it becomes one text run, as one block.
struct CdataCollector {
    bool inside = false;
    std::string text;
};

} // namespace treeloom::detail
