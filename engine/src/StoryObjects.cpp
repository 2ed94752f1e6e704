/*
 * Reads nodes as conditions, artefacts or messages, and converts single conditions to JSON and
 * back. Both bracket parsers go through removeBrackets and then statedNames, so an item is spelled
 * the same way where it is given and where it is asked for. DriverObjectParser tries each node as
 * artefacts first and falls back to a message.
 */
#include "plotwheel/StoryObjects.h"

#include "plotwheel/ArtifactParser.h"
#include "plotwheel/BracketsLanguageParser.h"
#include "plotwheel/ConditionParser.h"
#include "plotwheel/DriverObjectParser.h"

#include <async/Scheduler.h>

#include <QStringDecoder>

namespace plotwheel {

QJsonObject Condition::toJson() const {
    // QString::fromStdString drops a leading U+FEFF, and the record would name another item.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(QByteArrayView(name.data(), qsizetype(name.size())));
    return QJsonObject{{"name", text}, {"state", state}};
}

std::optional<Condition> Condition::fromJson(const QJsonObject& object) {
    auto name = object.value("name");
    auto state = object.value("state");
    // Checked first because toString and toBool turn a missing or mistyped value into "" and
    // false, which would pass for a real condition.
    if (!name.isString() || !state.isBool()) return std::nullopt;
    return Condition{name.toString().toStdString(), state.toBool()};
}

std::string Condition::description() const {
    return "Condition(name: \"" + name + "\", state: " + (state ? "true" : "false") + ")";
}

const XMLNodeElement& elementOf(const DriverObject& object) {
    // The spelled-out return type matters: a deduced one would return a copy, and the reference
    // would dangle. The result lives only as long as object does.
    return std::visit([](const auto& o) -> const XMLNodeElement& { return o.element; }, object);
}

std::vector<Condition> ConditionParser::parseConditions(std::string_view input) {
    std::vector<Condition> conditions;
    auto items = BracketsLanguageParser::removeBrackets(input);
    // A text without bracketed items gives an empty list, which ConditionService takes as holding.
    if (!items) return conditions;
    for (auto& [name, state] : statedNames(*items))
        conditions.push_back({std::move(name), state});
    return conditions;
}

std::vector<Artefact> ArtifactParser::artefacts(const XMLNodeElement& node) const {
    std::vector<Artefact> out;
    if (node.type != "#0000FF") return out;
    auto items = BracketsLanguageParser::removeBrackets(node.text);
    if (!items) return out;
    // For "<key, !letter>" this gives key with true and letter with false, both under the node's
    // ID.
    for (auto& [name, state] : statedNames(*items))
        out.push_back(
            {node.id, std::move(name), state, vesperholm::async::Scheduler::shared().now(), node});
    return out;
}

std::vector<DriverObject>
DriverObjectParser::objects(const std::vector<XMLNodeElement>& nodes) const {
    std::vector<DriverObject> out;
    ArtifactParser artifactParser;
    for (const auto& node : nodes) {
        auto artefacts = artifactParser.artefacts(node);
        // A blue node without bracketed items has no artefacts and is delivered as a message, so
        // no node is lost.
        if (!artefacts.empty()) {
            for (auto& a : artefacts)
                out.emplace_back(std::move(a));
            continue;
        }
        out.emplace_back(Message{node.id, node.text, node.type,
                                 vesperholm::async::Scheduler::shared().now(), node});
    }
    return out;
}

} // namespace plotwheel
