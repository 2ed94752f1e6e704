/*
 * Picks the language in force and finds texts and resource files for it. The choice lives in the
 * defaults store, so each lookup goes through current(), which reads the store or else searches
 * the preferred languages. localized() gets its folder from bundle(), which gets it from
 * resource(), and a text that is not found comes back as its key.
 */
#include "utilities/StringTables.h"

#include "utilities/StringTable.h"

#include <settings/DefaultsStore.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace vesperholm {

StringTables::StringTables(QString stringsFolder, std::shared_ptr<settings::DefaultsStore> defaults,
                           PreferredLanguages preferredLanguages)
    : stringsFolder_(std::move(stringsFolder)), defaults_(std::move(defaults)),
      preferredLanguages_(std::move(preferredLanguages)) {}

QStringList StringTables::preferredLanguages() const {
    return preferredLanguages_ ? preferredLanguages_() : QLocale::system().uiLanguages();
}

Language StringTables::current() const {
    if (!defaults_) return Language::english;
    if (auto stored = defaults_->string(Language::currentLanguageCodeKey))
        if (auto language = Language::fromRawValue(*stored)) return *language;

    // "ru-RU" and "en-GB" count as "ru" and "en".
    for (const QString& preferred : preferredLanguages()) {
        if (auto language = Language::fromRawValue(preferred.left(2))) {
            // Even a read can write: the match is kept, so later changes to the preferred
            // languages no longer count.
            defaults_->setString(Language::currentLanguageCodeKey, language->rawValue());
            defaults_->synchronize();
            return *language;
        }
    }
    // Nothing stored, so the next read looks again.
    return Language::english;
}

void StringTables::setCurrent(Language language) {
    if (current() == language || !defaults_) return;
    defaults_->setString(Language::currentLanguageCodeKey, language.rawValue());
    defaults_->synchronize();
    layoutForced_ = true;
    std::function<void()> handler;
    {
        // The handler is copied under the lock and called after its release, so it may itself set
        // another handler.
        std::lock_guard guard(lock_);
        handler = layoutDirectionHandler_;
    }
    if (handler) handler();
}

void StringTables::setLayoutDirectionHandler(std::function<void()> handler) {
    std::lock_guard guard(lock_);
    layoutDirectionHandler_ = std::move(handler);
}

QString StringTables::bundle() const {
    if (stringsFolder_.isEmpty()) return {};
    return resource(stringsFolder_);
}

QString StringTables::resource(const QString& folder, const QString& name) const {
    const QDir base(folder);
    const QString code = current().rawValue();
    const QString own = base.filePath(name.isEmpty() ? code : code + QLatin1Char('/') + name);
    // For "ru" and "a.png" this is folder/ru/a.png; failing that, folder/a.png is returned without
    // a check that it exists.
    if (QFileInfo::exists(own)) return own;
    return name.isEmpty() ? base.path() : base.filePath(name);
}

QString StringTables::localized(const QString& key, const QString& table) const {
    const QString bundle = this->bundle();
    if (bundle.isEmpty()) return key;
    const QString name = table.isEmpty() ? QStringLiteral("Localizable") : table;
    const QString path = QDir(bundle).filePath(name + QStringLiteral(".ts"));
    QString text = StringTable::cached(path)->text(key);
    // Only a null text gives way to the key; an empty one is returned as it is.
    return text.isNull() ? key : text;
}

} // namespace vesperholm
