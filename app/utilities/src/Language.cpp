#include "utilities/Language.h"

#include "utilities/StringTable.h"

#include <settings/DefaultsStore.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <atomic>
#include <mutex>

namespace vesperholm {

namespace {

struct Hooks {
    std::mutex lock;
    QString stringsFolder;
    std::shared_ptr<settings::DefaultsStore> defaults;
    std::function<QStringList()> preferredLanguages;
    std::function<void()> layoutDirectionHandler;
};

Hooks& hooks() {
    static Hooks instance;
    return instance;
}

std::atomic<bool> layoutForced{false};

QStringList preferredLanguages() {
    std::function<QStringList()> source;
    {
        std::lock_guard guard(hooks().lock);
        source = hooks().preferredLanguages;
    }
    return source ? source() : QLocale::system().uiLanguages();
}

void forceLeftToRight() {
    layoutForced = true;
    std::function<void()> handler;
    {
        std::lock_guard guard(hooks().lock);
        handler = hooks().layoutDirectionHandler;
    }
    if (handler) handler();
}

} // namespace

QString Language::rawValue() const {
    return code_ == russian ? QStringLiteral("ru") : QStringLiteral("en");
}

std::optional<Language> Language::fromRawValue(const QString& raw) {
    if (raw == QLatin1String("en")) return english;
    if (raw == QLatin1String("ru")) return russian;
    return std::nullopt;
}

namespace {
std::shared_ptr<settings::DefaultsStore> defaultsStore() {
    std::lock_guard guard(hooks().lock);
    return hooks().defaults;
}

} // namespace

void Language::use(const QString& stringsFolder, std::shared_ptr<settings::DefaultsStore> defaults) {
    {
        std::lock_guard guard(hooks().lock);
        hooks().stringsFolder = stringsFolder;
        hooks().defaults = std::move(defaults);
    }
}

Language Language::current() {
    auto defaults = defaultsStore();
    if (!defaults) return english;
    if (auto stored = defaults->string(currentLanguageCodeKey))
        if (auto language = fromRawValue(*stored)) return *language;

    // "ru-RU" and "en-GB" count as "ru" and "en".
    for (const QString& preferred : preferredLanguages()) {
        if (auto language = fromRawValue(preferred.left(2))) {
            defaults->setString(currentLanguageCodeKey, language->rawValue());
            defaults->synchronize();
            return *language;
        }
    }
    // Nothing stored, so the next read looks again.
    return english;
}

void Language::setCurrent(Language language) {
    if (current() == language) return;
    auto defaults = defaultsStore();
    if (!defaults) return;
    defaults->setString(currentLanguageCodeKey, language.rawValue());
    defaults->synchronize();
    forceLeftToRight();
}

QString Language::bundle() {
    QString stringsFolder;
    {
        std::lock_guard guard(hooks().lock);
        stringsFolder = hooks().stringsFolder;
    }
    if (stringsFolder.isEmpty()) return {};
    return resource(stringsFolder);
}

QString Language::resource(const QString& folder, const QString& name) {
    const QDir base(folder);
    const QString code = current().rawValue();
    const QString own = base.filePath(name.isEmpty() ? code : code + QLatin1Char('/') + name);
    if (QFileInfo::exists(own)) return own;
    return name.isEmpty() ? base.path() : base.filePath(name);
}

void Language::setPreferredLanguagesSource(std::function<QStringList()> source) {
    std::lock_guard guard(hooks().lock);
    hooks().preferredLanguages = std::move(source);
}

bool Language::layoutDirectionForced() {
    return layoutForced;
}

void Language::setLayoutDirectionHandler(std::function<void()> handler) {
    std::lock_guard guard(hooks().lock);
    hooks().layoutDirectionHandler = std::move(handler);
}

QString localized(const QString& key, const QString& table) {
    const QString bundle = Language::bundle();
    if (bundle.isEmpty()) return key;
    const QString name = table.isEmpty() ? QStringLiteral("Localizable") : table;
    const QString path = QDir(bundle).filePath(name + QStringLiteral(".ts"));
    QString text = StringTable::cached(path)->text(key);
    return text.isNull() ? key : text;
}

} // namespace vesperholm
