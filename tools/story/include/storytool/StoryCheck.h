#pragma once

#include "storytool/Findings.h"

#include <optional>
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

// What keeps an author's story from play, as the game says it: the check's errors (the tables
// aside, as an author's story shows its own words) with the first few of them and the commands
// that help; nothing when the check finds no error.
std::optional<std::string> refusalToPlay(const std::string& bytes, const std::string& fileName,
                                         std::size_t shown = 5);

} // namespace storytool
