/*
 * Checks which catalogue tracks a song id selects, by comparing their names in order and the
 * extension of each.
 */
#include <audio/Audio.h>

#include <gtest/gtest.h>

using vesperholm::Mp3Track;
using vesperholm::SongId;

namespace {

std::vector<std::string> names(const std::vector<Mp3Track>& tracks) {
    std::vector<std::string> result;
    for (const auto& track : tracks)
        result.push_back(track.resourceName);
    return result;
}

TEST(AudioCatalogue, ASongIdSelectsTheTracksOfItsKindInCatalogueOrder) {
    using Names = std::vector<std::string>;
    // Ids 0 and 6 lie on either side of the known range, and 2x shows that a leading digit is not
    // enough: the whole id must match.
    const std::pair<std::string, Names> cases[] = {
        {"1", {"amb 01", "amb 02", "amb 03"}},
        {"2", {"noise 01", "noise 02", "noise 03", "noise 04", "noise 05"}},
        {"3", {"good 01", "good 02", "good 03", "good 04"}},
        {"4", {"bad 01", "bad 02", "bad 03", "bad 04"}},
        {"5", {}}, // the menu theme is not in the catalogue
        {"0", {}},
        {"6", {}},
        {"x", {}},
        {"", {}},
        {"2x", {}},
    };
    for (const auto& [id, expected] : cases) {
        // Names the id in a failure, since all cases share one loop.
        SCOPED_TRACE(id);
        const auto selected = vesperholm::tracks(SongId{id});
        EXPECT_EQ(names(selected), expected);
        for (const auto& track : selected)
            EXPECT_EQ(track.extensionName, "mp3");
    }
}

} // namespace
