#pragma once

#include <string>

namespace plotwheel {

// How nodes of one kind compete when several follow the current node.
enum class Rule {
    onlyOne,     // stands alone: the first such node wins and nothing else is delivered
    moreThanOne, // delivered together, as choices, when every following node is of such a kind
};

// A node kind: the colour that identifies it (exact, case-sensitive) and its rule.
struct Type {
    std::string name;
    Rule rule;
    bool operator==(const Type&) const = default;
};

struct RobertType : Type {
    RobertType() : Type{"#000000", Rule::onlyOne} {}
};
struct AnswerType : Type {
    AnswerType() : Type{"#FF0303", Rule::moreThanOne} {}
};
struct ArtefactType : Type {
    ArtefactType() : Type{"#0000FF", Rule::onlyOne} {}
};
struct SystemType : Type {
    SystemType() : Type{"#038003", Rule::onlyOne} {}
};
struct ConditionType : Type {
    ConditionType() : Type{"#984807", Rule::onlyOne} {}
};

} // namespace plotwheel
