/*
 * Checks a story map for faults that would strand or mislead a player, and words the errors as a
 * refusal to start the game. `checkStory` reads the bytes into a model and runs the groups of
 * checks that are not skipped, all adding to one report. The ID, colour and bracket checks need
 * only the nodes and their items. The flow checks first walk the story from its start, over what
 * its flags allow, and the checks for dead ends, loops, endings, idle choices and translations
 * draw on the tables that walk leaves behind.
 */
#include "storytool/StoryCheck.h"

#include "storytool/ItemNames.h"
#include "storytool/StoryModel.h"
#include "storytool/StoryTables.h"

#include <mapvault/Mapvault.h>
#include <plotwheel/BracketsLanguageParser.h>
#include <plotwheel/Driver.h>
#include <utilities/Language.h>
#include <utilities/StringTable.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace storytool {

namespace {

using plotwheel::StatedName;

const char* kindWord(Kind kind) {
    switch (kind) {
    case Kind::robert:
        return "a line of Robert's";
    case Kind::answer:
        return "an answer";
    case Kind::artefact:
        return "an artefact node";
    case Kind::system:
        return "a system line";
    case Kind::condition:
        return "a condition";
    case Kind::hidden:
        return "a hidden line";
    case Kind::other:
        return "a line of Robert's";
    }
    return "a node";
}

// The rounds of a graph (strongly connected parts of more than one node, or a node leading to
// itself), each sorted, in order of their first node.
std::vector<std::vector<int>> cycles(const std::vector<std::vector<int>>& edges) {
    // Nodes are numbered in the order they are met, and `low` tracks the smallest number they lead
    // back to; a node whose two values agree closes a component. For 0→1, 1→2, 2→1 the numbers are
    // 0, 1, 2: the edge 2→1 lowers low[2] to 1, node 1 stays at 1, so 2 and 1 come off the stack
    // together as {1, 2}. Node 0 then comes off alone and is dropped.
    const int count = int(edges.size());
    std::vector<int> indexOf(std::size_t(count), -1), low(std::size_t(count), 0);
    std::vector<char> onStack(std::size_t(count), 0);
    std::vector<int> stack;
    std::vector<std::vector<int>> found;
    int counter = 0;
    for (int root = 0; root < count; ++root) {
        // A node without edges out cannot lie on a round, so it need not be a root; it still gets
        // a number when an edge leads to it.
        if (indexOf[std::size_t(root)] >= 0 || edges[std::size_t(root)].empty()) continue;
        std::vector<std::pair<int, std::size_t>> work{{root, 0}}; // Tarjan without recursion
        indexOf[std::size_t(root)] = low[std::size_t(root)] = counter++;
        stack.push_back(root);
        onStack[std::size_t(root)] = 1;
        while (!work.empty()) {
            // `v` and `i` refer into `work`, and the push below can move its storage: the edge
            // counter is advanced before the push, and neither name is used after it.
            auto& [v, i] = work.back();
            const auto& out = edges[std::size_t(v)];
            if (i < out.size()) {
                int w = out[i++];
                if (indexOf[std::size_t(w)] < 0) {
                    indexOf[std::size_t(w)] = low[std::size_t(w)] = counter++;
                    stack.push_back(w);
                    onStack[std::size_t(w)] = 1;
                    work.push_back({w, 0});
                } else if (onStack[std::size_t(w)]) {
                    // Only nodes still on the stack count: one that has left it belongs to a
                    // finished component.
                    low[std::size_t(v)] = std::min(low[std::size_t(v)], indexOf[std::size_t(w)]);
                }
                continue;
            }
            int done = v;
            work.pop_back();
            // The finished node hands its `low` to the node it was entered from, as a recursive
            // call would on return.
            if (!work.empty())
                low[std::size_t(work.back().first)] =
                    std::min(low[std::size_t(work.back().first)], low[std::size_t(done)]);
            if (low[std::size_t(done)] != indexOf[std::size_t(done)]) continue;
            std::vector<int> part;
            int w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack[std::size_t(w)] = 0;
                part.push_back(w);
            } while (w != done);
            const auto& own = edges[std::size_t(done)];
            // A component of one node is a round only when the node has an edge to itself.
            if (part.size() < 2 && std::find(own.begin(), own.end(), done) == own.end()) continue;
            std::sort(part.begin(), part.end());
            found.push_back(std::move(part));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Holds the bracket items, parsed once on construction, and the results of the walk, which the
// public checks share. Any of these checks can be left out, but the private helpers that read the
// walk's tables need `traverse` to have run first.
class Checker {
public:
    Checker(const StoryModel& model, Report& report, const CheckOptions& options)
        : m_(model), report_(report), options_(options), items_(model.nodes.size()) {
        for (std::size_t n = 0; n < m_.nodes.size(); ++n) {
            const auto& node = m_.nodes[n];
            // Only artefacts and conditions get items; other nodes keep an empty list even when
            // their text holds brackets, so `items_` can be indexed by any node.
            if (node.kind != Kind::artefact && node.kind != Kind::condition) continue;
            if (auto raw = plotwheel::BracketsLanguageParser::removeBrackets(node.text))
                items_[n] = plotwheel::statedNames(*raw);
            for (const auto& item : items_[n]) {
                // Takes in every artefact node of the map, reached or not, but no item marked "!".
                // What the story can in fact deliver is worked out later, in `holdable_`.
                if (node.kind == Kind::artefact && item.state) givenTrue_.insert(item.name);
                if (node.kind == Kind::condition) tested_.insert(item.name);
            }
        }
    }

    void ids();
    void colours();
    void brackets();
    void flow();
    void translations();

private:
    void add(int node, Severity severity, const char* code, std::string message,
             std::string language = {}) {
        Finding f;
        f.severity = severity;
        f.code = code;
        if (node >= 0) {
            f.nodeId = m_.nodes[std::size_t(node)].id;
            f.nodeText = m_.nodes[std::size_t(node)].text;
            f.line = m_.line(node);
        }
        f.message = std::move(message);
        f.language = std::move(language);
        report_.add(std::move(f));
    }
    std::string name(int node) const {
        const auto& n = m_.nodes[std::size_t(node)];
        return n.id + " " + inQuotes(textStart(n.text, 30)) + " (line " +
               std::to_string(m_.line(node)) + ")";
    }
    Kind kind(int node) const { return m_.nodes[std::size_t(node)].kind; }
    // An artefact node that names no item gives nothing and cannot be an ending; `brackets`
    // reports it as shown like an ordinary line.
    bool deliversArtefacts(int node) const {
        return kind(node) == Kind::artefact && !items_[std::size_t(node)].empty();
    }
    bool isEnding(int node) const {
        if (!deliversArtefacts(node)) return false;
        for (const auto& item : items_[std::size_t(node)])
            if (!readItemName(item.name).endingId.empty()) return true;
        return false;
    }

    // Flow: what can happen, over every state the flags can be in.
    bool canHold(int condition) const;
    bool alwaysHolds(int condition) const;
    std::vector<int> stepTargets(int from, int nesting);
    void traverse();
    std::string unreachableReason(int node);
    void idleChoices();
    std::vector<int> onward(int node);
    const std::set<int>& mustReach(int node, int steps);

    // References, not copies: the model, the report and the options must outlive the checker.
    const StoryModel& m_;
    Report& report_;
    const CheckOptions& options_;
    std::vector<std::vector<StatedName>> items_;
    std::unordered_set<std::string> givenTrue_; // by any artefact node
    std::unordered_set<std::string> tested_;    // by any condition node

    std::unordered_set<std::string> holdable_; // given by an artefact node the story delivers
    // Indexed by node and filled by the walk: shown to the player, looked at as a condition, and
    // used as the point a step starts from. A condition is evaluated but not delivered, and an
    // answer whose ID leads to another node can be delivered without being stepped from.
    std::vector<char> delivered_, evaluated_, stepped_;
    std::vector<char> beforeEnd_; // stepped from before any ending was delivered
    // What `stepTargets` gave for each stepped node in the last round of the walk; empty for the
    // others.
    std::vector<std::vector<int>> targets_;
    // The conditions being followed at this moment in `stepTargets`; empty again once the
    // outermost call returns.
    std::vector<int> onStack_;
    bool flowDone_ = false;
    // Idle choices: what every way on from a node passes through, by node and steps left.
    std::map<std::pair<int, int>, std::set<int>> must_;
    std::set<std::pair<int, int>> mustInProgress_;
};

void Checker::ids() {
    for (const auto& half : m_.halfNodes) {
        if (half.element == m_.centralElement) continue; // never shown, never looked up
        Finding f;
        f.severity = Severity::error;
        f.nodeId = half.id;
        f.nodeText = half.text;
        f.line = m_.elements[std::size_t(half.element)].line;
        if (half.id.empty()) {
            f.code = "no-id";
            f.message = "node without ID: the story cannot reach it or anything below it";
        } else {
            f.code = "no-text";
            f.message =
                half.richText
                    ? "node text is rich content (formatted in the editor), not a plain TEXT: the "
                      "story skips this node and everything below it; make it plain text"
                    : "node without TEXT: the story skips it and everything below it";
        }
        report_.add(std::move(f));
    }

    // The views point into the model's own IDs, which do not change here. `emplace` keeps the
    // first node of an ID, so a third copy is also reported against the first.
    std::unordered_map<std::string_view, int> first;
    for (int n = 0; n < int(m_.nodes.size()); ++n) {
        auto [at, fresh] = first.emplace(m_.nodes[std::size_t(n)].id, n);
        if (!fresh)
            add(n, Severity::error, "duplicate-id",
                "duplicate ID: lookups find " + name(at->second) + " and never this node");
    }

    for (int n = 0; n < int(m_.nodes.size()); ++n) {
        const auto& node = m_.nodes[std::size_t(n)];
        for (std::size_t i = 0; i < node.links.size(); ++i) {
            const std::string& destination = node.links[i];
            // `linkTargets` runs parallel to `links`, with a negative entry where no node was
            // found.
            int target = node.linkTargets[i];
            if (target < 0)
                add(n, Severity::error, "dangling-link",
                    "arrow link to " + destination + " finds no node; the link is ignored");
            else if (m_.nodes[std::size_t(target)].id != destination)
                add(n, Severity::error, "link-misdirected",
                    "arrow link to " + destination + " reaches " + name(target) +
                        ": the store finds nodes by ID containment and that one comes first");
        }
        if (node.links.size() > 1)
            add(n, Severity::warning, "several-links",
                std::to_string(node.links.size()) +
                    " arrow links leave this node: Freeplane does not keep their order when it "
                    "saves, and the first that stands alone wins, so the story may go elsewhere; "
                    "link to one condition node and choose below it");
        if (n == m_.central || n == m_.start) continue; // reached by position, not by ID
        // File order decides what a lookup by containment gives. If ID_123 comes before ID_12,
        // looking up ID_12 gives ID_123, which is an error. If ID_12 comes first the lookup is
        // right, and only a change of order would break it, which is the warning further down.
        // Nodes with equal IDs are left to the duplicate finding above.
        int found = m_.findWithId(node.id);
        if (found != n && found >= 0 && m_.nodes[std::size_t(found)].id != node.id) {
            add(n, Severity::error, "lookup-finds-other-node",
                "the game finds nodes by ID containment: a lookup of " + node.id + " gives " +
                    name(found) + " instead (after an answer, a rewind or a restart of the app)");
        } else if (found == n) {
            for (int other : m_.nodesContaining(node.id))
                if (other != n && m_.nodes[std::size_t(other)].id != node.id) {
                    add(n, Severity::warning, "id-inside-other-id",
                        "the ID is part of the ID of " + name(other) +
                            ": should that node come first in the file, lookups and links reach it "
                            "instead");
                    break;
                }
        }
    }
}

void Checker::colours() {
    for (int n = 0; n < int(m_.nodes.size()); ++n) {
        const auto& node = m_.nodes[std::size_t(n)];
        // Only nodes whose colour gave them no kind of their own are judged, and not the central
        // and start nodes, which the story reaches by position.
        if (node.kind != Kind::other || n == m_.central || n == m_.start) continue;
        if (const KindColour* near = kindColourLike(node.colour))
            add(n, Severity::error, "colour-case",
                "colour " + node.colour + " is not " + std::string(near->colour) +
                    ": colours are compared exactly, so this is a line of Robert's, not " +
                    kindWord(near->kind));
        else
            add(n, Severity::warning, "unknown-colour",
                "colour " + node.colour +
                    " has no meaning: the node stands alone and shows as a line of Robert's");
    }
}

void Checker::brackets() {
    for (int n = 0; n < int(m_.nodes.size()); ++n) {
        const auto& node = m_.nodes[std::size_t(n)];
        const auto& items = items_[std::size_t(n)];
        // Without items there is nothing more to check on an artefact node. A condition without
        // items passes through unreported, and `alwaysHolds` takes it as open.
        if (node.kind == Kind::artefact && items.empty()) {
            add(n, Severity::error, "artefact-without-items",
                "artefact node names no item in <…>: it is shown as a line of Robert's");
            continue;
        }
        std::map<std::string, bool> seen;
        for (const auto& item : items) {
            if (item.name.empty()) {
                add(n, Severity::error, "empty-item", "empty item in <…> (a stray comma or \"!\")");
                continue;
            }
            if (node.kind == Kind::condition) {
                // For <key, !key> the second `emplace` inserts nothing and finds true against
                // false, a contradiction; <key, key> finds equal states and passes.
                auto [at, fresh] = seen.emplace(item.name, item.state);
                if (!fresh && at->second != item.state)
                    add(n, Severity::error, "condition-never-holds",
                        "the condition asks for \"" + item.name +
                            "\" both held and not held: it never holds");
                // Past this line no artefact node gives the item, so it can never be held: asking
                // for it closes the condition, and asking for its absence adds nothing.
                if (givenTrue_.count(item.name)) continue;
                if (item.state)
                    add(n, Severity::error, "condition-never-holds",
                        "no artefact node gives \"" + item.name + "\": the condition never holds");
                else
                    add(n, Severity::warning, "condition-always-holds",
                        "no artefact node gives \"" + item.name + "\": \"!" + item.name +
                            "\" always holds");
                continue;
            }
            ItemName meaning = readItemName(item.name);
            if (!meaning.problem.empty()) {
                const char* code = meaning.meaning == ItemMeaning::music    ? "music-id"
                                   : meaning.meaning == ItemMeaning::ending ? "ending-id"
                                                                            : "offline-id";
                add(n, Severity::error, code, meaning.problem);
            } else if (meaning.meaning == ItemMeaning::flag && !tested_.count(item.name)) {
                // A flag that no condition tests may be a misspelt file name: a close match is an
                // error with a suggestion, no match only a warning. A flag that is tested does not
                // come here.
                if (auto file = nearestFileName(item.name))
                    add(n, Severity::error, "unknown-file",
                        inQuotes(item.name) + " is not in the files table (did you mean " + *file +
                            "?): the files collection will not show it");
                else
                    add(n, Severity::warning, "unused-item",
                        "no condition tests \"" + item.name +
                            "\" and no file has that name: the item does nothing");
            }
        }
    }
}

// Each item is judged by itself, so the answer leans towards yes: with `a` and `b` given on
// separate branches, <a, b> counts as possible even if no path holds both. An item marked "!"
// closes the condition only when the same item is also asked for as held.
bool Checker::canHold(int condition) const {
    std::map<std::string, bool> asked;
    for (const auto& item : items_[std::size_t(condition)]) {
        auto [at, fresh] = asked.emplace(item.name, item.state);
        if (!fresh && at->second != item.state) return false;
        if (item.state && !holdable_.count(item.name)) return false;
    }
    return true;
}

// True only when every item is marked "!" and none of them can ever be held; an empty list gives
// true as well.
bool Checker::alwaysHolds(int condition) const {
    for (const auto& item : items_[std::size_t(condition)])
        if (item.state || holdable_.count(item.name)) return false;
    return true;
}

// What one step from a node can deliver: the first node that stands alone, else every answer,
// adding what open conditions contribute.
std::vector<int> Checker::stepTargets(int from, int nesting) {
    // The result covers every state the flags allow, so it can mix answers with nodes that stand
    // alone behind different conditions. `traverse` must have sized `evaluated_` first.
    std::vector<int> plain, conditions;
    for (int s : m_.nodes[std::size_t(from)].successors)
        (kind(s) == Kind::condition ? conditions : plain).push_back(s);
    // Marked before the early return, so a condition counts as looked at even when a node beside
    // it wins or it cannot hold. `flow` then reports what lies below the condition and not the
    // condition itself.
    for (int c : conditions)
        evaluated_[std::size_t(c)] = 1;
    for (int p : plain)
        if (kind(p) != Kind::answer) return {p};
    std::vector<int> out = plain;
    for (int c : conditions) {
        // An ordinary step passes nesting 0, so the conditions directly below it are level 1.
        // Deeper ones are followed up to `maxConditionNesting`, the limit the engine itself keeps.
        if (nesting + 1 > plotwheel::Driver::maxConditionNesting || !canHold(c)) continue;
        // A condition already being followed would lead back into itself; it is skipped, and what
        // was gathered so far stays.
        if (std::find(onStack_.begin(), onStack_.end(), c) != onStack_.end()) continue;
        onStack_.push_back(c);
        for (int t : stepTargets(c, nesting + 1))
            if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        onStack_.pop_back();
    }
    return out;
}

// Steps from the start until nothing new is delivered, again while delivered artefacts open
// further conditions.
void Checker::traverse() {
    const std::size_t count = m_.nodes.size();
    // Each round starts afresh with the `holdable_` left by the one before, which only grows and
    // is bounded by the item names, so the loop ends. Take start → artefact <key> → condition
    // <key> → line: round one finds the condition closed but gives `key`, round two opens it and
    // delivers the line, and as nothing new is given the tables of round two stand.
    for (;;) {
        delivered_.assign(count, 0);
        evaluated_.assign(count, 0);
        stepped_.assign(count, 0);
        targets_.assign(count, {});
        // Kept apart from `holdable_` until the round is over, so all steps of a round judge
        // conditions alike.
        std::unordered_set<std::string> given;
        std::vector<int> queue{m_.start}, afterEndings;
        stepped_[std::size_t(m_.start)] = 1;
        // Empty means that the part of the walk before the endings is still running.
        beforeEnd_.clear();
        for (;;) {
            // The snapshot is taken once, when the queue first runs dry. Endings set aside are
            // already marked in `stepped_`, so they belong to it; what follows them does not,
            // unless it was also reached another way.
            if (queue.empty()) {
                // What follows an ending is still delivered, but it is no longer the story's path.
                if (beforeEnd_.empty()) beforeEnd_ = stepped_;
                if (afterEndings.empty()) break;
                queue.swap(afterEndings);
            }
            int s = queue.back();
            queue.pop_back();
            targets_[std::size_t(s)] = stepTargets(s, 0);
            for (int t : targets_[std::size_t(s)]) {
                if (delivered_[std::size_t(t)]) continue;
                delivered_[std::size_t(t)] = 1;
                if (deliversArtefacts(t))
                    for (const auto& item : items_[std::size_t(t)])
                        if (item.state) given.insert(item.name);
                // After an answer the game looks its node up by ID; anything else steps on from
                // itself.
                int next = kind(t) == Kind::answer ? m_.findWithId(m_.nodes[std::size_t(t)].id) : t;
                // A lookup that finds nothing gives a negative index, and the way stops there.
                if (next >= 0 && !stepped_[std::size_t(next)]) {
                    stepped_[std::size_t(next)] = 1;
                    (isEnding(next) && beforeEnd_.empty() ? afterEndings : queue).push_back(next);
                }
            }
        }
        std::size_t before = holdable_.size();
        holdable_.insert(given.begin(), given.end());
        if (holdable_.size() == before) break;
    }
    flowDone_ = true;
}

// Explains a node that was not reached although its parent was, or that has no parent in the
// model. The cases go from its place in the file to what the parent's step chose instead, so the
// walk must be done.
std::string Checker::unreachableReason(int node) {
    const auto& element = m_.elements[std::size_t(m_.nodes[std::size_t(node)].element)];
    int parent = m_.nodes[std::size_t(node)].parent;
    if (parent < 0) {
        // No parent in the model but a node element above it in the file: that element was left
        // out of the model for want of an ID or text.
        if (element.parent >= 0 && m_.elements[std::size_t(element.parent)].name == "node")
            return "it sits below a node without ID or TEXT (line " +
                   std::to_string(m_.elements[std::size_t(element.parent)].line) + ")";
        return "nothing leads here";
    }
    if (parent == m_.central)
        return "nothing leads here: only the central node's first child starts the story, and no "
               "arrow link "
               "reaches this one";
    if (kind(parent) == Kind::condition && !canHold(parent))
        return "it is behind the condition " + name(parent) + ", which never holds";
    std::vector<int> chosen;
    if (kind(parent) == Kind::condition) {
        // Level 1 is the nesting the parent has when a step from an ordinary node comes to it.
        chosen = stepTargets(parent, 1);
    } else if (stepped_[std::size_t(parent)]) {
        chosen = targets_[std::size_t(parent)];
    } else {
        int found = m_.findWithId(m_.nodes[std::size_t(parent)].id);
        if (kind(parent) == Kind::answer && found >= 0 && found != parent)
            return "the lookup of its answer's ID leads to " + name(found);
        return "nothing leads here";
    }
    if (chosen.size() == 1 && chosen.front() != node && kind(chosen.front()) != Kind::answer)
        return std::string("never delivered: ") + name(chosen.front()) +
               " comes first and stands alone" +
               (kind(node) == Kind::answer ? ", so answers beside it are never offered" : "");
    return "nothing leads here";
}

void Checker::flow() {
    if (m_.start < 0) return; // the layout finding says why
    traverse();
    const int count = int(m_.nodes.size());
    // Conditions are never delivered, so being evaluated counts for them; the start and central
    // nodes are there by position.
    auto reached = [&](int n) {
        return delivered_[std::size_t(n)] || evaluated_[std::size_t(n)] || n == m_.start ||
               n == m_.central;
    };

    for (int n = 0; n < count; ++n) {
        if (reached(n)) continue;
        int parent = m_.nodes[std::size_t(n)].parent;
        if (parent >= 0 && !reached(parent)) continue; // reported with the top of its branch
        const auto& element = m_.elements[std::size_t(m_.nodes[std::size_t(n)].element)];
        int below = 0;
        // `end` is one past the last element of the branch, so this visits everything inside the
        // node's element. Elements that are no node have a negative index, and nodes reached
        // another way, such as by a link, are not counted.
        for (int e = element.end - 1; e > m_.nodes[std::size_t(n)].element; --e) {
            int inner = m_.elements[std::size_t(e)].node;
            if (inner >= 0 && !reached(inner)) ++below;
        }
        std::string message = "unreachable: " + unreachableReason(n);
        if (below > 0)
            message +=
                " (and " + std::to_string(below) + " node" + (below == 1 ? "" : "s") + " below it)";
        add(n, Severity::warning, "unreachable", message);
    }

    for (int s = 0; s < count; ++s) {
        if (!stepped_[std::size_t(s)]) continue;
        const auto& targets = targets_[std::size_t(s)];
        if (isEnding(s)) {
            if (!targets.empty())
                add(s, Severity::warning, "after-ending",
                    "the story ends here, yet " + name(targets.front()) +
                        " follows and shows after the ending");
            continue;
        }
        if (!beforeEnd_[std::size_t(s)])
            continue; // after an ending: the after-ending warning covers it
        // Nothing can follow in any state of the flags; this is also the case when only conditions
        // that cannot hold follow.
        if (targets.empty()) {
            add(s, Severity::error, "dead-end",
                s == m_.start ? "nothing follows the start node: the story is empty"
                              : "nothing follows: the story stops here without an ending");
            continue;
        }
        std::vector<int> conditions;
        bool plain = false;
        for (int succ : m_.nodes[std::size_t(s)].successors)
            (kind(succ) == Kind::condition ? (void)conditions.push_back(succ)
                                           : (void)(plain = true));
        // A plain successor gives the step a target whatever the flags, so only nodes followed by
        // nothing but conditions can still run dry.
        if (plain) continue;
        bool covered = false;
        std::map<std::string, int>
            single; // item -> states seen among one-item conditions (1 true, 2 false)
        for (int c : conditions) {
            const auto& items = items_[std::size_t(c)];
            if (alwaysHolds(c) && !stepTargets(c, 1).empty()) covered = true;
            // <key> sets bit 1 and <!key> bit 2 of the same entry; 1 | 2 = 3 means that one of the
            // two holds in every state.
            if (items.size() == 1 && canHold(c)) single[items[0].name] |= items[0].state ? 1 : 2;
        }
        for (const auto& [item, states] : single)
            covered = covered || states == 3;
        if (!covered)
            add(s, Severity::warning, "possible-dead-end",
                "only condition nodes follow: when none of them holds, the story stops here");
    }

    // Forced steps that come round again: the game never stops collecting them.
    std::vector<int> next(std::size_t(count), -1);
    for (int s = 0; s < count; ++s) {
        const auto& targets = targets_[std::size_t(s)];
        if (!stepped_[std::size_t(s)] || targets.size() != 1 || kind(targets[0]) == Kind::answer)
            continue;
        // A condition among the successors could change the step, so such a node does not count as
        // forced and is left to the check of possible rounds below.
        bool gated = false;
        for (int succ : m_.nodes[std::size_t(s)].successors)
            gated = gated || kind(succ) == Kind::condition;
        if (!gated) next[std::size_t(s)] = targets[0];
    }
    std::vector<char> state(std::size_t(count), 0); // 0 new, 1 on the current path, 2 done
    for (int s = 0; s < count; ++s) {
        std::vector<int> path;
        int at = s;
        // Each node has at most one forced step, so a walk meets at most one loop, and does so by
        // coming back to a node marked 1. With the steps 0→1→2→1 the path is {0, 1, 2}, the walk
        // stops at 1, and the loop is {1, 2} without the way in.
        while (at >= 0 && state[std::size_t(at)] == 0) {
            state[std::size_t(at)] = 1;
            path.push_back(at);
            at = next[std::size_t(at)];
        }
        if (at >= 0 && state[std::size_t(at)] == 1) {
            auto from = std::find(path.begin(), path.end(), at);
            std::vector<int> cycle(from, path.end());
            int first = *std::min_element(cycle.begin(), cycle.end());
            std::string round;
            for (int c : cycle)
                round += m_.nodes[std::size_t(c)].id + " → ";
            add(first, Severity::error, "endless-loop",
                "the story goes round " + round + m_.nodes[std::size_t(cycle.front())].id +
                    " with no choice: the game keeps delivering it for ever");
        }
        // Marked done even without a loop, so that later walks stop here and no loop is reported
        // twice.
        for (int p : path)
            state[std::size_t(p)] = 2;
    }

    // Rounds without a choice that some state of the flags lets the story take: not sure to go
    // on for ever, as a condition on the way may close, but nothing the player does stops it.
    {
        // Here a step counts if a single state allows it. Answers give no edge, since the player
        // decides there, and endings have none, as the story is over.
        std::vector<std::vector<int>> forced(static_cast<std::size_t>(count));
        for (int s = 0; s < count; ++s) {
            if (!stepped_[std::size_t(s)] || isEnding(s)) continue;
            for (int t : targets_[std::size_t(s)])
                if (kind(t) != Kind::answer) forced[std::size_t(s)].push_back(t);
        }
        for (const auto& round : cycles(forced)) {
            // Forced all the way round: the endless loop above.
            if (std::all_of(round.begin(), round.end(),
                            [&](int c) { return next[std::size_t(c)] >= 0; }))
                continue;
            // An artefact on the way that a condition reads can close the round.
            bool closes = std::any_of(round.begin(), round.end(), [&](int c) {
                if (!deliversArtefacts(c)) return false;
                const auto& items = items_[std::size_t(c)];
                return std::any_of(items.begin(), items.end(), [&](const StatedName& item) {
                    return tested_.count(item.name) > 0;
                });
            });
            if (closes) continue;
            std::string ids;
            for (int c : round)
                ids += (ids.empty() ? "" : ", ") + m_.nodes[std::size_t(c)].id;
            add(round.front(), Severity::warning, "possible-endless-loop",
                "the story can go round " + ids +
                    " with no choice and nothing on the way changes what the conditions read: once "
                    "it is taken, the chat grows without end; give the player a way out");
        }
    }

    // Condition nodes leading back into themselves, whether or not they are reached.
    std::vector<std::vector<int>> conditionEdges(static_cast<std::size_t>(count));
    // Conditions are taken whether or not they can hold: this check looks at how the map is
    // joined, not at the flags.
    for (int n = 0; n < count; ++n) {
        if (kind(n) != Kind::condition) continue;
        for (int w : m_.nodes[std::size_t(n)].successors)
            if (kind(w) == Kind::condition) conditionEdges[std::size_t(n)].push_back(w);
    }
    for (const auto& component : cycles(conditionEdges)) {
        std::string ids;
        for (int c : component)
            ids += (ids.empty() ? "" : ", ") + m_.nodes[std::size_t(c)].id;
        add(component.front(), Severity::error, "condition-loop",
            "condition nodes lead back into themselves (" + ids +
                "): the engine follows them only " +
                std::to_string(plotwheel::Driver::maxConditionNesting) + " deep");
    }

    // Endings.
    std::map<std::string, int> firstMarker;
    std::set<std::string> reachedEndings;
    for (int n = 0; n < count; ++n) {
        if (!deliversArtefacts(n)) continue;
        for (const auto& item : items_[std::size_t(n)]) {
            std::string id = readItemName(item.name).endingId;
            if (id.empty()) continue;
            // `emplace` keeps the first node marking an ending, reached or not. A later marker
            // that is delivered still makes the ending reached; only when none is does the finding
            // land on the first.
            firstMarker.emplace(id, n);
            if (delivered_[std::size_t(n)]) reachedEndings.insert(id);
        }
    }
    if (reachedEndings.empty() && m_.start >= 0 && !targets_[std::size_t(m_.start)].empty()) {
        Finding f;
        f.code = "no-ending";
        f.message = "no path reaches an ending: the story can never end";
        report_.add(std::move(f));
    }
    std::string absent;
    // Endings go by the decimal text of 1 to `endingCount`; a marker with any other ID is not
    // looked for here.
    for (int e = 1; e <= endingCount; ++e) {
        std::string id = std::to_string(e);
        auto marker = firstMarker.find(id);
        if (marker == firstMarker.end())
            absent += (absent.empty() ? "" : ", ") + id;
        else if (!reachedEndings.count(id))
            add(marker->second, Severity::error, "ending-unreached",
                "no path reaches ending " + id);
    }
    if (!absent.empty()) {
        Finding f;
        f.severity = Severity::note;
        f.code = "endings-absent";
        f.message = "no node marks endings " + absent;
        report_.add(std::move(f));
    }

    idleChoices();
}

// Where the story can go after a node is delivered, keeping the condition nodes on the way so
// that answers linking to one switch meet there: the first plain node that stands alone, else
// every answer and every condition that may hold.
std::vector<int> Checker::onward(int node) {
    if (kind(node) == Kind::answer) {
        node = m_.findWithId(m_.nodes[std::size_t(node)].id); // the game steps on from its ID
        if (node < 0) return {};
    }
    std::vector<int> out;
    for (int s : m_.nodes[std::size_t(node)].successors) {
        if (kind(s) == Kind::condition) {
            if (canHold(s)) out.push_back(s);
        } else if (kind(s) != Kind::answer) {
            return {s};
        } else {
            out.push_back(s);
        }
    }
    return out;
}

// The nodes that every way on from `node` passes through within `steps` delivered nodes, before
// a record that a condition reads is written, the node itself included. A node that writes such
// a record, an ending or a dead end ends the way; condition nodes cost no step.
const std::set<int>& Checker::mustReach(int node, int steps) {
    // The result is what the sets of all successors share, plus the node itself. The references
    // returned stay valid while deeper calls add entries, as a `std::map` does not move its
    // elements.
    const auto key = std::make_pair(node, steps);
    if (auto found = must_.find(key); found != must_.end()) return found->second;
    static const std::set<int> none;
    // The same key can come up again only on a round made of conditions alone, since any other
    // node lowers `steps`.
    if (!mustInProgress_.insert(key).second) return none; // round a loop: meets nothing new
    const bool condition = kind(node) == Kind::condition;
    const int left = condition ? steps : steps - 1;
    std::set<int> common;
    bool writes = false;
    for (const auto& item : items_[std::size_t(node)])
        writes = writes || (kind(node) == Kind::artefact && tested_.count(item.name));
    if (!writes && !isEnding(node) && (condition || left > 0)) {
        bool first = true;
        for (int next : onward(node)) {
            const std::set<int>& there = mustReach(next, left);
            // The first set is copied, because intersecting with the empty starting set would
            // always give nothing.
            if (first) {
                common = there;
                first = false;
            } else {
                std::set<int> both;
                std::set_intersection(common.begin(), common.end(), there.begin(), there.end(),
                                      std::inserter(both, both.end()));
                common.swap(both);
            }
            if (common.empty()) break;
        }
    }
    // Added after the intersection, so a node that stops the way is still in its own set: answers
    // that all lead to one recording artefact meet at it.
    common.insert(node);
    mustInProgress_.erase(key);
    return must_[key] = std::move(common);
}

// Choice points whose answers all meet again soon with nothing remembered on the way: whichever
// the player picks, the story goes on the same.
void Checker::idleChoices() {
    constexpr int fewSteps = 8;
    for (int s = 0; s < int(m_.nodes.size()); ++s) {
        if (!stepped_[std::size_t(s)] || !beforeEnd_[std::size_t(s)]) continue;
        const auto& answers = targets_[std::size_t(s)];
        // A choice point has at least two targets, and every target that some state allows is an
        // answer.
        if (answers.size() < 2 || std::any_of(answers.begin(), answers.end(),
                                              [&](int a) { return kind(a) != Kind::answer; }))
            continue;
        // If answer A leads to X and then Y, and answer B straight to Y, the sets are {A, X, Y}
        // and {B, Y}, and {Y} is left in common.
        std::set<int> common;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            // The answer itself costs one step: nine leaves eight for the lines after it.
            const std::set<int>& there = mustReach(answers[i], fewSteps + 1);
            if (i == 0) {
                common = there;
                continue;
            }
            std::set<int> both;
            std::set_intersection(common.begin(), common.end(), there.begin(), there.end(),
                                  std::inserter(both, both.end()));
            common.swap(both);
        }
        // The nearest meeting place: the one the most other meeting places pass through.
        int meeting = -1;
        std::size_t best = 0;
        // With 4 and 7 in common, 7 on every way on from 4 but not the other way round, node 4
        // scores one and node 7 none, so 4 is taken. Equal scores keep the lower index.
        for (int m : common) {
            std::size_t after = 0;
            for (int other : common)
                after += other != m && mustReach(m, fewSteps + 1).count(other);
            if (meeting < 0 || after > best) {
                meeting = m;
                best = after;
            }
        }
        if (meeting < 0) continue;
        add(s, Severity::note, "idle-choice",
            "the " + std::to_string(answers.size()) + " answers all meet again at " +
                name(meeting) + " within " + std::to_string(fewSteps) +
                " lines, and none writes a record that a condition reads: the choice changes "
                "nothing");
    }
}

void Checker::translations() {
    // Needed when the flow group was skipped. Without a start node there is no walk, and every
    // node that reads from the table is then checked.
    if (!flowDone_ && m_.start >= 0) traverse();
    std::vector<int> needed;
    for (int n = 0; n < int(m_.nodes.size()); ++n)
        if (readsFromTable(m_, n) && (!flowDone_ || delivered_[std::size_t(n)]))
            needed.push_back(n);
    // Takes in all nodes, reached or not, so the line of an unreachable node is not called stale.
    std::unordered_set<std::string_view> ids;
    for (const auto& node : m_.nodes)
        ids.insert(node.id);

    for (auto language : {vesperholm::Language(vesperholm::Language::english),
                          vesperholm::Language(vesperholm::Language::russian)}) {
        const QString code = language.rawValue();
        const QString path = storyTablePath(options_.stringsDir, code);
        std::string problem;
        auto file = TsFile::read(path, &problem);
        // A file that cannot be read is reported with its own problem, one that is not there with
        // the plain message; either way the other language is still checked.
        if (!file || !file->exists) {
            Finding f;
            f.severity = Severity::error;
            f.code = "no-story-table";
            f.language = code.toStdString();
            f.message =
                file ? "no story table " + path.toStdString() + ": every line shows its node ID"
                     : problem;
            report_.add(std::move(f));
            continue;
        }
        // What the game itself would show, read by the game's own reader.
        const auto table = vesperholm::StringTable::read(path);
        for (int n : needed) {
            const auto& node = m_.nodes[std::size_t(n)];
            QString shown = table.text(QString::fromStdString(node.id));
            // Null stands for a missing line; a string that is empty but not null is not reported
            // here.
            if (shown.isNull()) {
                add(n, Severity::error, "missing-translation",
                    "no line in " + std::string(storyTable) +
                        ": the player sees the node ID instead",
                    code.toStdString());
            } else if (node.kind == Kind::answer &&
                       plotwheel::BracketsLanguageParser::holdsAuto(node.text) &&
                       !plotwheel::BracketsLanguageParser::holdsAuto(shown.toStdString())) {
                add(n, Severity::error, "auto-marker-lost",
                    "the translation drops <auto>: the game offers this auto-answer as an ordinary "
                    "answer",
                    code.toStdString());
            }
        }
        for (const auto& context : file->contexts)
            for (const auto& message : context.messages) {
                // IDs are compared whole here, not by containment as in the game's lookup.
                if (message.gone() || message.id.empty() || ids.count(message.id)) continue;
                Finding f;
                f.severity = Severity::warning;
                f.code = "stale-translation";
                f.nodeId = message.id;
                f.nodeText = message.shown();
                f.language = code.toStdString();
                f.message = "no node has this ID any more";
                report_.add(std::move(f));
            }
    }
}

} // namespace

Report checkStory(const std::string& bytes, const std::string& fileName,
                  const CheckOptions& options) {
    Report report;
    report.command = "check";
    report.file = fileName;
    {
        // This store lives only for the layout check; the model is read from the same bytes again
        // below.
        mapvault::Mapvault store(bytes);
        if (auto problem = store.checkLayout()) {
            Finding f;
            f.code = "layout";
            f.message = problem->message;
            report.add(std::move(f));
        }
    }
    auto model = StoryModel::read(bytes);
    if (!model) return report; // not well-formed: the layout finding says where
    Checker checker(*model, report, options);
    auto runs = [&](const char* group) { return !options.skip.count(group); };
    if (runs("ids")) checker.ids();
    if (runs("colours")) checker.colours();
    if (runs("brackets")) checker.brackets();
    // Goes before the translations, so that they can use its walk and need not repeat it.
    if (runs("flow")) checker.flow();
    if (runs("translations")) checker.translations();
    return report;
}

} // namespace storytool

namespace storytool {

// Gives nothing when the story has no errors, so warnings and notes do not stop the game.
// Otherwise the text holds the number of errors, the first `shown` of them and the commands to go
// on with.
std::optional<std::string> refusalToPlay(const std::string& bytes, const std::string& fileName,
                                         std::size_t shown) {
    CheckOptions options;
    // The translation checks are left out, so a missing line or table is no reason to refuse the
    // story.
    options.skip = {"translations"};
    const Report report = checkStory(bytes, fileName, options);
    const int errors = report.count(Severity::error);
    if (errors == 0) return std::nullopt;
    Report first;
    bool colourCase = false;
    // Goes through all errors even once `shown` are kept, since a colour error further on still
    // has to bring the hint below.
    for (const auto& f : report.findings) {
        if (f.severity != Severity::error) continue;
        colourCase = colourCase || f.code == "colour-case";
        // These are the first ones in the order the checks found them; `findingLines` then sorts
        // just these by line.
        if (first.findings.size() < shown) first.add(f);
    }
    // With 12 errors and `shown` at 5 this reads "does not check: 12 errors, the first 5:"; with 3
    // errors the part about the first ones is left out.
    std::string out =
        "the story file " + fileName + " does not check: " + std::to_string(errors) +
        (errors == 1 ? " error" : " errors") +
        (errors > int(shown) ? ", the first " + std::to_string(shown) : std::string()) + ":\n" +
        findingLines(first);
    if (colourCase)
        out += "Freeplane saves the colours of answers and artefacts in lower case; put them back "
               "with:\n  vesperholm-story fix " +
               fileName + "\n";
    out += "Every finding:\n  vesperholm-story check " + fileName +
           " --skip translations\nTo play it as it is all the same, start the game with "
           "--play-broken.";
    return out;
}

} // namespace storytool
