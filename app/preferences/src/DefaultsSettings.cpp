/*
 * Serves typed settings from two stores: the booleans, the integer and the file list from the
 * defaults store, the endings list from the keychain as compact JSON. A boolean or integer getter
 * that finds no usable value writes its default and reads it back, so even const getters can
 * change the store. Construction goes through make, which binds the two mirrors afterwards, so
 * that assigning a mirror takes the same set-and-flush path as a setter. Endings pass through
 * storedEndings, which tells an absent item from a damaged one; setEndings relies on that to move
 * a damaged item aside before writing.
 */
#include "preferences/DefaultsSettings.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <atomic>
#include <limits>

namespace vesperholm {

namespace {

constexpr int defaultReviewLastAnswerNumber = 20;

QByteArray encodeEndings(const QStringList& endings) {
    return QJsonDocument(QJsonArray::fromStringList(endings)).toJson(QJsonDocument::Compact);
}

// One element that is not a string rejects the whole list: ["theend1", 2] gives nothing, not a
// list cut down to "theend1" that a later write would make permanent. An empty array is a valid,
// empty list.
std::optional<QStringList> decodeEndings(const QByteArray& data) {
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isArray()) return std::nullopt;
    QStringList endings;
    for (const auto& value : document.array()) {
        if (!value.isString()) return std::nullopt;
        endings.append(value.toString());
    }
    return endings;
}

} // namespace

std::shared_ptr<DefaultsSettings> DefaultsSettings::inFolders(const QString& dataFolder,
                                                              const QString& keychainFolder) {
    return make(settings::DefaultsStore::standard(dataFolder),
                std::make_shared<settings::KeychainStore>(keychainFolder));
}

std::shared_ptr<DefaultsSettings>
DefaultsSettings::make(std::shared_ptr<settings::DefaultsStore> defaults,
                       std::shared_ptr<settings::KeychainStore> keychain) {
    // The private constructor is out of reach of std::make_shared, hence the plain new. Binding
    // has to wait until a shared_ptr owns the object, because the listeners take a weak_ptr made
    // from it.
    std::shared_ptr<DefaultsSettings> settings(
        new DefaultsSettings(std::move(defaults), std::move(keychain)));
    bindMirrors(settings);
    return settings;
}

DefaultsSettings::DefaultsSettings(std::shared_ptr<settings::DefaultsStore> defaults,
                                   std::shared_ptr<settings::KeychainStore> keychain)
    : defaults(std::move(defaults)), keychain(std::move(keychain)),
      isRestartSpendExplainShown(std::make_shared<Dynamic<bool>>(false)),
      userMusicOn(std::make_shared<Dynamic<bool>>(true)) {}

void DefaultsSettings::bindMirrors(const std::shared_ptr<DefaultsSettings>& settings) {
    // The listeners hold the settings weakly: the mirrors may outlive them.
    std::weak_ptr<DefaultsSettings> weak = settings;

    // Music: taken from the store without storing a default; stored and flushed on every change.
    settings->userMusicOn->setValue(settings->defaults->boolValue(userMusicOnKey).value_or(true));
    // Bound only after the stored value was assigned, so loading it writes nothing and an absent
    // key stays absent.
    settings->userMusicOn->bind([weak](bool on) {
        if (auto self = weak.lock()) self->writeBool(userMusicOnKey, on);
    });

    // The restart explanation: fired at once, so the key is always present after construction;
    // flushed, as the game relies on it across launches (the flush writes only what changed).
    settings->isRestartSpendExplainShown->setValue(
        settings->defaults->boolValue(restartAlertShown).value_or(false));
    // A stored value of the wrong type has already become false above, and this first call writes
    // that false over it.
    settings->isRestartSpendExplainShown->bindAndFire([weak](bool shown) {
        if (auto self = weak.lock()) self->writeBool(restartAlertShown, shown);
    });
}

// An absent value and one of another type look the same here, so a string under a boolean key is
// replaced by the default on the first read.
bool DefaultsSettings::readBool(const QString& key, bool fallback) const {
    if (auto stored = defaults->boolValue(key)) return *stored;
    defaults->setBool(key, fallback);
    defaults->synchronize();
    return defaults->boolValue(key).value_or(fallback);
}

void DefaultsSettings::writeBool(const QString& key, bool value) {
    defaults->setBool(key, value);
    defaults->synchronize();
}

bool DefaultsSettings::fastMode() const {
    return readBool(fastModeKey, false);
}
bool DefaultsSettings::userFastMode() const {
    return readBool(userFastModeKey, true);
}
bool DefaultsSettings::userSoundsOn() const {
    return readBool(userSoundsOnKey, true);
}
bool DefaultsSettings::quoteScreenShown() const {
    return readBool(quoteScreenKey, false);
}

bool DefaultsSettings::reduceFlashing() const {
    return readBool(reduceFlashingKey, false);
}

int DefaultsSettings::reviewLastAnswerNumber() const {
    // The store holds 64-bit integers. One outside the range of int, such as 1 << 40, would be
    // mangled by the cast, so it counts as absent and is overwritten with 20.
    auto fits = [](std::optional<qint64> value) {
        return value && *value >= std::numeric_limits<int>::min() &&
               *value <= std::numeric_limits<int>::max();
    };
    auto stored = defaults->integer(reviewLastAnswerNumberKey);
    if (fits(stored)) return static_cast<int>(*stored);
    defaults->setInteger(reviewLastAnswerNumberKey, defaultReviewLastAnswerNumber);
    defaults->synchronize();
    stored = defaults->integer(reviewLastAnswerNumberKey);
    return fits(stored) ? static_cast<int>(*stored) : defaultReviewLastAnswerNumber;
}

QStringList DefaultsSettings::files() const {
    return defaults->stringList(filesKey).value_or(QStringList());
}

QStringList DefaultsSettings::endings() const {
    return storedEndings().value_or(QStringList());
}

std::optional<QStringList> DefaultsSettings::storedEndings() const {
    // Existence is asked separately so that an absent item gives an empty list while one that
    // cannot be read gives nothing.
    if (!keychain->exists(endingsKey)) return QStringList();
    auto data = keychain->data(endingsKey);
    if (!data) return std::nullopt; // the keychain has reported the damaged file
    if (auto endings = decodeEndings(*data)) return endings;
    // A whole item holding something else.
    static std::atomic<bool> reported{false};
    // exchange returns the previous value, so even with several threads or instances this is
    // logged once per process.
    if (!reported.exchange(true))
        qWarning("Keychain item %s does not hold a list of endings; it counts as empty",
                 qUtf8Printable(keychain->itemPath(endingsKey)));
    return std::nullopt;
}

std::optional<QString> DefaultsSettings::keepDamagedEndingsAside() {
    // An empty list is still a value here, so only a damaged item goes on to be moved.
    if (storedEndings()) return std::nullopt;
    return keychain->keepAside(endingsKey);
}

void DefaultsSettings::setFastMode(bool on) {
    writeBool(fastModeKey, on);
}
void DefaultsSettings::setUserFastMode(bool on) {
    writeBool(userFastModeKey, on);
}
void DefaultsSettings::setUserSoundsOn(bool on) {
    writeBool(userSoundsOnKey, on);
}
void DefaultsSettings::setQuoteScreenShown(bool shown) {
    writeBool(quoteScreenKey, shown);
}

void DefaultsSettings::setReduceFlashing(bool on) {
    writeBool(reduceFlashingKey, on);
}

void DefaultsSettings::setReviewLastAnswerNumber(int number) {
    defaults->setInteger(reviewLastAnswerNumberKey, number);
    defaults->synchronize();
}

bool DefaultsSettings::setFiles(const QStringList& names) {
    defaults->setStringList(filesKey, names);
    return defaults->synchronize();
}

// If a damaged item cannot be moved, this returns before setData and the old bytes stay in place;
// the next call tries the move again.
bool DefaultsSettings::setEndings(const QStringList& endings) {
    // Whatever the damaged list held stays readable beside the new one.
    if (!storedEndings() && !keepDamagedEndingsAside()) return false;
    return keychain->setData(endingsKey, encodeEndings(endings));
}

} // namespace vesperholm
