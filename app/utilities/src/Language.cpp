#include "utilities/Language.h"

#include "utilities/StringTable.h"

#include <dataroot/DataRoot.h>
#include <settings/DefaultsStore.h>

#include <QDir>
#include <QLocale>

#include <atomic>
#include <mutex>

namespace vesperholm {

namespace {

struct Hooks {
    std::mutex lock;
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

Language Language::current() {
    auto defaults = settings::DefaultsStore::standard();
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
    auto defaults = settings::DefaultsStore::standard();
    defaults->setString(currentLanguageCodeKey, language.rawValue());
    defaults->synchronize();
    forceLeftToRight();
}

QString Language::bundle() {
    const QDir strings(QDir(dataroot::resourcesRoot()).filePath(QStringLiteral("strings")));
    const QString folder = strings.filePath(current().rawValue());
    return QDir(folder).exists() ? folder : strings.path();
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
    const QString name = table.isEmpty() ? QStringLiteral("Localizable") : table;
    const QString path = QDir(Language::bundle()).filePath(name + QStringLiteral(".ts"));
    QString text = StringTable::cached(path)->text(key);
    return text.isNull() ? key : text;
}

} // namespace vesperholm
