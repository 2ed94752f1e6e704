#pragma once

#include <array>
#include <string_view>

namespace vesperholm {

// How the collection shows a file: a picture alone, or a picture with a text.
enum class FileKind { photo, textPhoto };

// One file of the collection: its name, its picture and how it is shown.
struct FileTableEntry {
    std::string_view name;  // also the name of the artefact that unlocks the file
    std::string_view image; // asset catalogue name
    FileKind kind;          // a text-photo's text is the localised key `name`
};

// Every file the story can hand the player, in the order the collection lists them. The story
// tool checks artefact names against this same table.
inline constexpr std::array<FileTableEntry, 10> fileTable{{
    {"mapfirst", "map1Floor", FileKind::photo},
    {"mapsecond", "map2Floor", FileKind::photo},
    {"hospitallist", "paper", FileKind::textPhoto},
    {"notebook1", "notebook1", FileKind::textPhoto},
    {"notebook2", "notebook2", FileKind::textPhoto},
    {"notebook3", "notebook3", FileKind::textPhoto},
    {"notebook4", "notebook4", FileKind::textPhoto},
    {"audiohenry", "audioHenry", FileKind::textPhoto},
    {"audiostacy", "audioStacy", FileKind::textPhoto},
    {"audiohelen", "audioHelen", FileKind::textPhoto},
}};

// The first entry with exactly this name, or nothing.
constexpr const FileTableEntry* fileNamed(std::string_view name) {
    for (const auto& entry : fileTable)
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace vesperholm
