// Puts arbitrary bytes where the game reads its settings from disk and reads them back: the
// defaults file, a keychain item, and the endings list kept in the keychain.
//
// Input layout: the first byte selects, the rest is the content.
//   0  the defaults file (Defaults.json)
//   1  a keychain item file
//   2  the endings list as the data of a whole keychain item
//   3  the endings list's keychain item file itself
//
// Besides "no crash", each reader must keep its promises: typed reads agree with the stored
// object, what is written reads back the same, and damaged content is kept aside by the next
// write instead of being written over.

#include <preferences/DefaultsSettings.h>
#include <settings/DefaultsStore.h>
#include <settings/KeychainStore.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using vesperholm::DefaultsSettings;
using vesperholm::settings::DefaultsStore;
using vesperholm::settings::KeychainStore;

namespace {

constexpr std::size_t maxInput = 64 * 1024;

[[noreturn]] void fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "settings_fuzz: %s\n", what);
    if (!detail.isEmpty()) std::fprintf(stderr, "--- %s\n", qUtf8Printable(detail));
    std::abort();
}

// Every iteration starts from empty folders; memory-backed when the machine offers it. A process
// that aborts on a finding leaves its folder behind, so each process names its folder by its id
// and removes the folders of processes that are gone.
QString fuzzRoot() {
    QDir base(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath());
    for (const auto& name : base.entryList({"settings_fuzz-*"}, QDir::Dirs)) {
        bool number = false;
        qint64 pid = name.section('-', 1).toLongLong(&number);
        if (number && pid != QCoreApplication::applicationPid() &&
            !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
            QDir(base.filePath(name)).removeRecursively();
    }
    return base.filePath(
        QStringLiteral("settings_fuzz-%1").arg(QCoreApplication::applicationPid()));
}

struct Folders {
    QDir root{fuzzRoot()};
    QString defaults = root.filePath("defaults");
    QString keychain = root.filePath("keychain");
    QString settingsData = root.filePath("settings");
    std::shared_ptr<DefaultsSettings> settings;

    Folders() {
        if (!root.mkpath(".")) fail("no temporary folder", root.path());
        // The damage reports are the readers' business, not the fuzzer's output.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        settings = DefaultsSettings::inFolders(settingsData, keychain);
    }

    ~Folders() { root.removeRecursively(); }

    void clear() {
        for (const auto& folder : {defaults, keychain}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
    }
};

Folders& folders() {
    static Folders instance;
    return instance;
}

void put(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        fail("cannot write the input", file);
}

// Qt's JSON reader (6.4) drops U+FEFF at the start of a string, key or value, and does not do so
// the same way for keys and their lookups; round trips of anything holding one are not checked.
bool holdsBom(const QByteArray& bytes) {
    return bytes.contains("\xef\xbb\xbf");
}

// Whether the folder holds a file kept aside from `file`.
bool keptAside(const QString& file) {
    QFileInfo info(file);
    auto names = info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::Files);
    return !names.isEmpty();
}

// Every typed read agrees with the stored object.
void typedReads(const DefaultsStore& store, const QString& key) {
    QVariant object = store.object(key);
    if (store.contains(key) != object.isValid()) fail("contains and object disagree", key);
    auto type = object.typeId();
    if (store.boolValue(key).has_value() != (type == QMetaType::Bool)) fail("boolValue", key);
    if (store.integer(key).has_value() != (type == QMetaType::LongLong)) fail("integer", key);
    if (store.string(key).has_value() != (type == QMetaType::QString)) fail("string", key);
    if (store.stringList(key).has_value() != (type == QMetaType::QStringList))
        fail("stringList", key);
}

void defaultsFile(const QByteArray& bytes) {
    const QString file = QDir(folders().defaults).filePath("Defaults.json");
    put(file, bytes);
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const bool whole = error.error == QJsonParseError::NoError && document.isObject();
    QStringList keys = whole ? document.object().keys() : QStringList();
    keys << DefaultsSettings::fastModeKey << DefaultsSettings::filesKey
         << DefaultsSettings::reviewLastAnswerNumberKey << QString();

    QVariantMap before;
    {
        auto store = DefaultsStore::atPath(file);
        for (const auto& key : keys) {
            typedReads(*store, key);
            before.insert(key, store->object(key));
        }
        if (!whole && store->contains(DefaultsSettings::fastModeKey))
            fail("a damaged file has settings");
        store->setString("fuzzKey", "written");
        if (!store->synchronize()) fail("the write failed");
        if (!whole && !keptAside(file)) fail("the damaged file was not kept aside");
    }
    auto again = DefaultsStore::atPath(file);
    if (again->string("fuzzKey") != QString("written")) fail("the written setting is gone");
    if (holdsBom(bytes) || holdsBom(document.toJson(QJsonDocument::Compact))) return;
    for (const auto& key : keys)
        if (key != "fuzzKey" && again->object(key) != before.value(key))
            fail("a setting changed in the write", key);
}

void keychainItem(const QByteArray& bytes) {
    KeychainStore keychain(folders().keychain);
    const QString key = "item";
    put(keychain.itemPath(key), bytes);
    if (!keychain.exists(key)) fail("the item file is not there");
    auto data = keychain.data(key);
    auto text = keychain.text(key);
    if (keychain.contains(key) != data.has_value()) fail("contains and data disagree");
    if (text && (!data || text->toUtf8() != *data)) fail("text is not the data's UTF-8");
    if (data && !text) {
        auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = decoder.decode(*data);
        if (!decoder.hasError()) fail("valid UTF-8 data does not read as text");
    }
    if (data) {
        if (!keychain.setData("copy", *data) || keychain.data("copy") != data)
            fail("data does not read back as written");
    }
    if (text && !text->contains(QChar(0xFEFF))) {
        if (!keychain.setText("copyText", *text) || keychain.text("copyText") != text)
            fail("text does not read back as written");
    }
    if (!data) {
        if (!keychain.setText(key, "replaced")) fail("a damaged item cannot be replaced");
        if (!keptAside(keychain.itemPath(key))) fail("the damaged item was not kept aside");
        if (keychain.text(key) != QString("replaced")) fail("the replacement does not read back");
    }
}

// The list a whole item's data must read as: a JSON array of strings, else nothing.
std::optional<QStringList> endingsIn(const QByteArray& data) {
    QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isArray()) return std::nullopt;
    QStringList list;
    for (const auto& value : document.array()) {
        if (!value.isString()) return std::nullopt;
        list << value.toString();
    }
    return list;
}

void endings(const QByteArray& bytes, bool rawFile) {
    auto& settings = *folders().settings;
    const QString key = DefaultsSettings::endingsKey;
    if (rawFile)
        put(settings.keychain->itemPath(key), bytes);
    else if (!settings.keychain->setData(key, bytes))
        fail("the endings item cannot be written");

    auto data = settings.keychain->data(key);
    auto stored = settings.storedEndings();
    auto expected = data ? endingsIn(*data) : std::nullopt;
    if (stored != expected) fail("the endings list does not read as its item holds it");
    if (settings.endings() != stored.value_or(QStringList())) fail("endings and storedEndings");

    QStringList next = stored ? *stored : QStringList{"theend.1"};
    if (!settings.setEndings(next)) fail("the endings list cannot be written");
    if (!stored && !keptAside(settings.keychain->itemPath(key)))
        fail("the damaged endings item was not kept aside");
    bool exact = true;
    for (const auto& ending : next)
        exact = exact && !ending.contains(QChar(0xFEFF));
    if (exact && settings.storedEndings() != next)
        fail("the endings list does not read back as written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > maxInput) return -1;
    folders().clear();
    std::uint8_t select = size > 0 ? data[0] : 0;
    QByteArray bytes;
    if (size > 1) bytes = QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (select & 3) {
    case 0:
        defaultsFile(bytes);
        break;
    case 1:
        keychainItem(bytes);
        break;
    case 2:
        endings(bytes, false);
        break;
    default:
        endings(bytes, true);
        break;
    }
    return 0;
}
