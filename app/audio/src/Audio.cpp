/*
 * Holds the fixed list of music tracks and interface sounds, and picks tracks by the number in a
 * song id. The text is parsed to a number, the number is turned into a kind, and the catalogue is
 * filtered by that kind; a failure at any step gives an empty list. Catalogue, theme and sounds
 * are built on first use and live until the program ends, so references to them stay valid.
 */
#include "audio/Audio.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace vesperholm {

std::optional<TrackType> trackType(int raw) {
    // Keeps the cast within the enumerators, which run from 1 to 5 without gaps.
    if (raw < 1 || raw > 5) return std::nullopt;
    return static_cast<TrackType>(raw);
}

const std::vector<Mp3Track>& trackCatalogue() {
    static const std::vector<Mp3Track> catalogue = [] {
        std::vector<Mp3Track> tracks;
        // The trailing 0 joins the number, so "amb 0" and 1 give "amb 01". This fits counts up to
        // 9; a tenth track would become "amb 010".
        const std::pair<const char*, TrackType> kinds[] = {{"amb 0", TrackType::ambient},
                                                           {"noise 0", TrackType::noise},
                                                           {"good 0", TrackType::good},
                                                           {"bad 0", TrackType::bad}};
        // Parallel to kinds, in the same order: 3 + 5 + 4 + 4 makes 16 tracks.
        const int counts[] = {3, 5, 4, 4};
        for (int kind = 0; kind < 4; ++kind)
            for (int number = 1; number <= counts[kind]; ++number)
                tracks.push_back({kinds[kind].first + std::to_string(number), kinds[kind].second});
        return tracks;
    }();
    return catalogue;
}

const Mp3Track& menuTheme() {
    static const Mp3Track track{"menuTheme", TrackType::menu};
    return track;
}

const Mp3Sound& answerSound() {
    static const Mp3Sound sound{"answer", SoundType::answer};
    return sound;
}

const Mp3Sound& menuClickSound() {
    static const Mp3Sound sound{"menuClick", SoundType::menuClick};
    return sound;
}

std::vector<Mp3Track> tracks(const SongId& songId) {
    // A whole decimal number, an optional "+" in front, as the story writes it.
    const std::string& text = songId.id;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars does not accept a plus sign, so "+3" is read as "3". A lone "+" stays and
    // fails to parse.
    if (last - first > 1 && *first == '+') ++first;
    int raw = 0;
    auto [end, error] = std::from_chars(first, last, raw);
    // Refuses empty text, numbers too large for int, and leftovers such as the "x" in "3x".
    if (error != std::errc() || end != last) return {};
    const auto type = trackType(raw);
    if (!type) return {};

    std::vector<Mp3Track> selected;
    // "5" gets this far as the menu kind, but no catalogue track has it, so the result is empty.
    for (const auto& track : trackCatalogue())
        if (track.type == *type) selected.push_back(track);
    return selected;
}

std::vector<Mp3Track> shuffledTracks(const SongId& songId) {
    auto playlist = tracks(songId);
    // Seeded once per thread and then reused, so threads share no generator state and need no
    // lock.
    static thread_local std::mt19937 shuffler{std::random_device{}()};
    std::shuffle(playlist.begin(), playlist.end(), shuffler);
    return playlist;
}

} // namespace vesperholm
