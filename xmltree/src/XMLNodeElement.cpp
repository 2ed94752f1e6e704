/*
 * Turns an element into a node record when it has both ID and TEXT in exactly that spelling, and
 * keeps the element beside the copied strings.
 */
#include "treeloom/XMLNodeElement.h"

namespace treeloom {

std::optional<XMLNodeElement> XMLNodeElement::fromElement(const ElementPtr& element) {
    if (!element) return std::nullopt;
    const auto& attributes = element->allAttributes;
    auto id = attributes.find("ID");
    if (id == attributes.end()) return std::nullopt;
    auto text = attributes.find("TEXT");
    if (text == attributes.end()) return std::nullopt;
    // COLOR is optional, and defaultType takes its place when it is absent.
    auto color = attributes.find("COLOR");
    return XMLNodeElement{id->second.text, text->second.text,
                          color == attributes.end() ? std::string(defaultType) : color->second.text,
                          element};
}

} // namespace treeloom
