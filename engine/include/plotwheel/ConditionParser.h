#pragma once

#include "plotwheel/StoryObjects.h"

#include <string_view>
#include <vector>

namespace plotwheel {

class ConditionParser {
public:
    static std::vector<Condition> parseConditions(std::string_view input);
};

} // namespace plotwheel
