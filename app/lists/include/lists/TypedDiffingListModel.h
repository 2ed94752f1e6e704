#pragma once

#include "lists/DiffingListModel.h"

#include <QModelIndex>
#include <QVariant>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <vector>

namespace vesperholm {

// The diffing model for one kind of object, shared with the screens through std::shared_ptr. The
// key and the content equality come only from the functions given, so T may be an abstract base.
template <class T> class TypedDiffingListModel : public DiffingListModel {
public:
    using Key = std::function<DiffKey(const T&)>;
    using Same = std::function<bool(const T& old, const T& next)>;
    using Data = std::function<QVariant(const std::shared_ptr<T>&, int role)>;

    TypedDiffingListModel(Key key, Same same, QHash<int, QByteArray> roleNames, Data data,
                          QObject* parent = nullptr)
        : DiffingListModel(std::move(roleNames), parent), key_(std::move(key)),
          same_(std::move(same)), data_(std::move(data)) {}

    // Takes the new list (no null objects) and tells the views what changed. A key repeated in
    // `items` keeps its first object only. Objects with an equal content replace the held ones
    // without a signal, so the model always holds the latest objects. The indexes of the result
    // are positions in the list held before and in `items`.
    ListDiff setItems(std::vector<std::shared_ptr<T>> items) {
        std::vector<DiffKey> newKeys;
        newKeys.reserve(items.size());
        for (const auto& item : items) {
            Q_ASSERT(item);
            newKeys.push_back(key_(*item));
        }
        ListDiff diff = diffLists(
            keys_, newKeys, [&](int old, int next) { return same_(*items_[old], *items[next]); });
        if (!diff.duplicates.empty()) warnAboutDuplicates(diff.duplicates, newKeys);
        // Each new object and key lands once, so they are moved out of the lists.
        applyDiff(diff, int(items.size()),
                  {[this](int first, int count) {
                       items_.erase(items_.begin() + first, items_.begin() + first + count);
                       keys_.erase(keys_.begin() + first, keys_.begin() + first + count);
                   },
                   [this](int from, int to) {
                       moveWithin(items_, from, to);
                       moveWithin(keys_, from, to);
                   },
                   [&](int row, int newIndex) {
                       items_.insert(items_.begin() + row, std::move(items[newIndex]));
                       keys_.insert(keys_.begin() + row, std::move(newKeys[newIndex]));
                   },
                   [&](int row, int newIndex) { items_[row] = std::move(items[newIndex]); }});
        return diff;
    }

    const std::vector<std::shared_ptr<T>>& items() const { return items_; }

    // Null when out of range.
    std::shared_ptr<T> itemAt(int row) const {
        return row >= 0 && row < int(items_.size()) ? items_[row] : nullptr;
    }

    // -1 when absent.
    int rowOf(const DiffKey& key) const {
        for (int row = 0; row < int(keys_.size()); ++row)
            if (keys_[row] == key) return row;
        return -1;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(items_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return data_(items_[index.row()], role);
    }

private:
    template <class V> static void moveWithin(std::vector<V>& values, int from, int to) {
        if (from < to)
            std::rotate(values.begin() + from, values.begin() + from + 1, values.begin() + to + 1);
        else
            std::rotate(values.begin() + to, values.begin() + from, values.begin() + from + 1);
    }

    static void warnAboutDuplicates(const std::vector<int>& duplicates,
                                    const std::vector<DiffKey>& keys) {
        std::vector<DiffKey> told;
        for (int index : duplicates) {
            if (std::find(told.begin(), told.end(), keys[index]) != told.end()) continue;
            told.push_back(keys[index]);
            qWarning("DiffingListModel: the key %s is repeated; only its first object is shown",
                     qUtf8Printable(describe(keys[index])));
        }
    }

    Key key_;
    Same same_;
    Data data_;
    std::vector<std::shared_ptr<T>> items_;
    std::vector<DiffKey> keys_; // items_'s keys, row for row
};

} // namespace vesperholm
