#pragma once

#include <records/Artifact.h>

#include <optional>
#include <string>
#include <string_view>

namespace vesperholm {

// Reads names of the form prefix.id, such as "theend.7" or "music.3".
class ArtifactPrefixIdFinder {
public:
    // What follows the first full stop, when the name begins with the prefix and has one.
    static std::optional<std::string> find(std::string_view prefix, const Artifact& artifact);
};

} // namespace vesperholm
