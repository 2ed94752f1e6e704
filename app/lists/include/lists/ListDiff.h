#pragma once

#include <utilities/DiffKey.h>

#include <functional>
#include <vector>

namespace vesperholm {

// The row operations that turn one list into the next. Every index is a position in the lists
// handed to diffLists: old indexes in the old one, new indexes in the new one, duplicates included.
struct ListDiff {
    // An object found in both lists that does not keep its place among the others.
    struct Move {
        int from = 0; // old index
        int to = 0;   // new index
        friend bool operator==(const Move&, const Move&) = default;
    };

    std::vector<int> removed;    // old indexes, ascending; later repeats of an old key included
    std::vector<int> inserted;   // new indexes, ascending
    std::vector<Move> moved;     // ascending by new index
    std::vector<int> changed;    // new indexes of objects in both lists whose content differs
    std::vector<int> duplicates; // new indexes repeating an earlier key of the new list: dropped

    bool isEmpty() const {
        return removed.empty() && inserted.empty() && moved.empty() && changed.empty();
    }
};

// Matches the lists by key (first occurrence wins in each) and keeps the longest run of matched
// objects whose old order already agrees with the new one; only the others move, which is the
// fewest moves possible. `sameContent` is asked once per matched pair.
ListDiff diffLists(const std::vector<DiffKey>& oldKeys, const std::vector<DiffKey>& newKeys,
                   const std::function<bool(int oldIndex, int newIndex)>& sameContent);

} // namespace vesperholm
