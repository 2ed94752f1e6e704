#pragma once

#include <string>

namespace vesperholm {

// Who a chat line belongs to; stored as the raw value in a message's typeValue.
enum class TellerType { robert, me, answer, system, hidden };

// "Robert", "Me", "#FF0303", "#038003", "#800303".
std::string rawValue(TellerType type);

// A raw value reads as its case. Any other value reads as robert: the story colours every line
// of Robert's "#000000", and a node of a colour the game gives no meaning (lower-case "#ff0303",
// the artefact blue of an artefact node naming no item) is still a line of his.
TellerType tellerTypeOf(const std::string& typeValue);

} // namespace vesperholm
