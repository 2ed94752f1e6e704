/*
 * Builds a tree of elements and text, looks attributes up in it and writes it back out as markup.
 * addElement() and addText() append to one ordered child list, and the readers go through that
 * list in the same order. Deep text collection and serialising share walk(), which keeps its own
 * stack, and the destructor uses a heap list so that depth costs no call stack there either. The
 * options are handed on from an element to those it adds and decide how attribute names are
 * matched.
 */
#include "treeloom/XMLElement.h"

#include <utility>

namespace treeloom {

namespace {
// Folds ASCII letters alone, whatever the locale, so the bytes of a multi-byte UTF-8 character
// pass through unchanged.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

void appendAttributes(const XMLElement& e, std::string& out) {
    for (const auto& [_, attribute] : e.allAttributes) {
        out += ' ';
        out += attribute.description();
    }
}

// Depth-first without recursion, so a deeply nested document cannot exhaust the stack.
template <class OnText, class OnOpen, class OnClose>
void walk(const XMLElement& top, OnText onText, OnOpen onOpen, OnClose onClose) {
    struct Frame {
        const XMLElement* element;
        std::size_t next;
    };
    std::vector<Frame> frames{{&top, 0}};
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.next == frame.element->children.size()) {
            const XMLElement* done = frame.element;
            frames.pop_back();
            // The top element was seeded without onOpen, so it gets no onClose either;
            // description() writes those two tags itself.
            if (!frames.empty()) onClose(*done);
            continue;
        }
        // The index moves on before the push below, which may reallocate frames and leave the
        // frame reference dangling.
        const XMLContent& child = *frame.element->children[frame.next++];
        if (child.isElement()) {
            const auto& element = static_cast<const XMLElement&>(child);
            if (onOpen(element)) frames.push_back({&element, 0});
        } else {
            onText(static_cast<const TextElement&>(child));
        }
    }
}
} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

XMLElement::XMLElement(std::string name, int index, OptionsPtr options)
    : XMLContent(true), name(std::move(name)), index(index), options(std::move(options)) {}

XMLElement::~XMLElement() {
    std::vector<std::shared_ptr<XMLContent>> pending = std::move(children);
    while (!pending.empty()) {
        std::shared_ptr<XMLContent> content = std::move(pending.back());
        pending.pop_back();
        // An element that is still held elsewhere keeps its children, because taking them would
        // empty a tree its holder can see.
        if (content->isElement() && content.use_count() == 1) {
            auto& element = static_cast<XMLElement&>(*content);
            for (auto& grandchild : element.children)
                pending.push_back(std::move(grandchild));
            // The moves left null pointers behind, and the element's own destructor would
            // dereference them.
            element.children.clear();
        }
    }
}

std::vector<ElementPtr> XMLElement::xmlChildren() const {
    std::vector<ElementPtr> result;
    for (const auto& child : children)
        if (child->isElement()) result.push_back(std::static_pointer_cast<XMLElement>(child));
    return result;
}

// The count covers elements and not text: two elements added with text between them get indexes 0
// and 1. A key repeated in the attributes keeps its last value.
ElementPtr
XMLElement::addElement(std::string childName,
                       const std::vector<std::pair<std::string, std::string>>& attributes) {
    auto child = std::make_shared<XMLElement>(std::move(childName), count, options);
    ++count;
    for (const auto& [key, value] : attributes)
        child->allAttributes[key] = XMLAttribute{key, value};
    children.push_back(child);
    return child;
}

void XMLElement::addText(std::string text) {
    children.push_back(std::make_shared<TextElement>(std::move(text)));
}

// Returns a pointer into allAttributes, or null when nothing matches. Ignoring case takes a linear
// scan, where the first match in iteration order wins.
const XMLAttribute* XMLElement::attribute(std::string_view attributeName) const {
    if (options && options->caseInsensitive) {
        for (const auto& [key, attribute] : allAttributes)
            if (equalsIgnoringCase(key, attributeName)) return &attribute;
        return nullptr;
    }
    auto found = allAttributes.find(std::string(attributeName));
    return found == allAttributes.end() ? nullptr : &found->second;
}

// Joins the direct text runs only: an element holding x, a child with y, then z gives "xz" here
// and "xyz" from recursiveText().
std::string XMLElement::text() const {
    std::string out;
    for (const auto& child : children)
        if (!child->isElement()) out += static_cast<const TextElement&>(*child).text;
    return out;
}

std::string XMLElement::recursiveText() const {
    std::string out;
    walk(
        *this, [&](const TextElement& t) { out += t.text; }, [](const XMLElement&) { return true; },
        [](const XMLElement&) {});
    return out;
}

// An element without children still gets both an opening and a closing tag.
std::string XMLElement::innerXML() const {
    std::string out;
    walk(
        *this, [&](const TextElement& t) { out += t.text; },
        [&](const XMLElement& e) {
            out += '<';
            out += e.name;
            appendAttributes(e, out);
            out += '>';
            return true;
        },
        [&](const XMLElement& e) {
            out += "</";
            out += e.name;
            out += '>';
        });
    return out;
}

std::string XMLElement::description() const {
    std::string out = "<" + name;
    appendAttributes(*this, out);
    out += '>';
    out += innerXML();
    out += "</" + name + ">";
    return out;
}

} // namespace treeloom
