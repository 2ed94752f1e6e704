#pragma once

#include "plotwheel/StoryObjects.h"

#include <string_view>
#include <vector>

namespace plotwheel {

// Reads the conditions of a condition node: "<key, !letter>" asks for key held and letter not.
class ConditionParser {
public:
    static std::vector<Condition> parseConditions(std::string_view input);
};

} // namespace plotwheel
