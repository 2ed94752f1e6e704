/*
 * Maps languages to their stored codes and back; matching is exact, so "EN" or "ru-RU" gives
 * nullopt.
 */
#include "utilities/Language.h"

namespace vesperholm {

QString Language::rawValue() const {
    return code_ == russian ? QStringLiteral("ru") : QStringLiteral("en");
}

std::optional<Language> Language::fromRawValue(const QString& raw) {
    if (raw == QLatin1String("en")) return english;
    if (raw == QLatin1String("ru")) return russian;
    return std::nullopt;
}

} // namespace vesperholm
