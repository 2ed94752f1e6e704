#pragma once

#include "plotwheel/StoryObjects.h"

#include <vector>

namespace plotwheel {

// Each node becomes its artefacts, or else one message.
class DriverObjectParser {
public:
    std::vector<DriverObject> objects(const std::vector<XMLNodeElement>& nodes) const;
};

} // namespace plotwheel
