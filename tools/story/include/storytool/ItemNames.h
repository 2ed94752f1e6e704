#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace storytool {

// What the game does with an artefact item of a given name.
enum class ItemMeaning {
    music,         // "music.N": switches the background music
    noise,         // "noise": starts or ends a noise period
    offlineFlag,   // "offline": the plain marker, delivered with the noise delays
    offlinePeriod, // "offline.N": Robert goes away for a while
    point,         // "point": a place to rewind to
    ending,        // "theend…": ends the story
    file,          // a name from the files table
    flag,          // anything else: a story flag for conditions
};

struct ItemName {
    ItemMeaning meaning = ItemMeaning::flag;
    // What the game cannot use in the name, in words for the author; empty when all is well.
    std::string problem;
    std::string endingId;   // of a valid ending marker
    int offlineSeconds = 0; // of a valid offline period
};

ItemName readItemName(std::string_view name);

// Seconds from an artefact's turn until it is stored and the next delivery may start: the noise
// and offline markers wait before and after, everything else is instant.
double artefactDeliverySeconds(std::string_view name);

// The ending ids the game knows, "1" to "19".
inline constexpr int endingCount = 19;
bool isEndingId(std::string_view id);

// The file-table name an unknown name is most probably a slip for, or nothing.
std::optional<std::string> nearestFileName(std::string_view name);

} // namespace storytool
