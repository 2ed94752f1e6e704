#pragma once

// Story maps made to hurt the engine: every one is a well-formed story a careless or hostile
// author could write. Ids are exact (no id contains another), so lookups find what they name.

#include "storymapgen/StoryMapGenerator.h"

namespace storymapgen {

struct ChainOptions {
    int length = 200000; // Robert's lines, each the only child of the one before
    // When >= 0, the last line holds an arrowlink back to the line with this index: a loop of
    // lines that never reaches an answer.
    int loopBackTo = -1;
};

// central → line 0 → line 1 → … → line length-1; the start node is line 0. Every second line
// writes its colour out ("#000000"), the others have no COLOR. No indentation, so the bytes grow
// linearly with the depth.
GeneratedMap generateChain(const ChainOptions& options);

// central → start → a condition node without conditions (always true) holding one line of Robert
// and `selfLinks` arrowlinks to itself. With two or more links each nested step branches.
GeneratedMap generateSelfLoopCondition(int selfLinks);

struct FanOutOptions {
    int width = 8;  // condition nodes that follow each condition node
    int levels = 4; // levels of condition nodes below the first one
    // Levels joined by arrowlinks (every node of a level links to every node of the next:
    // width^levels paths in width*levels nodes) instead of nesting (width^levels nodes).
    bool viaLinks = true;
};

// central → start → one always-true condition node whose successors are `width` always-true
// condition nodes, each again followed by `width`, `levels` deep; each last-level node holds one
// line of Robert. The start node also has an answer, so a step that drops every condition still
// delivers something.
GeneratedMap generateConditionFanOut(const FanOutOptions& options);

} // namespace storymapgen
