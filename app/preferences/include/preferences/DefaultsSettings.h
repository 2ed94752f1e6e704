#pragma once

#include <settings/DefaultsStore.h>
#include <settings/KeychainStore.h>
#include <utilities/Dynamic.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vesperholm {

// The game's small persisted settings: names, types and defaults, nothing more. Booleans and the
// integer are stored with their default the first time they are read; the endings list lives in the
// keychain so that it outlives a reinstall. Every write reaches the disk when it is made, so a game
// killed right after it keeps it. Safe from any thread as far as the stores are; this object adds
// no lock.
class DefaultsSettings {
public:
    // On the given stores.
    static std::shared_ptr<DefaultsSettings>
    make(std::shared_ptr<settings::DefaultsStore> defaults,
         std::shared_ptr<settings::KeychainStore> keychain);
    // On the program's defaults file in the data folder and the keychain in its folder.
    static std::shared_ptr<DefaultsSettings> inFolders(const QString& dataFolder,
                                                       const QString& keychainFolder);

    DefaultsSettings(const DefaultsSettings&) = delete;
    DefaultsSettings& operator=(const DefaultsSettings&) = delete;

    const std::shared_ptr<settings::DefaultsStore> defaults;
    static inline const QString fastModeKey = QStringLiteral("fastModeKey");
    static inline const QString userFastModeKey = QStringLiteral("userFastModeKey");
    static inline const QString userMusicOnKey = QStringLiteral("userMusicOnKey");
    static inline const QString userSoundsOnKey = QStringLiteral("userSoundsOnKey");
    static inline const QString endingsKey = QStringLiteral("endingsKey");
    static inline const QString filesKey = QStringLiteral("filesKey");
    static inline const QString quoteScreenKey = QStringLiteral("quoteScreenKey");
    static inline const QString restartAlertShown = QStringLiteral("restartAlertShown");
    // The windowed game's calm fades in place of the white flash and the moving noise.
    static inline const QString reduceFlashingKey = QStringLiteral("reduceFlashingKey");
    // The trailing "2" belongs to the key.
    static inline const QString reviewLastAnswerNumberKey =
        QStringLiteral("reviewLastAnswerNumberKey2");
    const std::shared_ptr<settings::KeychainStore> keychain;
    // Mirrors of "restartAlertShown" and "userMusicOnKey": assigning them stores the value.
    const std::shared_ptr<Dynamic<bool>> isRestartSpendExplainShown;
    const std::shared_ptr<Dynamic<bool>> userMusicOn;

    // Debug fast mode (default false).
    bool fastMode() const;
    // The player's fast mode for passages played before (default true).
    bool userFastMode() const;
    bool userSoundsOn() const;     // default true
    bool quoteScreenShown() const; // default false
    bool reduceFlashing() const;   // default false
    // The answer count after which the next rating prompt is due (default 20).
    int reviewLastAnswerNumber() const;
    // The files the player has opened, in opening order; empty, and not stored, when absent.
    QStringList files() const;
    // The endings reached, from the keychain; empty when absent or unreadable, and nothing is
    // written.
    QStringList endings() const;
    // As endings, but nothing when the item is there and does not read as a list: a damaged list
    // is not an empty one.
    std::optional<QStringList> storedEndings() const;

    // Each stores and flushes.
    void setFastMode(bool on);
    void setUserFastMode(bool on);
    void setUserSoundsOn(bool on);
    void setQuoteScreenShown(bool shown);
    void setReduceFlashing(bool on);
    void setReviewLastAnswerNumber(int number);
    // Stores and flushes; true when it reached the disk.
    bool setFiles(const QStringList& names);
    // Replaces the keychain item; the caller decides what the list holds. An item that does not
    // read as a list is kept aside first, never written over. True when the list was written.
    bool setEndings(const QStringList& endings);
    // Moves an endings item that does not read as a list aside, beside itself; where it went, or
    // nothing when there was nothing to move or it could not be moved.
    std::optional<QString> keepDamagedEndingsAside();

private:
    DefaultsSettings(std::shared_ptr<settings::DefaultsStore> defaults,
                     std::shared_ptr<settings::KeychainStore> keychain);
    static void bindMirrors(const std::shared_ptr<DefaultsSettings>& settings);
    bool readBool(const QString& key, bool fallback) const;
    void writeBool(const QString& key, bool value);
};

} // namespace vesperholm
