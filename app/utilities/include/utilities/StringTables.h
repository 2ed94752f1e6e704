#pragma once

#include "utilities/Language.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace vesperholm::settings {
class DefaultsStore;
}

namespace vesperholm {

// The program's texts: the string tables (a folder per language code in the strings folder) and
// the language in force. A program builds one and hands it to whatever shows or says a text. The
// language keeps nothing in memory: the choice lives in the defaults store under
// "CurrentLanguageCode", and every read goes there. Safe from any thread.
class StringTables {
public:
    // Where the user's preferred languages come from, most preferred first.
    using PreferredLanguages = std::function<QStringList()>;

    // Without a strings folder texts read as their keys; without a defaults store the language is
    // english and nothing is stored. No `preferredLanguages`: the system's locale settings.
    StringTables(QString stringsFolder, std::shared_ptr<settings::DefaultsStore> defaults,
                 PreferredLanguages preferredLanguages = {});
    StringTables(const StringTables&) = delete;
    StringTables& operator=(const StringTables&) = delete;

    // The text under `key` in the table `table` (the default table "Localizable" when empty) of
    // the language in force; the key itself when the table has no such entry. Tables are read
    // once and kept.
    QString localized(const QString& key, const QString& table = {}) const;

    // The stored choice; without one, the first of the user's preferred languages the game
    // speaks, which is then stored; english when none is, and then nothing is stored.
    Language current() const;
    // Stores a different language and asks the interface for a left-to-right layout. Nobody else
    // is told: screens pick the language up when they next look texts up.
    void setCurrent(Language language);

    // The folder of tables for the language in force: <code> in the strings folder, or the
    // strings folder itself when that one is missing; empty without a strings folder.
    QString bundle() const;
    // A shipped file in the language in force, found as the tables are: `<code>/<name>` in
    // `folder` when that file is there, else `<name>` in `folder`, the one every language shares
    // (a picture with lettering comes in each language, one without it once). An empty `name`
    // asks for the folder itself.
    QString resource(const QString& folder, const QString& name = {}) const;

    // Whether a language change has asked for a forced left-to-right layout. The interface reads
    // this when it starts and installs a handler to apply it to what is already on screen; the
    // handler runs on the thread that changes the language.
    bool layoutDirectionForced() const { return layoutForced_; }
    void setLayoutDirectionHandler(std::function<void()> handler);

private:
    QStringList preferredLanguages() const;

    const QString stringsFolder_;
    const std::shared_ptr<settings::DefaultsStore> defaults_;
    const PreferredLanguages preferredLanguages_;
    std::atomic<bool> layoutForced_{false};
    mutable std::mutex lock_;
    std::function<void()> layoutDirectionHandler_;
};

} // namespace vesperholm
