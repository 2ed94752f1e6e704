#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vesperholm::settings {
class DefaultsStore;
}

namespace vesperholm {

// The language of the interface and of the story texts. Nothing is kept in memory: the choice
// lives in the program's defaults store under "CurrentLanguageCode", and every read goes there.
// Until a program hands it its string tables and its defaults store (`use`), texts read as their
// keys and the language is english.
class Language {
public:
    enum Code { english, russian };

    constexpr Language(Code code) : code_(code) {}
    constexpr Code code() const { return code_; }
    friend constexpr bool operator==(Language, Language) = default;

    // "en" or "ru".
    QString rawValue() const;
    // Nothing for any code but "en" and "ru".
    static std::optional<Language> fromRawValue(const QString& raw);

    static inline const QString currentLanguageCodeKey = QStringLiteral("CurrentLanguageCode");

    // Where the string tables (a folder per language code) and the stored choice are. Called once
    // by whoever builds the program's services, before any text is looked up.
    static void use(const QString& stringsFolder, std::shared_ptr<settings::DefaultsStore> defaults);

    // The stored choice; without one, the first of the user's preferred languages the game speaks,
    // which is then stored; english when none is, and then nothing is stored.
    static Language current();
    // Stores a different language and asks the interface for a left-to-right layout. Nobody else
    // is told: screens pick the language up when they next look texts up.
    static void setCurrent(Language language);

    // The folder of string tables for the current language: <code> in the strings folder, or the
    // strings folder itself when that one is missing.
    static QString bundle();

    // A shipped file in the current language, found as the string tables are: `<code>/<name>` in
    // `folder` when that file is there, else `<name>` in `folder`, the one every language shares
    // (a picture with lettering comes in each language, one without it once). An empty `name`
    // asks for the folder itself.
    static QString resource(const QString& folder, const QString& name = {});

    // Where the user's preferred languages come from, most preferred first; the system locale
    // settings unless replaced (tests replace it). An empty function restores the system's.
    static void setPreferredLanguagesSource(std::function<QStringList()> source);

    // Whether a language change has asked for a forced left-to-right layout. The interface reads
    // this when it starts and installs a handler to apply it to what is already on screen; the
    // handler runs on the thread that changes the language.
    static bool layoutDirectionForced();
    static void setLayoutDirectionHandler(std::function<void()> handler);

private:
    Code code_;
};

// The text under `key` in the string table `table` (the default table "Localizable" when empty)
// of the current language; the key itself when the table has no such entry. Tables are read once
// and kept. Safe from any thread.
QString localized(const QString& key, const QString& table = {});

} // namespace vesperholm
