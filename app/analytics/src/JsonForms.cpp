/*
 * Converts the tracker's variant values to JSON for the logs, and to plain text for the service
 * that takes only text. Each conversion visits the alternative the variant currently holds.
 */
#include "JsonForms.h"

#include <QJsonArray>

namespace vesperholm::analyticsforms {

namespace {
// Merges several lambdas into one callable, so that std::visit can choose among them by overload
// resolution.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

QJsonValue json(const tallykit::ParameterValue& value) {
    return std::visit([](const auto& v) { return QJsonValue(v); }, value);
}

// For a list the exact, non-template lambda wins over the generic one; it is needed because
// QJsonValue cannot be built from a QStringList directly.
QJsonValue json(const tallykit::PropertyValue& value) {
    return std::visit(Overloaded{[](const QStringList& list) {
                                     return QJsonValue(QJsonArray::fromStringList(list));
                                 },
                                 [](const auto& v) { return QJsonValue(v); }},
                      value);
}
} // namespace

QJsonObject json(const tallykit::Parameters& parameters) {
    QJsonObject object;
    // Two keys that yield the same name share one member, and the later value stays.
    for (const auto& [key, value] : parameters)
        object[tallykit::keyName(key)] = json(value);
    return object;
}

QJsonObject json(const tallykit::UserProperties& properties) {
    QJsonObject object;
    for (const auto& [key, value] : properties)
        object[key] = json(value);
    return object;
}

// A list of a and b becomes "a,b"; an empty list becomes an empty text.
QString textForm(const tallykit::PropertyValue& value) {
    return std::visit(Overloaded{[](bool v) { return QString(v ? "true" : "false"); },
                                 [](qint64 v) { return QString::number(v); },
                                 [](const QString& v) { return v; },
                                 [](const QStringList& v) { return v.join(','); }},
                      value);
}

} // namespace vesperholm::analyticsforms
