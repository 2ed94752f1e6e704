#pragma once

#include "plotwheel/StoryObjects.h"

#include <async/Futures.h>

#include <string>
#include <vector>

namespace plotwheel {

// The engine's one question to the program: every stored artefact record of a name.
class ArtefactProviderDelegate {
public:
    virtual ~ArtefactProviderDelegate() = default;
    // Completes once, never fails; the records may come in any order.
    virtual vesperholm::async::Future<std::vector<ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) = 0;
};

} // namespace plotwheel
