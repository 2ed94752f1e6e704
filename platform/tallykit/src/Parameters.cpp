/*
 * Gives any parameter key a text form: a text key is returned unchanged, a predefined one is
 * looked up in a fixed switch.
 */
#include "tallykit/Parameters.h"

namespace vesperholm::tallykit {

QString keyName(PredefinedKey key) {
    switch (key) {
    case PredefinedKey::achievementId:
        return QStringLiteral("achievement_id");
    case PredefinedKey::itemId:
        return QStringLiteral("item_id");
    case PredefinedKey::itemName:
        return QStringLiteral("item_name");
    case PredefinedKey::contentType:
        return QStringLiteral("content_type");
    case PredefinedKey::level:
        return QStringLiteral("level");
    case PredefinedKey::score:
        return QStringLiteral("score");
    case PredefinedKey::value:
        return QStringLiteral("value");
    case PredefinedKey::success:
        return QStringLiteral("success");
    case PredefinedKey::method:
        return QStringLiteral("method");
    }
    // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
    // default, so compilers can warn when a new enumerator lacks a case.
    return QStringLiteral("unknown");
}

bool isText(const ParameterKey& key) {
    return std::holds_alternative<QString>(key);
}

QString keyName(const ParameterKey& key) {
    if (const auto* text = std::get_if<QString>(&key)) return *text;
    return keyName(std::get<PredefinedKey>(key));
}

} // namespace vesperholm::tallykit
