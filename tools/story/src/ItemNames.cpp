/*
 * Gives meaning to the item names that story nodes carry in brackets. A name is matched against
 * the reserved words and prefixes first and the files table last; one that matches nothing keeps
 * the meaning a fresh ItemName has. A reserved name with a bad number still gets its meaning, plus
 * a problem text for the caller to report. Separate helpers give the delivery time of an artefact
 * and the file name closest to a misspelt one.
 */
#include "storytool/ItemNames.h"

#include "storytool/Findings.h"

#include <files/FileTable.h>

#include <algorithm>
#include <vector>

namespace storytool {

namespace {

// A whole decimal number with an optional sign, as the game reads the number in "offline.N" and
// "music.N".
std::optional<long> wholeNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Nine digits at most, leading zeros included: 999999999 fits even a 32-bit long, so the sum
    // below cannot overflow. A lone sign or an empty text is no number.
    if (i == text.size() || text.size() - i > 9) return std::nullopt;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string_view afterFirstDot(std::string_view name) {
    auto dot = name.find('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// Levenshtein distance in bytes, kept in a single row. Before row[j] is overwritten, its old value
// is saved as the diagonal for the next column. "note" to "nose" gives 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

constexpr int offlineSeconds[] = {2 * 60, 10 * 60, 30 * 60, 4 * 3600, 8 * 3600};

} // namespace

// Writing the number back and comparing also rejects "+7", which wholeNumber accepts.
bool isEndingId(std::string_view id) {
    auto n = wholeNumber(id);
    // The game compares ids as text: "07" is not "7".
    return n && *n >= 1 && *n <= endingCount && std::to_string(*n) == id;
}

// The order of the branches matters: a name with a reserved prefix never gets as far as the files
// table. "music" counts only with a dot, while "theend" without one is an ending with a problem.
// Numbers are read by value for music and offline, so "offline.03" is period 3 (1800 seconds), but
// "theend.03" is refused.
ItemName readItemName(std::string_view name) {
    ItemName item;
    if (name.starts_with("music") && name.find('.') != std::string_view::npos) {
        item.meaning = ItemMeaning::music;
        auto n = wholeNumber(afterFirstDot(name));
        if (!n || *n < 1 || *n > 5)
            item.problem = "music ids are 1 to 5; \"" + std::string(name) + "\" stops the music";
    } else if (name == "noise") {
        item.meaning = ItemMeaning::noise;
    } else if (name == "offline") {
        item.meaning = ItemMeaning::offlineFlag;
    } else if (name.starts_with("offline.")) {
        item.meaning = ItemMeaning::offlinePeriod;
        auto n = wholeNumber(afterFirstDot(name));
        if (n && *n >= 1 && *n <= 5)
            item.offlineSeconds = offlineSeconds[*n - 1];
        else
            item.problem = "offline periods are offline.1 to offline.5; \"" + std::string(name) +
                           "\" sends Robert nowhere";
    } else if (name == "point") {
        item.meaning = ItemMeaning::point;
    } else if (name.starts_with("theend")) {
        item.meaning = ItemMeaning::ending;
        if (name.find('.') == std::string_view::npos)
            item.problem = inQuotes(name) + " has no \".\" and ends nothing; write theend.N";
        else if (!isEndingId(afterFirstDot(name)))
            item.problem = "ending ids are 1 to 19; \"" + std::string(name) + "\" is none of them";
        else
            item.endingId = std::string(afterFirstDot(name));
    } else if (vesperholm::fileNamed(name)) {
        item.meaning = ItemMeaning::file;
    }
    return item;
}

double artefactDeliverySeconds(std::string_view name) {
    return name == "noise" || name == "offline" ? 6.0 : 0.0;
}

std::optional<std::string> nearestFileName(std::string_view name) {
    std::optional<std::string> best;
    std::size_t bestDistance = 3; // two slips at most
    for (const auto& entry : vesperholm::fileTable) {
        std::size_t d = editDistance(name, entry.name);
        // An exact match (distance 0) is passed over, and on a tie the earlier table entry stays.
        if (d > 0 && d < bestDistance) {
            bestDistance = d;
            best = std::string(entry.name);
        }
    }
    return best;
}

} // namespace storytool
