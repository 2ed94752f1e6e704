/*
 * Extracts the id from an artefact name such as "music.3.1": what follows the first full stop,
 * here "3.1", provided the name begins with the prefix.
 */
#include "files/ArtifactPrefixIdFinder.h"

namespace vesperholm {

std::optional<std::string> ArtifactPrefixIdFinder::find(std::string_view prefix,
                                                        const Artifact& artifact) {
    const std::string_view name = artifact.name;
    if (!name.starts_with(prefix)) return std::nullopt;
    const auto stop = name.find('.');
    if (stop == std::string_view::npos) return std::nullopt;
    return std::string(name.substr(stop + 1));
}

} // namespace vesperholm
