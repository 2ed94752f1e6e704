#pragma once

#include "plotwheel/StoryObjects.h"

#include <vector>

namespace plotwheel {

// The artefacts an artefact-coloured node names, in bracket order; none for other nodes.
class ArtifactParser {
public:
    std::vector<Artefact> artefacts(const XMLNodeElement& node) const;
};

} // namespace plotwheel
