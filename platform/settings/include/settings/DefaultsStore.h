#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <mutex>
#include <optional>

namespace vesperholm::settings {

// A typed key-value store kept as one JSON object in one file. Booleans, integers, strings and
// string lists come back with the type they were stored with. Changes live in memory until
// synchronize(), which writes the whole file atomically; a store also writes what is pending when
// it is destroyed and when the application object goes away, unless its folder has been removed
// in the meantime.
//
// A file that cannot be read as a JSON object counts as empty: it is reported once, and the next
// write first keeps it aside as "<file>.damaged-<date and time>" (never over an earlier one, and
// not at all written over when it cannot be kept). A write that fails is reported once until one
// works again. Safe to use from any thread.
class DefaultsStore {
public:
    // The program's store: "Defaults.json" in the data folder.
    static std::shared_ptr<DefaultsStore> standard(const QString& dataFolder);
    // One store per file in the process, so that two users of a file never overwrite each other.
    static std::shared_ptr<DefaultsStore> atPath(const QString& file);

    ~DefaultsStore();
    DefaultsStore(const DefaultsStore&) = delete;
    DefaultsStore& operator=(const DefaultsStore&) = delete;

    QString filePath() const { return file_; }

    bool contains(const QString& key) const;
    // The stored object: a bool, a qlonglong, a double, a QString, a QStringList, or for other
    // JSON a QVariantList / QVariantMap. Invalid when nothing is stored.
    QVariant object(const QString& key) const;
    // Typed reads; nothing when the key is absent or holds another type.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QStringList> stringList(const QString& key) const;

    void setBool(const QString& key, bool value);
    void setInteger(const QString& key, qint64 value);
    void setString(const QString& key, const QString& value);
    void setStringList(const QString& key, const QStringList& value);
    // Any value JSON can hold; an invalid variant removes the key.
    void setObject(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Writes pending changes to disk; true when the file holds everything stored.
    bool synchronize();

private:
    explicit DefaultsStore(QString file);
    void store(const QString& key, const class QJsonValue& value);
    void synchronizeIfStillPlaced();
    static void synchronizeAll();

    struct State;
    const QString file_;
    std::unique_ptr<State> state_;
    std::mutex writing_; // one writer at a time, so an older snapshot never lands last
};

} // namespace vesperholm::settings
