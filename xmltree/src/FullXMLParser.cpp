/*
 * Builds the whole element tree in a single expat pass. The handlers share one FullBuild, whose
 * parents stack holds the path of open elements above an artificial root, so its top is where new
 * children and text go. A start tag pushes and an end tag drops, which keeps the stack in step
 * with the nesting.
 */
#include "treeloom/FullXMLParser.h"

#include "ExpatSession.h"
#include "RootName.h"
#include "TreeBuilding.h"
#include "treeloom/Stack.h"

namespace treeloom {

namespace {
struct FullBuild {
    Stack<ElementPtr> parents;
    detail::CdataCollector cdata;
};

void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& build = *static_cast<FullBuild*>(data);
    build.parents.push(detail::appendElement(*build.parents.top(), name, attributes));
}

void onEnd(void* data, const XML_Char*) {
    static_cast<FullBuild*>(data)->parents.drop();
}

void onCharacters(void* data, const XML_Char* text, int length) {
    auto& build = *static_cast<FullBuild*>(data);
    // CDATA pieces wait in the collector until the section closes, while ordinary text is added in
    // whatever pieces expat delivers.
    if (build.cdata.inside)
        build.cdata.text.append(text, static_cast<std::size_t>(length));
    else
        build.parents.top()->addText(std::string(text, static_cast<std::size_t>(length)));
}

void onCdataStart(void* data) {
    auto& build = *static_cast<FullBuild*>(data);
    build.cdata.inside = true;
    build.cdata.text.clear();
}

void onCdataEnd(void* data) {
    auto& build = *static_cast<FullBuild*>(data);
    build.cdata.inside = false;
    build.parents.top()->addText(std::move(build.cdata.text));
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    build.cdata.text.clear();
}
} // namespace

XMLIndexer FullXMLParser::parse(std::string_view data) {
    auto root = std::make_shared<XMLElement>(rootElementName, 0, options_);
    FullBuild build;
    // The root has to be on the stack before parsing starts, because the handlers use top()
    // without checking for an empty stack.
    build.parents.push(root);

    detail::ExpatSession session(*options_, encodingOverride, &build);
    XML_SetElementHandler(session.parser(), onStart, onEnd);
    XML_SetCharacterDataHandler(session.parser(), onCharacters);
    XML_SetCdataSectionHandler(session.parser(), onCdataStart, onCdataEnd);
    auto error = session.run(data);

    // With detectParsingErrors off, a malformed document yields the tree built up to the error.
    if (error && options_->detectParsingErrors) return XMLIndexer::fromParsingError(*error);
    return XMLIndexer::fromElement(root);
}

} // namespace treeloom
