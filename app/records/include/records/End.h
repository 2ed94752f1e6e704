#pragma once

#include <QDateTime>

#include <string>

namespace vesperholm {

// An ending the player reached, and when.
struct End {
    std::string id;
    QDateTime date;

    bool operator==(const End&) const = default;
};

} // namespace vesperholm
