#include "lists/DiffingListModel.h"

#include <algorithm>

namespace vesperholm {

namespace {

// Ascending values cut into runs of consecutive ones, as [first, last] pairs.
template <class RowOf>
std::vector<std::pair<int, int>> runs(const std::vector<int>& values, RowOf rowOf) {
    std::vector<std::pair<int, int>> found;
    for (int value : values) {
        int row = rowOf(value);
        if (!found.empty() && found.back().second + 1 == row)
            found.back().second = row;
        else
            found.emplace_back(row, row);
    }
    return found;
}

} // namespace

DiffingListModel::DiffingListModel(QHash<int, QByteArray> roleNames, QObject* parent)
    : QAbstractListModel(parent), roleNames_(std::move(roleNames)) {}

void DiffingListModel::refreshRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    emit dataChanged(index(row), index(row));
}

void DiffingListModel::applyDiff(const ListDiff& diff, int newCount, const RowEdits& edits) {
    const int oldCount = rowCount();
    auto same = [](int value) { return value; };

    // Removes, highest rows first so the lower ones keep their numbers.
    const auto removedRuns = runs(diff.removed, same);
    for (auto run = removedRuns.rbegin(); run != removedRuns.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        edits.remove(run->first, run->second - run->first + 1);
        endRemoveRows();
    }

    // What is left is the matched objects in their old order. Those that stay pair up in order
    // with the matched new indexes that no move lands on.
    std::vector<bool> oldGone(oldCount, false), oldMoves(oldCount, false);
    std::vector<bool> newTaken(newCount, false); // inserted, dropped or a move's target
    for (int i : diff.removed)
        oldGone[i] = true;
    for (int j : diff.inserted)
        newTaken[j] = true;
    for (int j : diff.duplicates)
        newTaken[j] = true;
    std::vector<int> oldOf(newCount, -1);
    for (const auto& move : diff.moved) {
        oldMoves[move.from] = true;
        newTaken[move.to] = true;
        oldOf[move.to] = move.from;
    }
    std::vector<int> rows; // old index of each row held, kept in step with the edits
    rows.reserve(oldCount);
    for (int i = 0, j = 0; i < oldCount; ++i) {
        if (oldGone[i]) continue;
        rows.push_back(i);
        if (oldMoves[i]) continue;
        while (j < newCount && newTaken[j])
            ++j;
        if (j < newCount) oldOf[j++] = i;
    }

    // Moves, in new order: each object goes right after the one that precedes it in the new list,
    // or to the top. That predecessor is either staying or already moved, so each moves once.
    std::vector<int> previousMatched(newCount, -1);
    for (int j = 0, last = -1; j < newCount; ++j) {
        previousMatched[j] = last;
        if (oldOf[j] >= 0) last = j;
    }
    auto rowHolding = [&](int oldIndex) {
        return int(std::find(rows.begin(), rows.end(), oldIndex) - rows.begin());
    };
    for (const auto& move : diff.moved) {
        const int from = rowHolding(move.from);
        const int before =
            previousMatched[move.to] < 0 ? -1 : rowHolding(oldOf[previousMatched[move.to]]);
        const int destination = before + 1;
        if (destination == from) continue;
        const int to = destination > from ? destination - 1 : destination;
        beginMoveRows({}, from, from, {}, destination);
        edits.move(from, to);
        if (from < to)
            std::rotate(rows.begin() + from, rows.begin() + from + 1, rows.begin() + to + 1);
        else
            std::rotate(rows.begin() + to, rows.begin() + from, rows.begin() + from + 1);
        endMoveRows();
    }

    // Inserts, top down: every row above an insert is then already in its final place.
    std::vector<int> rowOfNew(newCount, -1);
    for (int j = 0, row = 0, d = 0; j < newCount; ++j) {
        if (d < int(diff.duplicates.size()) && diff.duplicates[d] == j) {
            ++d;
            continue;
        }
        rowOfNew[j] = row++;
    }
    auto finalRow = [&](int newIndex) { return rowOfNew[newIndex]; };
    std::size_t nextInserted = 0;
    for (const auto& run : runs(diff.inserted, finalRow)) {
        beginInsertRows({}, run.first, run.second);
        for (int row = run.first; row <= run.second; ++row)
            edits.insert(row, diff.inserted[nextInserted++]);
        endInsertRows();
    }

    // The latest objects everywhere, then a signal where the content differs.
    for (int j = 0; j < newCount; ++j)
        if (oldOf[j] >= 0) edits.replace(rowOfNew[j], j);
    for (const auto& run : runs(diff.changed, finalRow))
        emit dataChanged(index(run.first), index(run.second));

    if (rowCount() != oldCount) emit countChanged();
}

} // namespace vesperholm
