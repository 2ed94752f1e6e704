/*
 * Reports the elements of a document to an EventHandler in one expat pass, without building a
 * tree. Scan travels through expat as user data and links the C callbacks to the handler and the
 * session.
 */
#include "treeloom/EventScan.h"

#include "ExpatSession.h"

namespace treeloom {

std::optional<std::string_view> AttributeView::get(std::string_view name) const {
    // The array alternates names and values and ends with a null name, hence the step of two.
    for (const char** a = raw_; a[0]; a += 2)
        if (detail::ExpatSession::localName(a[0]) == name) return std::string_view(a[1]);
    return std::nullopt;
}

namespace {
struct Scan {
    EventHandler& handler;
    detail::ExpatSession* session = nullptr;
};

void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& scan = *static_cast<Scan*>(data);
    scan.handler.startElement(detail::ExpatSession::localName(name), AttributeView(attributes),
                              static_cast<int>(XML_GetCurrentLineNumber(scan.session->parser())));
}

void onEnd(void* data, const XML_Char* name) {
    static_cast<Scan*>(data)->handler.endElement(detail::ExpatSession::localName(name));
}
} // namespace

std::optional<ParsingError> scanEvents(std::string_view data, EventHandler& handler,
                                       const TreeloomOptions& options) {
    Scan scan{handler};
    detail::ExpatSession session(options, nullptr, &scan);
    // Scan and session need each other, so the pointer is filled in here; it must be set before
    // run(), where onStart uses it for the line number.
    scan.session = &session;
    XML_SetElementHandler(session.parser(), onStart, onEnd);
    return session.run(data);
}

} // namespace treeloom
