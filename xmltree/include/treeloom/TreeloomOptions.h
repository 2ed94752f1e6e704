#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

namespace treeloom {

// Encodings a text input can be turned into before parsing.
enum class Encoding { utf8, utf16LittleEndian, utf16BigEndian, isoLatin1, ascii };

using UserInfo = std::map<std::string, std::any>;

// Shared by reference between an entry object, its parser and every element that parser creates.
struct TreeloomOptions {
    bool shouldProcessLazily = false;
    bool shouldProcessNamespaces = false;
    bool caseInsensitive = false;
    Encoding encoding = Encoding::utf8;
    UserInfo userInfo;
    bool detectParsingErrors = false;
    // A lazy pass builds its results with their children and about this many elements more
    // below them (0: all of them). The elements past it are built without their children, which
    // stay in the document until LazyXMLParser::readDeferred asks for them, so what a pass holds
    // does not grow with the depth of the document.
    int lazyElementBudget = 0;
};

using OptionsPtr = std::shared_ptr<TreeloomOptions>;

} // namespace treeloom
