#include "settings/DefaultsStore.h"

#include "KeptAside.h"
#include "dataroot/DataRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vesperholm::settings {

namespace {

constexpr auto standardFileName = "Defaults.json";

struct Registry {
    std::mutex lock;
    std::map<QString, std::weak_ptr<DefaultsStore>> stores;
    // The program's store stays loaded while the data root stays the same.
    std::shared_ptr<DefaultsStore> standard;
    bool flushesAtExit = false;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

QVariant toObject(const QJsonValue& value) {
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        bool allStrings = std::all_of(array.begin(), array.end(),
                                      [](const QJsonValue& v) { return v.isString(); });
        if (allStrings) {
            QStringList list;
            for (const auto& v : array)
                list.append(v.toString());
            return list;
        }
    }
    // Integral numbers come back as qlonglong, others as double.
    return value.toVariant();
}

} // namespace

struct DefaultsStore::State {
    mutable std::mutex lock;
    QJsonObject values;
    bool dirty = false;
    bool damaged = false; // the file on disk could not be read and has not been replaced yet
    bool writeFailureReported = false; // reset by the next write that works
};

// Writes what every live store has pending; runs when the application object goes away.
void DefaultsStore::synchronizeAll() {
    std::vector<std::shared_ptr<DefaultsStore>> live;
    {
        auto& r = registry();
        std::lock_guard guard(r.lock);
        for (auto& [path, store] : r.stores)
            if (auto s = store.lock()) live.push_back(std::move(s));
    }
    for (auto& store : live)
        store->synchronizeIfStillPlaced();
}

std::shared_ptr<DefaultsStore> DefaultsStore::standard(const QString& dataFolder) {
    QDir().mkpath(dataFolder);
    const QString path = QDir(dataFolder).filePath(standardFileName);
    std::shared_ptr<DefaultsStore> store = atPath(path);
    std::shared_ptr<DefaultsStore> previous;
    {
        auto& r = registry();
        std::lock_guard guard(r.lock);
        if (r.standard != store) {
            previous = std::move(r.standard);
            r.standard = store;
        }
    }
    return store; // a previous root's store, if any, is released here, outside the lock
}

std::shared_ptr<DefaultsStore> DefaultsStore::atPath(const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    auto& r = registry();
    std::lock_guard guard(r.lock);
    if (!r.flushesAtExit) {
        qAddPostRoutine(synchronizeAll);
        r.flushesAtExit = true;
    }
    auto found = r.stores.find(path);
    if (found != r.stores.end())
        if (auto store = found->second.lock()) return store;
    std::erase_if(r.stores, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<DefaultsStore> store(new DefaultsStore(path));
    r.stores[path] = store;
    return store;
}

DefaultsStore::DefaultsStore(QString file)
    : file_(std::move(file)), state_(std::make_unique<State>()) {
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QFile input(file_);
    if (!input.exists()) return;
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning("Settings file %s cannot be read (%s); its settings read as absent",
                 qUtf8Printable(file_), qUtf8Printable(input.errorString()));
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        state_->values = document.object();
        return;
    }
    // Only where and what kind of fault: the content may hold anything.
    const QString reason =
        error.error != QJsonParseError::NoError
            ? QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset)
            : QStringLiteral("not a JSON object");
    qWarning("Settings file %s is damaged (%s); its settings read as absent until the next write "
             "replaces it",
             qUtf8Printable(file_), qUtf8Printable(reason));
    state_->damaged = true;
}

DefaultsStore::~DefaultsStore() {
    synchronizeIfStillPlaced();
}

void DefaultsStore::synchronizeIfStillPlaced() {
    // A folder removed while the program ran is not brought back by a late write.
    if (QFileInfo(file_).absoluteDir().exists()) synchronize();
}

bool DefaultsStore::contains(const QString& key) const {
    std::lock_guard guard(state_->lock);
    return state_->values.contains(key);
}

QVariant DefaultsStore::object(const QString& key) const {
    QJsonValue value;
    {
        std::lock_guard guard(state_->lock);
        auto found = state_->values.constFind(key);
        if (found == state_->values.constEnd()) return {};
        value = *found;
    }
    return toObject(value);
}

std::optional<bool> DefaultsStore::boolValue(const QString& key) const {
    QVariant value = object(key);
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value.toBool();
}

std::optional<qint64> DefaultsStore::integer(const QString& key) const {
    QVariant value = object(key);
    if (value.typeId() != QMetaType::LongLong) return std::nullopt;
    return value.toLongLong();
}

std::optional<QString> DefaultsStore::string(const QString& key) const {
    QVariant value = object(key);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

std::optional<QStringList> DefaultsStore::stringList(const QString& key) const {
    QVariant value = object(key);
    if (value.typeId() != QMetaType::QStringList) return std::nullopt;
    return value.toStringList();
}

void DefaultsStore::store(const QString& key, const QJsonValue& value) {
    std::lock_guard guard(state_->lock);
    auto found = state_->values.find(key);
    if (value.isUndefined()) {
        if (found == state_->values.end()) return;
        state_->values.erase(found);
    } else {
        if (found != state_->values.end() && *found == value) return;
        state_->values.insert(key, value);
    }
    state_->dirty = true;
}

void DefaultsStore::setBool(const QString& key, bool value) {
    store(key, QJsonValue(value));
}

void DefaultsStore::setInteger(const QString& key, qint64 value) {
    store(key, QJsonValue(value));
}

void DefaultsStore::setString(const QString& key, const QString& value) {
    store(key, QJsonValue(value));
}

void DefaultsStore::setStringList(const QString& key, const QStringList& value) {
    store(key, QJsonArray::fromStringList(value));
}

void DefaultsStore::setObject(const QString& key, const QVariant& value) {
    store(key,
          value.isValid() ? QJsonValue::fromVariant(value) : QJsonValue(QJsonValue::Undefined));
}

void DefaultsStore::remove(const QString& key) {
    store(key, QJsonValue(QJsonValue::Undefined));
}

bool DefaultsStore::synchronize() {
    std::lock_guard writer(writing_);
    QByteArray bytes;
    bool damaged = false;
    {
        std::lock_guard guard(state_->lock);
        if (!state_->dirty) return true;
        bytes = QJsonDocument(state_->values).toJson(QJsonDocument::Indented);
        state_->dirty = false;
        damaged = state_->damaged;
    }
    auto failed = [&](const QString& why) {
        std::lock_guard guard(state_->lock);
        state_->dirty = true;
        // Once until a write works again: every setting flushes, and each would say the same.
        if (!std::exchange(state_->writeFailureReported, true))
            qWarning("Settings file %s could not be written (%s)", qUtf8Printable(file_),
                     qUtf8Printable(why));
        return false;
    };

    if (damaged && QFileInfo::exists(file_)) {
        // Kept aside rather than lost, beside any kept before: whoever looks into it later may
        // still recover something. Not written over when it cannot be kept.
        QString why;
        auto kept = moveAside(file_, &why);
        if (!kept)
            return failed(QStringLiteral("the damaged file could not be kept aside: ") + why);
        qWarning("Settings file %s was damaged; it is kept as %s", qUtf8Printable(file_),
                 qUtf8Printable(*kept));
        std::lock_guard guard(state_->lock);
        state_->damaged = false;
    }
    QSaveFile output(file_);
    // Unbuffered: a buffered write that fails on a full disk goes unnoticed until the commit,
    // which then puts a cut-short file in place of the whole one.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(output.errorString());
    if (output.write(bytes) != bytes.size()) return failed(output.errorString());
    if (!output.commit()) return failed(output.errorString());
    std::lock_guard guard(state_->lock);
    state_->writeFailureReported = false;
    return true;
}

} // namespace vesperholm::settings
