#pragma once

#include <QString>

#include <optional>

namespace vesperholm {

// The advertising identifier, when the player allows tracking and the platform has a real one
// (not all zeros). The desktop has none, which counts as tracking not allowed.
std::optional<QString> advertisingIdentifier();

} // namespace vesperholm
