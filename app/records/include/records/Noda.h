#pragma once

#include "records/Artifact.h"
#include "records/Message.h"

#include <variant>

namespace vesperholm {

// A record the story delivers: a chat line or an artefact.
using Noda = std::variant<Message, Artifact>;

inline const std::string& idOf(const Noda& noda) {
    return std::visit([](const auto& record) -> const std::string& { return record.id; }, noda);
}

inline const QDateTime& createDateOf(const Noda& noda) {
    return std::visit([](const auto& record) -> const QDateTime& { return record.createDate; },
                      noda);
}

} // namespace vesperholm
