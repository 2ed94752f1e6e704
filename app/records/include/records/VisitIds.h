#pragma once

#include <string>

namespace vesperholm {

// A story may lead back to a node it has shown before. Its lines are then stored again under
// ids of their own, "<line id>~<visit>", so the first showing is neither replaced nor doubled.
// Everything that asks whether a line was ever played asks by the line id.
inline std::string visitId(const std::string& lineId, int visit) {
    return lineId + "~" + std::to_string(visit);
}

inline std::string lineIdOf(const std::string& id) {
    auto tilde = id.rfind('~');
    if (tilde == std::string::npos || tilde + 1 == id.size()) return id;
    for (auto i = tilde + 1; i < id.size(); ++i)
        if (id[i] < '0' || id[i] > '9') return id;
    return id.substr(0, tilde);
}

} // namespace vesperholm
