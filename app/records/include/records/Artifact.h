#pragma once

#include <QDateTime>

#include <string>

namespace vesperholm {

// An item the story gave (state true) or took back (state false); also a story flag.
struct Artifact {
    std::string id; // the artefact node's id, shared by every item of that node
    std::string elementId;
    std::string name;
    bool state = true;
    bool haveSeen = false;
    QDateTime createDate;

    bool operator==(const Artifact&) const = default;
};

} // namespace vesperholm
