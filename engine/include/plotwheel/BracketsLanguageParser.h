#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotwheel {

// Reads the item lists authors write inside node texts: "<key, !letter>".
class BracketsLanguageParser {
public:
    // The items of a text in order (trimmed of space separators, lower-cased by the current
    // locale), or nothing when no character stands at bracket depth one. Characters are
    // user-perceived characters, not bytes.
    static std::optional<std::vector<std::string>> removeBrackets(std::string_view text);
    // Whether the items hold "auto": an answer taken by itself when the player does not choose in
    // time, which the chat never shows as words.
    static bool holdsAuto(std::string_view text);
};

// An item with the state it names: "letter" is true, "!letter" false.
struct StatedName {
    std::string name;
    bool state;
    bool operator==(const StatedName&) const = default;
};

// "!letter" is letter with state false (every "!" removed); anything else is itself, true.
std::vector<StatedName> statedNames(const std::vector<std::string>& items);

} // namespace plotwheel
