/*
 * Checks diffLists against hand-written cases and against random lists whose expected results are
 * recomputed by slow, direct searches. In both, applied() replays the diff over the old keys, and
 * the outcome must equal the new list with its repeats dropped, so a diff with the right counts
 * but wrong places still fails. Removed indexes and a move's `from` count in the old list;
 * inserted, changed, duplicate indexes and a move's `to` count in the new one.
 */
#include <lists/ListDiff.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

using namespace vesperholm;
using Move = ListDiff::Move;

namespace {

// A list written as letters, one key each; a letter followed by ' has a content of its own.
struct Written {
    std::vector<DiffKey> keys;
    std::vector<bool> edited;
};

// The mark applies to the letter before it, so a text must not begin with one: "XFB'D" gives four
// keys with only B edited.
Written written(const QString& text) {
    Written list;
    for (QChar c : text) {
        if (c == u'\'') {
            list.edited.back() = true;
            continue;
        }
        list.keys.push_back(QString(c));
        list.edited.push_back(false);
    }
    return list;
}

ListDiff diffWritten(const QString& from, const QString& to) {
    Written old = written(from), next = written(to);
    // The callback takes the old index first and the new one second. Two contents are equal when
    // both letters are marked or neither is, so "ABC" to "AB'C" differs at B alone.
    return diffLists(old.keys, next.keys,
                     [&](int i, int j) { return old.edited[i] == next.edited[j]; });
}

// One longest strictly increasing subsequence's length, the slow and obvious way.
std::size_t longestIncreasingLength(const std::vector<int>& values) {
    // ending[i] is the length of the longest increasing run that ends with values[i]. For 5, 1, 3,
    // 0 it becomes 1, 1, 2, 1, so the answer is 2; an empty input gives 0.
    std::vector<std::size_t> ending(values.size(), 1);
    std::size_t longest = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k)
            if (values[k] < values[i]) ending[i] = std::max(ending[i], ending[k] + 1);
        longest = std::max(longest, ending[i]);
    }
    return longest;
}

// Keeps the order of first appearance, so "ABAXB" becomes A, B, X. The linear search asks only
// equality of a key, no order or hash.
std::vector<DiffKey> firstOccurrences(const std::vector<DiffKey>& keys) {
    std::vector<DiffKey> kept;
    for (const auto& key : keys)
        if (std::find(kept.begin(), kept.end(), key) == kept.end()) kept.push_back(key);
    return kept;
}

// The old list after the diff: removed objects out, inserted ones in, moved ones at their new
// place, and the others, in their old order, in the places left over. Fails the test when the
// diff names an object under a key that is not its own.
std::vector<DiffKey> applied(const std::vector<DiffKey>& oldKeys,
                             const std::vector<DiffKey>& newKeys, const ListDiff& diff) {
    // One slot for each new index, repeats included, so the diff's indexes can be used unshifted;
    // a slot without a value is still free.
    std::vector<std::optional<DiffKey>> result(newKeys.size());
    std::vector<bool> oldUsed(oldKeys.size(), false), newDropped(newKeys.size(), false);
    for (int i : diff.removed)
        oldUsed[i] = true;
    for (int j : diff.duplicates)
        newDropped[j] = true;
    for (int j : diff.inserted)
        result[j] = newKeys[j];
    for (const auto& move : diff.moved) {
        // The checks here are the non-fatal kind because gtest's ASSERT macros need a function
        // returning void.
        EXPECT_EQ(oldKeys[move.from], newKeys[move.to]);
        oldUsed[move.from] = true;
        result[move.to] = oldKeys[move.from];
    }
    // j only goes forward, which keeps the staying objects in their old order. From "DABC" to
    // "ABCD" with the move 0 to 3, D holds slot 3 and A, B, C fill 0, 1, 2.
    std::size_t j = 0;
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
        if (oldUsed[i]) continue;
        while (j < newKeys.size() && (result[j] || newDropped[j]))
            ++j;
        // Leaving the loop here keeps the write below inside the vector.
        if (j == newKeys.size()) {
            ADD_FAILURE() << "more objects stay than the new list has room for";
            break;
        }
        result[j++] = oldKeys[i];
    }
    std::vector<DiffKey> rows;
    for (std::size_t k = 0; k < result.size(); ++k) {
        // A repeat's slot is empty by design, so it is passed over before empty slots count as
        // failures.
        if (newDropped[k]) continue;
        if (!result[k])
            ADD_FAILURE() << "nothing lands on new index " << k;
        else
            rows.push_back(*result[k]);
    }
    return rows;
}

TEST(ListDiff, ReportsTheFewestOperations) {
    struct Case {
        const char* name;
        QString from, to;
        std::vector<int> removed, inserted, changed, duplicates;
        std::size_t moves;
    };
    // Only the number of moves is listed, since a swap may move either object. In "everything at
    // once" the shared objects F, B, D, A have old indexes 5, 1, 3, 0 in the new order; the
    // longest increasing run is 1, 3, so two of the four move.
    const std::vector<Case> cases = {
        {"unchanged", "ABCD", "ABCD", {}, {}, {}, {}, 0},
        {"insert at the front", "ABC", "XABC", {}, {0}, {}, {}, 0},
        {"insert in the middle", "ABC", "ABXYC", {}, {2, 3}, {}, {}, 0},
        {"insert at the end", "ABC", "ABCX", {}, {3}, {}, {}, 0},
        {"remove", "ABCDE", "ACE", {1, 3}, {}, {}, {}, 0},
        {"swap", "AB", "BA", {}, {}, {}, {}, 1},
        {"swap far apart", "ABCDE", "EBCDA", {}, {}, {}, {}, 2},
        {"rotate left", "DABC", "ABCD", {}, {}, {}, {}, 1},
        {"rotate right", "ABCD", "DABC", {}, {}, {}, {}, 1},
        {"reverse", "ABCDE", "EDCBA", {}, {}, {}, {}, 4},
        {"change in place", "ABC", "AB'C", {}, {}, {1}, {}, 0},
        {"move and change", "ABCD", "BCD'A'", {}, {}, {2, 3}, {}, 1},
        {"everything at once", "ABCDEF", "XFB'DYA", {2, 4}, {0, 4}, {2}, {}, 2},
        {"all replaced", "ABC", "XYZ", {0, 1, 2}, {0, 1, 2}, {}, {}, 0},
        {"repeats in the new list", "AB", "ABAXB", {}, {3}, {}, {2, 4}, 0},
        {"repeats in the old list", "ABAB", "BA", {2, 3}, {}, {}, {}, 1},
        {"empty to full", "", "ABC", {}, {0, 1, 2}, {}, {}, 0},
        {"full to empty", "ABC", "", {0, 1, 2}, {}, {}, {}, 0},
        {"empty to empty", "", "", {}, {}, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ListDiff diff = diffWritten(c.from, c.to);
        EXPECT_EQ(diff.removed, c.removed);
        EXPECT_EQ(diff.inserted, c.inserted);
        EXPECT_EQ(diff.changed, c.changed);
        EXPECT_EQ(diff.duplicates, c.duplicates);
        EXPECT_EQ(diff.moved.size(), c.moves);
        EXPECT_EQ(applied(written(c.from).keys, written(c.to).keys, diff),
                  firstOccurrences(written(c.to).keys));
    }
}

TEST(ListDiff, ARotationMovesOnlyTheObjectThatWentAround) {
    // Here the exact move can be demanded: A, B, C is the only run of three already in order, so D
    // alone must travel.
    EXPECT_EQ(diffWritten("DABC", "ABCD").moved, (std::vector<Move>{{0, 3}}));
    EXPECT_EQ(diffWritten("ABCD", "DABC").moved, (std::vector<Move>{{3, 0}}));
}

TEST(ListDiff, TextAndNumberKeysNeverMatch) {
    const std::vector<DiffKey> old = {QStringLiteral("1"), 2};
    const std::vector<DiffKey> next = {1, QStringLiteral("2"), QStringLiteral("1")};
    // Contents are called equal throughout, so only the keys decide. Text "1" pairs with new index
    // 2, while the number 2 finds only text "2" and is removed.
    const ListDiff diff = diffLists(old, next, [](int, int) { return true; });
    EXPECT_EQ(diff.removed, (std::vector<int>{1}));
    EXPECT_EQ(diff.inserted, (std::vector<int>{0, 1}));
    EXPECT_TRUE(diff.moved.empty());
}

TEST(ListDiff, RandomListsComeOutRightWithTheFewestMoves) {
    // The fixed seed makes a failing round come back on the next run with the same standard
    // library.
    std::mt19937 random(20240611);
    auto randomList = [&](std::vector<DiffKey>& keys, std::vector<int>& contents) {
        // Up to twelve keys drawn from ten values make repeats frequent, and a length of 0 brings
        // in empty lists.
        const int length = std::uniform_int_distribution<>(0, 12)(random);
        for (int k = 0; k < length; ++k) {
            keys.push_back(std::uniform_int_distribution<>(0, 9)(random));
            contents.push_back(std::uniform_int_distribution<>(0, 2)(random));
        }
    };
    for (int round = 0; round < 400; ++round) {
        std::vector<DiffKey> oldKeys, newKeys;
        std::vector<int> oldContents, newContents;
        randomList(oldKeys, oldContents);
        randomList(newKeys, newContents);
        SCOPED_TRACE(testing::Message() << "round " << round);

        // A set, so asking twice about one pair counts once; its size is later compared with the
        // number of shared keys.
        std::set<std::pair<int, int>> asked;
        const ListDiff diff = diffLists(oldKeys, newKeys, [&](int i, int j) {
            asked.insert({i, j});
            return oldContents[i] == newContents[j];
        });
        const std::vector<DiffKey> oldUnique = firstOccurrences(oldKeys);
        const std::vector<DiffKey> newUnique = firstOccurrences(newKeys);
        ASSERT_EQ(applied(oldKeys, newKeys, diff), newUnique);

        auto firstIndex = [](const std::vector<DiffKey>& keys, const DiffKey& key) {
            // A key that is absent gives keys.size(), which the loops below use as "not found".
            return int(std::find(keys.begin(), keys.end(), key) - keys.begin());
        };
        std::vector<int> removed, inserted, duplicates, changed, commonOldOrder;
        for (int i = 0; i < int(oldKeys.size()); ++i)
            if (firstIndex(oldKeys, oldKeys[i]) != i ||
                firstIndex(newKeys, oldKeys[i]) == int(newKeys.size()))
                removed.push_back(i);
        for (int j = 0; j < int(newKeys.size()); ++j) {
            // Repeats are set aside first, so that only a key's first occurrence can count as
            // inserted, shared or changed.
            if (firstIndex(newKeys, newKeys[j]) != j) {
                duplicates.push_back(j);
                continue;
            }
            const int i = firstIndex(oldKeys, newKeys[j]);
            if (i == int(oldKeys.size())) {
                inserted.push_back(j);
                continue;
            }
            // Old indexes listed in the new order: objects on an increasing run can stay, the rest
            // must move. For 2, 0, 1 the longest run is 0, 1, leaving one move.
            commonOldOrder.push_back(i);
            if (oldContents[i] != newContents[j]) changed.push_back(j);
        }
        EXPECT_EQ(diff.removed, removed);
        EXPECT_EQ(diff.inserted, inserted);
        EXPECT_EQ(diff.duplicates, duplicates);
        EXPECT_EQ(diff.changed, changed);
        EXPECT_EQ(asked.size(), commonOldOrder.size());
        EXPECT_EQ(diff.moved.size(),
                  commonOldOrder.size() - longestIncreasingLength(commonOldOrder));

        // Those that stay keep their old order, so no move could be saved.
        std::vector<int> staying;
        for (int i : commonOldOrder)
            if (std::none_of(diff.moved.begin(), diff.moved.end(),
                             [&](const Move& m) { return m.from == i; }))
                staying.push_back(i);
        EXPECT_TRUE(std::is_sorted(staying.begin(), staying.end()));
    }
}

} // namespace
