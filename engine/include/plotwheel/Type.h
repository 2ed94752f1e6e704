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

// Robert's lines: black; each stands alone.
struct RobertType : Type {
    RobertType() : Type{"#000000", Rule::onlyOne} {}
};
// The player's answer options: red; offered together.
struct AnswerType : Type {
    AnswerType() : Type{"#FF0303", Rule::moreThanOne} {}
};
// Items given or taken back: blue; each stands alone.
struct ArtefactType : Type {
    ArtefactType() : Type{"#0000FF", Rule::onlyOne} {}
};
// System lines: green; each stands alone.
struct SystemType : Type {
    SystemType() : Type{"#038003", Rule::onlyOne} {}
};
// Condition nodes: brown; what follows one counts only when its conditions hold.
struct ConditionType : Type {
    ConditionType() : Type{"#984807", Rule::onlyOne} {}
};

} // namespace plotwheel
