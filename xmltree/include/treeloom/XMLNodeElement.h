#pragma once

#include "treeloom/XMLElement.h"

#include <optional>
#include <string>

namespace treeloom {

// The story engine's view of a mind-map node: any element with ID and TEXT attributes.
struct XMLNodeElement {
    std::string id;
    std::string text;
    std::string type; // COLOR, or "#000000" when absent
    ElementPtr element;

    static constexpr const char* defaultType = "#000000";

    // Nothing when the element lacks ID or TEXT (exact, case-sensitive names).
    static std::optional<XMLNodeElement> fromElement(const ElementPtr& element);

    // Equal views of equal content; the elements themselves may be different objects.
    bool sameNode(const XMLNodeElement& other) const {
        return id == other.id && text == other.text && type == other.type;
    }
};

} // namespace treeloom
