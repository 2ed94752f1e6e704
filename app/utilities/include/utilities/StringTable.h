#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace vesperholm {

// The texts of one string table file: a Qt Linguist translation file (.ts), read as it is, with no
// compile step. A message's key is its id (its source text when it has none); its text is the
// translation, or the source text while the translation is empty. Obsolete and vanished messages
// are left out. A file that breaks off keeps the messages before the fault, and the fault is
// reported once; a missing file is an empty table.
class StringTable {
public:
    static StringTable read(const QString& path);
    // Each file read once per process and kept.
    static std::shared_ptr<const StringTable> cached(const QString& path);

    // The text under the key, or a null string.
    QString text(const QString& key) const { return texts_.value(key); }
    qsizetype size() const { return texts_.size(); }
    QStringList keys() const { return texts_.keys(); }

private:
    QHash<QString, QString> texts_;
};

} // namespace vesperholm
