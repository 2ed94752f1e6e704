#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

// The kinds of music; a music artefact "music.N" names the kind by its raw value.
enum class TrackType { ambient = 1, noise = 2, good = 3, bad = 4, menu = 5 };
std::optional<TrackType> trackType(int raw);

// The interface sounds: a tap in a menu and a chosen answer.
enum class SoundType { menuClick = 0, answer = 1 };

// A file of the program's resource folder, by name and extension.
struct Audio {
    std::string resourceName;
    std::string extensionName;
    bool operator==(const Audio&) const = default;
};

// A music track: its mp3 file among the resources and its kind.
struct Mp3Track {
    std::string resourceName;
    TrackType type;
    std::string extensionName = "mp3";
    Audio audio() const { return {resourceName, extensionName}; }
    bool operator==(const Mp3Track&) const = default;
};

// An interface sound: its mp3 file among the resources and what it is for.
struct Mp3Sound {
    std::string resourceName;
    SoundType type;
    std::string extensionName = "mp3";
    Audio audio() const { return {resourceName, extensionName}; }
    bool operator==(const Mp3Sound&) const = default;
};

// What a music artefact names after its first dot.
struct SongId {
    std::string id;
};

// Every music track, in catalogue order ("amb 01" … "bad 04"); the menu theme is not among them.
const std::vector<Mp3Track>& trackCatalogue();
const Mp3Track& menuTheme();
const Mp3Sound& answerSound();
const Mp3Sound& menuClickSound();

// The catalogue tracks of the kind the song id names ("1" to "4"); nothing for anything else,
// the menu kind "5" included.
std::vector<Mp3Track> tracks(const SongId& songId);
// The same tracks in a uniformly random order, as a music artefact plays them.
std::vector<Mp3Track> shuffledTracks(const SongId& songId);

} // namespace vesperholm
