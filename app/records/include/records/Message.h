#pragma once

#include "records/TellerType.h"

#include <QDateTime>

#include <string>

namespace vesperholm {

// A chat line: Robert's, the player's, an answer option, a system or a hidden line.
struct Message {
    std::string id;
    std::string elementId; // the story node it came from
    std::string text;
    std::string typeValue;
    bool haveSeen = false;
    bool isCorrectChoice = false;
    QDateTime createDate;

    TellerType type() const { return tellerTypeOf(typeValue); }
    void setType(TellerType type) { typeValue = rawValue(type); }

    bool operator==(const Message&) const = default;
};

} // namespace vesperholm
