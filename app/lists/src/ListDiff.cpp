#include "lists/ListDiff.h"

#include <QHash>

#include <algorithm>

namespace vesperholm {

namespace {

// A key of one of the lists, looked up without copying it.
struct KeyRef {
    const DiffKey* key;
    friend bool operator==(KeyRef a, KeyRef b) { return *a.key == *b.key; }
    friend std::size_t qHash(KeyRef ref, std::size_t seed) { return hashDiffKey(*ref.key, seed); }
};

// Where a key first appears in each list; -1 where it does not.
struct Places {
    int oldIndex = -1;
    int newIndex = -1;
};

// Positions in `values` of one longest strictly increasing subsequence (patience sorting).
std::vector<bool> longestIncreasing(const std::vector<int>& values) {
    std::vector<int> tails; // per length, the position of the smallest tail so far
    std::vector<int> previous(values.size(), -1);
    for (int i = 0; i < int(values.size()); ++i) {
        auto at =
            std::lower_bound(tails.begin(), tails.end(), values[i],
                             [&](int position, int value) { return values[position] < value; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(values.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i])
        kept[i] = true;
    return kept;
}

} // namespace

ListDiff diffLists(const std::vector<DiffKey>& oldKeys, const std::vector<DiffKey>& newKeys,
                   const std::function<bool(int oldIndex, int newIndex)>& sameContent) {
    ListDiff diff;

    QHash<KeyRef, Places> places;
    places.reserve(qsizetype(oldKeys.size() + newKeys.size()));
    std::vector<bool> oldMatched(oldKeys.size(), false);
    for (int i = 0; i < int(oldKeys.size()); ++i) {
        Places& found = places[KeyRef{&oldKeys[i]}];
        if (found.oldIndex < 0) found.oldIndex = i;
    }

    std::vector<int> matchedNew; // new indexes found in the old list, in new order
    std::vector<int> matchedOld; // their old indexes
    matchedNew.reserve(newKeys.size());
    matchedOld.reserve(newKeys.size());
    for (int j = 0; j < int(newKeys.size()); ++j) {
        Places& found = places[KeyRef{&newKeys[j]}];
        if (found.newIndex >= 0) {
            diff.duplicates.push_back(j);
            continue;
        }
        found.newIndex = j;
        if (found.oldIndex < 0) {
            diff.inserted.push_back(j);
            continue;
        }
        oldMatched[found.oldIndex] = true;
        matchedNew.push_back(j);
        matchedOld.push_back(found.oldIndex);
    }
    for (int i = 0; i < int(oldKeys.size()); ++i)
        if (!oldMatched[i]) diff.removed.push_back(i);

    const std::vector<bool> stays = longestIncreasing(matchedOld);
    for (std::size_t k = 0; k < matchedNew.size(); ++k) {
        if (!stays[k]) diff.moved.push_back({matchedOld[k], matchedNew[k]});
        if (!sameContent(matchedOld[k], matchedNew[k])) diff.changed.push_back(matchedNew[k]);
    }
    return diff;
}

} // namespace vesperholm
