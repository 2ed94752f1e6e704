#pragma once

#include "lists/ListDiff.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>

#include <functional>

namespace vesperholm {

// A list model that is handed whole new lists and tells its views only what changed between two
// of them: removes, then moves, then inserts, then content changes. Never a reset, so a view keeps
// its scroll position and animates what moved. TypedDiffingListModel holds the objects.
class DiffingListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit DiffingListModel(QHash<int, QByteArray> roleNames, QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override { return roleNames_; }

    // dataChanged for every role of one row, whose object changed in place. Out of range: nothing.
    void refreshRow(int row);

signals:
    void countChanged();

protected:
    // How the held rows change; each is called between the begin and end calls that announce it,
    // so the rows always agree with what the views have been told.
    struct RowEdits {
        std::function<void(int first, int count)> remove;
        std::function<void(int from, int to)> move;         // `to`: the row it ends at
        std::function<void(int row, int newIndex)> insert;  // the new list's object at newIndex
        std::function<void(int row, int newIndex)> replace; // silently, same key
    };

    // Announces `diff` (taken from the rows held now to a new list of `newCount` objects) step by
    // step, editing the rows through `edits` as it goes. The rows held now must have unique keys.
    void applyDiff(const ListDiff& diff, int newCount, const RowEdits& edits);

private:
    QHash<int, QByteArray> roleNames_;
};

} // namespace vesperholm
