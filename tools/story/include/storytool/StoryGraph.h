#pragma once

#include "storytool/Findings.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace storytool {

class StoryModel;

// A top-level branch of the story (a child of the central node), drawn on its own with --act.
struct StoryAct {
    int node = -1;     // the story node the branch starts with
    std::string id;    // its ID
    std::string title; // the start of its text
};

// The acts in document order.
std::vector<StoryAct> storyActs(const StoryModel& model);
// The act meant by "N" (1-based), by the ID of its first node, or by the start of its text
// (ignoring case, when only one act's text starts so); nothing when no act or several fit.
std::optional<std::size_t> findAct(const std::vector<StoryAct>& acts, const std::string& which);
// One act a line ("  3  VH0018  I'm on Vesperholm…"), for a message that lists them.
std::string listActs(const std::vector<StoryAct>& acts);

// The flow check's findings, node by node, drawn in a warning colour.
struct FlowMarks {
    std::set<int> unreachable; // the reported nodes and what lies below them, unless linked
    std::set<int> deadEnds;
    std::set<int> mayStop; // only conditions follow, and none may hold
};

// Reads the unreachable nodes and dead ends out of a check report on the same story.
FlowMarks flowMarks(const StoryModel& model, const Report& check);

// What to draw and how to shade it.
struct GraphOptions {
    std::optional<std::size_t> act; // index into storyActs; nothing: the whole story
    // With a walk: node ID -> in how many playthroughs it was delivered.
    const std::map<std::string, int>* visits = nullptr;
    int playthroughs = 0;
    std::string file; // the story file, named in the title
};

// The story as Graphviz dot text: nodes in their kind's colours, answers as numbered choices,
// arrow links dashed, endings and flow problems marked, a legend as the graph's label. Arrow
// links into or out of a drawn act end in stub nodes.
std::string storyDot(const StoryModel& model, const FlowMarks& marks, const GraphOptions& options);

// A story read for drawing, with what the flow check found in it.
class StoryGraph {
public:
    // Nothing when the bytes hold no story map with a central node.
    static std::optional<StoryGraph> read(const std::string& bytes, const std::string& file);

    const std::vector<StoryAct>& acts() const { return acts_; }
    const FlowMarks& marks() const { return marks_; }
    std::string dot(const GraphOptions& options) const;

private:
    std::shared_ptr<const StoryModel> model_;
    std::vector<StoryAct> acts_;
    FlowMarks marks_;
};

// What Graphviz dot gave for a graph.
struct DotOutput {
    bool started = false; // false: no dot on PATH, or it could not run
    int exitCode = -1;
    std::string output;
    std::string errors;
};

// Whether Graphviz dot is on PATH.
bool dotInstalled();
// Lays out dot text with Graphviz `dot -T<format>` as a separate process.
DotOutput runDot(const std::string& dot, const std::string& format);

} // namespace storytool
