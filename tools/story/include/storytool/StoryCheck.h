#pragma once

#include "storytool/Findings.h"

#include <set>
#include <string>

namespace storytool {

// Rule groups of the check; any of them but the layout can be skipped.
inline const std::set<std::string> checkGroups = {"ids", "colours", "brackets", "flow",
                                                  "translations"};

struct CheckOptions {
    std::string stringsDir;     // holds <language>/LocalizableStory.ts
    std::set<std::string> skip; // groups left out
};

// Everything the game would trip on in a story file, each finding naming its node.
Report checkStory(const std::string& bytes, const std::string& fileName,
                  const CheckOptions& options);

} // namespace storytool
