#pragma once

#include "treeloom/TreeloomOptions.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace treeloom {

class XMLElement;
using ElementPtr = std::shared_ptr<XMLElement>;
struct DeferredChildren; // where a lazy pass left an element's children in its document

// One attribute of an element: its name and its text.
struct XMLAttribute {
    std::string name;
    std::string text;

    std::string description() const { return name + "=\"" + text + "\""; }
    bool operator==(const XMLAttribute&) const = default;
};

// A node of the tree: an element or a run of text.
class XMLContent {
public:
    virtual ~XMLContent() = default;
    virtual std::string description() const = 0;
    bool isElement() const { return isElement_; }

protected:
    explicit XMLContent(bool isElement) : isElement_(isElement) {}

private:
    bool isElement_;
};

// A run of character data between elements.
class TextElement final : public XMLContent {
public:
    explicit TextElement(std::string text) : XMLContent(false), text(std::move(text)) {}
    std::string description() const override { return text; }

    std::string text;
};

// An element with its attributes and its children (elements and text) in document order.
class XMLElement final : public XMLContent {
public:
    using Attributes = std::map<std::string, XMLAttribute>;

    XMLElement(std::string name, int index, OptionsPtr options);
    // Frees deep trees without recursing once per level.
    ~XMLElement() override;
    XMLElement(const XMLElement&) = delete;
    XMLElement& operator=(const XMLElement&) = delete;

    const std::string name;
    Attributes allAttributes;
    std::vector<std::shared_ptr<XMLContent>> children;
    int count = 0;
    int index = 0;
    OptionsPtr options;
    // Set when a budgeted lazy pass built the element without its children (see
    // TreeloomOptions::lazyElementBudget); `children` is then empty.
    std::shared_ptr<const DeferredChildren> deferred;

    std::vector<ElementPtr> xmlChildren() const;
    ElementPtr addElement(std::string name,
                          const std::vector<std::pair<std::string, std::string>>& attributes = {});
    void addText(std::string text);

    // With caseInsensitive on, the first attribute whose name matches ignoring case.
    const XMLAttribute* attribute(std::string_view name) const;
    std::string text() const;
    std::string recursiveText() const;
    std::string innerXML() const;
    std::string description() const override;
};

// ASCII case-insensitive comparison, as element and attribute names are matched.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace treeloom
