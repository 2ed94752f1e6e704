#pragma once

#include <string>

namespace vesperholm {

// Says that the story element with this id has been shown at least once, ever.
struct PlayedObject {
    std::string id;

    bool operator==(const PlayedObject&) const = default;
};

} // namespace vesperholm
