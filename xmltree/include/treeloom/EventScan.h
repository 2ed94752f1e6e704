#pragma once

#include "treeloom/Errors.h"
#include "treeloom/TreeloomOptions.h"

#include <optional>
#include <string_view>

namespace treeloom {

// The attributes of an element as the parser reports them, valid only during the callback.
class AttributeView {
public:
    explicit AttributeView(const char** raw) : raw_(raw) {}
    std::optional<std::string_view> get(std::string_view name) const;

private:
    const char** raw_;
};

// Element events of one pass, for checks that need no tree at all.
class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual void startElement(std::string_view name, const AttributeView& attributes, int line) = 0;
    virtual void endElement(std::string_view name) = 0;
};

// Runs one hardened pass over the bytes; the parse error where the document is malformed.
std::optional<ParsingError> scanEvents(std::string_view data, EventHandler& handler,
                                       const TreeloomOptions& options = {});

} // namespace treeloom
