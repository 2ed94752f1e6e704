#include "settings/KeychainStore.h"

#include "KeptAside.h"
#include "dataroot/DataRoot.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

namespace vesperholm::settings {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Damaged items already reported, so a damaged item that is read again and again is reported once.
struct Reported {
    std::mutex lock;
    QSet<QString> paths;

    bool firstTime(const QString& path) {
        std::lock_guard guard(lock);
        if (paths.contains(path)) return false;
        paths.insert(path);
        return true;
    }
    void forget(const QString& path) {
        std::lock_guard guard(lock);
        paths.remove(path);
    }
};

Reported& reported() {
    static Reported instance;
    return instance;
}

// Items whose last write failed, so a keychain that cannot be written is reported once per item
// until a write works again.
Reported& unwritable() {
    static Reported instance;
    return instance;
}

// UTF-8 as text, a leading byte order mark included: QString::fromUtf8 drops it, and the text
// would then no longer be the item's data. `valid` says whether the bytes were UTF-8 at all.
QString utf8Text(const QByteArray& bytes, bool* valid = nullptr) {
    auto decoder =
        QStringDecoder(QStringDecoder::Utf8,
                       QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(bytes);
    if (valid) *valid = !decoder.hasError();
    return decoded;
}

} // namespace

KeychainStore::KeychainStore(QString folder) : folder_(QDir(folder).absolutePath()) {}

QString KeychainStore::itemPath(const QString& key) const {
    // Dots are encoded too, so no key can name "." or ".." or hide as a dot file.
    const QByteArray name = QUrl::toPercentEncoding(key, {}, ".");
    return QDir(folder_).filePath(QString::fromLatin1(name) + QStringLiteral(".item"));
}

std::optional<KeychainStore::Item> KeychainStore::read(const QString& key) const {
    if (key.isEmpty()) return std::nullopt;
    const QString path = itemPath(key);
    QByteArray content;
    {
        std::lock_guard guard(lock_);
        QFile file(path);
        if (!file.exists()) return std::nullopt;
        if (!file.open(QIODevice::ReadOnly)) {
            if (reported().firstTime(path))
                qWarning("Keychain item %s cannot be read (%s); it reads as absent",
                         qUtf8Printable(path), qUtf8Printable(file.errorString()));
            return std::nullopt;
        }
        content = file.readAll();
    }

    if (auto item = parse(content)) return item;
    // Never the content: it is a secret, damaged or not.
    if (reported().firstTime(path))
        qWarning(
            "Keychain item %s is damaged; it reads as absent, and is kept aside when it is next "
            "written",
            qUtf8Printable(path));
    return std::nullopt;
}

std::optional<KeychainStore::Item> KeychainStore::parse(const QByteArray& content) {
    const QJsonObject object = QJsonDocument::fromJson(content).object();
    const QString kind = object.value(QStringLiteral("kind")).toString();
    const QJsonValue value = object.value(QStringLiteral("value"));
    if (value.isString()) {
        if (kind == QStringLiteral("text")) return Item{true, value.toString().toUtf8()};
        if (kind == QStringLiteral("data")) {
            auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
            if (decoded) return Item{false, *decoded};
        }
    }
    return std::nullopt;
}

bool KeychainStore::write(const QString& key, const Item& item) {
    if (key.isEmpty()) return false;
    const QString path = itemPath(key);
    QJsonObject object;
    object.insert(QStringLiteral("kind"),
                  item.isText ? QStringLiteral("text") : QStringLiteral("data"));
    object.insert(QStringLiteral("value"),
                  item.isText ? utf8Text(item.bytes) : QString::fromLatin1(item.bytes.toBase64()));
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);

    std::lock_guard guard(lock_);
    auto failed = [&](const QString& why) {
        if (unwritable().firstTime(path))
            qWarning("Keychain item %s could not be written (%s)", qUtf8Printable(path),
                     qUtf8Printable(why));
        return false;
    };
    // A damaged item is kept, not overwritten: what it held may still be recovered.
    QFile existing(path);
    if (existing.exists()) {
        bool whole = existing.open(QIODevice::ReadOnly) && parse(existing.readAll());
        existing.close();
        if (!whole) {
            QString why;
            auto kept = moveAside(path, &why);
            if (!kept)
                return failed(QStringLiteral("the damaged item could not be kept aside: ") + why);
            QFile::setPermissions(*kept, ownerOnly); // still a secret, damaged or not
            qWarning("Keychain item %s was damaged; it is kept as %s", qUtf8Printable(path),
                     qUtf8Printable(*kept));
        }
    }
    if (QDir().mkpath(folder_)) QFile::setPermissions(folder_, ownerOnly | QFileDevice::ExeOwner);
    QSaveFile file(path);
    // The temporary file is the one renamed into place, so it must be private before it holds
    // anything. Unbuffered, so that a write failing on a full disk fails here, before the commit
    // could put a cut-short item in place of the whole one.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                   file.setPermissions(ownerOnly) && file.write(bytes) == bytes.size() &&
                   file.commit();
    if (!written) return failed(file.errorString());
    reported().forget(path);
    unwritable().forget(path);
    return true;
}

std::optional<QString> KeychainStore::keepAside(const QString& key) {
    if (key.isEmpty()) return std::nullopt;
    const QString path = itemPath(key);
    std::lock_guard guard(lock_);
    if (!QFile::exists(path)) return std::nullopt;
    QString why;
    auto kept = moveAside(path, &why);
    if (!kept) {
        qWarning("Keychain item %s could not be kept aside (%s)", qUtf8Printable(path),
                 qUtf8Printable(why));
        return std::nullopt;
    }
    QFile::setPermissions(*kept, ownerOnly);
    reported().forget(path);
    return kept;
}

std::optional<QString> KeychainStore::text(const QString& key) const {
    auto item = read(key);
    if (!item) return std::nullopt;
    bool valid = false;
    QString decoded = utf8Text(item->bytes, &valid);
    if (item->isText || valid) return decoded;
    return std::nullopt;
}

std::optional<QByteArray> KeychainStore::data(const QString& key) const {
    auto item = read(key);
    if (!item) return std::nullopt;
    return item->bytes;
}

bool KeychainStore::setText(const QString& key, const QString& value) {
    return write(key, Item{true, value.toUtf8()});
}

bool KeychainStore::setData(const QString& key, const QByteArray& value) {
    return write(key, Item{false, value});
}

bool KeychainStore::remove(const QString& key) {
    if (key.isEmpty()) return false;
    const QString path = itemPath(key);
    std::lock_guard guard(lock_);
    reported().forget(path);
    return !QFile::exists(path) || QFile::remove(path);
}

bool KeychainStore::contains(const QString& key) const {
    return read(key).has_value();
}

bool KeychainStore::exists(const QString& key) const {
    return !key.isEmpty() && QFileInfo::exists(itemPath(key));
}

} // namespace vesperholm::settings
