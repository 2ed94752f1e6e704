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
};

using OptionsPtr = std::shared_ptr<TreeloomOptions>;

} // namespace treeloom
