#pragma once

#include <treeloom/XMLNodeElement.h>

#include <QDateTime>
#include <QJsonObject>

#include <optional>
#include <string>
#include <variant>

namespace plotwheel {

using treeloom::XMLNodeElement;

// A line of the story: a Robert line, an answer, a system line, or any node of another colour.
struct Message {
    std::string id;
    std::string name;      // the node's TEXT, bracket sections included
    std::string typeValue; // the node's colour
    QDateTime createDate;
    XMLNodeElement element;
};

// One item an artefact node gives (state true) or takes back (state false); also a story flag.
struct Artefact {
    std::string id; // the node's ID, shared by every artefact of the node
    std::string name;
    bool state = true;
    QDateTime createDate;
    XMLNodeElement element;
};

// A stored artefact record handed back to the engine for condition checks.
struct ArtefactWithoutElement {
    std::string id;
    std::string name;
    bool state = true;
    QDateTime createDate;
};

// Holds when the item `name` currently has the state `state`.
struct Condition {
    std::string name;
    bool state = true;

    bool operator==(const Condition&) const = default;
    QJsonObject toJson() const;
    static std::optional<Condition> fromJson(const QJsonObject& object);
    // Condition(name: "key", state: true)
    std::string description() const;
};

// Anything one story step delivers.
using DriverObject = std::variant<Message, Artefact>;

const XMLNodeElement& elementOf(const DriverObject& object);

} // namespace plotwheel

// Lets conditions be keys of unordered sets and maps.
template <> struct std::hash<plotwheel::Condition> {
    std::size_t operator()(const plotwheel::Condition& c) const noexcept {
        return std::hash<std::string>()(c.name) * 2 + (c.state ? 1 : 0);
    }
};
