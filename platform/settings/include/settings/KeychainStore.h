#pragma once

#include <QByteArray>
#include <QString>

#include <mutex>
#include <optional>

namespace vesperholm::settings {

// Secret items, one file per item under the keychain root, readable by the owner only (0600) and
// written atomically. An item holds either text or data; text reads back as its UTF-8 data, and
// data reads as text when it is valid UTF-8. A damaged item reads as absent and is reported once
// (by file, never by content); the next write keeps it aside as "<file>.damaged-<date and time>"
// before replacing it, so nothing is ever overwritten unread. A failed write is reported once per
// item until a write of it works again.
class KeychainStore {
public:
    // Items in `folder` (the keychain root), made on the first write.
    explicit KeychainStore(QString folder);

    QString folder() const { return folder_; }

    std::optional<QString> text(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;

    // False when the item could not be written (or the key is empty).
    bool setText(const QString& key, const QString& value);
    bool setData(const QString& key, const QByteArray& value);
    bool remove(const QString& key);
    bool contains(const QString& key) const;
    // Whether there is a file for the item, readable or not.
    bool exists(const QString& key) const;
    // Renames the item's file aside, beside it, with the date and time; the new path, or nothing
    // when there is no such file or it could not be moved. For an item whose content does not
    // mean what its owner expects.
    std::optional<QString> keepAside(const QString& key);

    // The file that holds an item; the key is percent-encoded so any key stays inside the folder.
    QString itemPath(const QString& key) const;

private:
    struct Item {
        bool isText = false;
        QByteArray bytes;
    };
    std::optional<Item> read(const QString& key) const;
    static std::optional<Item> parse(const QByteArray& content);
    bool write(const QString& key, const Item& item);

    QString folder_;
    mutable std::mutex lock_;
};

} // namespace vesperholm::settings
