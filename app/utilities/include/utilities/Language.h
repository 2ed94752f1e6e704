#pragma once

#include <QString>

#include <optional>

namespace vesperholm {

// The language of the interface and of the story texts: a value. Which one is in force, and the
// texts in it, are the program's string tables' (StringTables.h).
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

    // Where the choice is kept in the program's defaults store.
    static inline const QString currentLanguageCodeKey = QStringLiteral("CurrentLanguageCode");

private:
    Code code_;
};

} // namespace vesperholm
