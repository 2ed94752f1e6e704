#pragma once

#include <map>
#include <string>

namespace storytool {

// What an editor is known to change in a story when it saves it, put back: Freeplane writes the
// colours of the story's kinds in lower case (#ff0303, #0000ff), which the game, comparing
// colours exactly, no longer reads as answers and artefacts.
struct FixResult {
    std::string bytes;                  // the story with the fixes made, else as it was
    std::map<std::string, int> colours; // "#ff0303 -> #FF0303": how many nodes
    int changed() const;
};

// Only the COLOR attributes of node elements change; every other byte stays as it was.
FixResult fixStory(const std::string& bytes);

} // namespace storytool
