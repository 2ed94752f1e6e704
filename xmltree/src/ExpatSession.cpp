/*
 * Runs one expat parser over one document. The constructor creates and restricts the parser, the
 * caller then registers handlers through parser(), and run() feeds the bytes while those handlers
 * fire inside XML_Parse with userData. A handler can end the pass early through stop(), and the
 * stopped_ flag is how run() tells that from a malformed document.
 */
#include "ExpatSession.h"

#include <limits>
#include <stdexcept>

namespace treeloom::detail {

namespace {
int refuseExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                         const XML_Char*) {
    // This value is 0, which expat takes from this handler as failure, so the parse ends with an
    // error at the reference.
    return XML_STATUS_ERROR;
}
} // namespace

ExpatSession::ExpatSession(const TreeloomOptions& options, const char* encodingOverride,
                           void* userData)
    : parser_(options.shouldProcessNamespaces
                  ? XML_ParserCreateNS(encodingOverride, namespaceSeparator)
                  : XML_ParserCreate(encodingOverride)) {
    if (!parser_) throw std::bad_alloc();
    XML_SetUserData(parser_, userData);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetExternalEntityRefHandler(parser_, refuseExternalEntity);
    // Expat's amplification limit applies only past this much expanded text; a story file never
    // needs entities at all, so an entity bomb is refused after 1 MiB instead of the default 8.
    XML_SetBillionLaughsAttackProtectionActivationThreshold(parser_, 1u << 20);
}

ExpatSession::~ExpatSession() {
    XML_ParserFree(parser_);
}

void ExpatSession::stop() {
    // Aborting makes XML_Parse return XML_STATUS_ERROR just as bad markup does, so without this
    // flag run() would report a deliberate stop as a parsing error.
    stopped_ = true;
    XML_StopParser(parser_, XML_FALSE);
}

std::optional<ParsingError> ExpatSession::run(std::string_view data) {
    // expat takes int lengths: feed very large documents in pieces.
    constexpr std::size_t piece = std::numeric_limits<int>::max() / 2;
    // The body runs at least once, so an empty document still gets a final XML_Parse call and is
    // reported as having no element.
    do {
        std::size_t length = std::min(data.size(), piece);
        bool last = length == data.size();
        if (XML_Parse(parser_, data.data(), static_cast<int>(length),
                      last ? XML_TRUE : XML_FALSE) == XML_STATUS_ERROR) {
            if (stopped_) return std::nullopt;
            ParsingError error;
            error.line = static_cast<int>(XML_GetCurrentLineNumber(parser_));
            error.column = static_cast<int>(XML_GetCurrentColumnNumber(parser_)) + 1;
            error.reason = XML_ErrorString(XML_GetErrorCode(parser_));
            return error;
        }
        data.remove_prefix(length);
    } while (!data.empty());
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> ExpatSession::attributes(const char** raw) {
    std::vector<std::pair<std::string, std::string>> result;
    // Expat passes names and values alternately and ends the array with a null name.
    for (; raw[0]; raw += 2)
        result.emplace_back(std::string(localName(raw[0])), raw[1]);
    return result;
}

} // namespace treeloom::detail
