#pragma once

// What an event and the user's properties carry through the tracker.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <optional>
#include <variant>

namespace vesperholm::tallykit {

// Keys the tracker knows by meaning rather than by text. A provider decides how to name them for
// its service, or whether it can take them at all.
enum class PredefinedKey {
    achievementId,
    itemId,
    itemName,
    contentType,
    level,
    score,
    value,
    success,
    method,
};

// The name a predefined key goes by in a service that needs text ("achievement_id", ...).
QString keyName(PredefinedKey key);

using ParameterKey = std::variant<QString, PredefinedKey>;
// Integers are 64-bit, so an int converts without narrowing and never lands on the boolean.
using ParameterValue = std::variant<QString, qint64, bool>;
using Parameters = std::map<ParameterKey, ParameterValue>;

bool isText(const ParameterKey& key);
// The text of a text key, the name of a predefined one.
QString keyName(const ParameterKey& key);

using PropertyValue = std::variant<bool, qint64, QString, QStringList>;
using UserProperties = std::map<QString, PropertyValue>;

// What the program was started with; the tracker passes it through untouched.
using LaunchOptions = QVariantMap;

} // namespace vesperholm::tallykit
