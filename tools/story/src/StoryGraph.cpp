/*
 * Draws a story as Graphviz dot text and can run the dot program on it. StoryGraph::read() parses
 * the bytes, turns the findings of the flow check into sets of marked nodes and lists the acts;
 * dot() then hands model and marks to a DotWriter, which builds the text in one go. Nodes are
 * named "n" plus their index in the model, since IDs may be duplicated. An act is a child of the
 * central node, and its position in the list from storyActs() is the index that findAct() returns
 * and GraphOptions::act expects.
 */
#include "storytool/StoryGraph.h"

#include "storytool/ItemNames.h"
#include "storytool/StoryCheck.h"
#include "storytool/StoryModel.h"
#include "storytool/StoryReport.h"

#include <plotwheel/BracketsLanguageParser.h>

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace storytool {

namespace {

// The map's own colours (border and text) and a light tint of each for the fill.
struct KindStyle {
    const char* colour;
    const char* fill;
    const char* name;
};

// Gives the look of a kind for both its nodes and its legend cell; the return after the switch
// covers values outside the enumeration.
KindStyle styleOf(Kind kind) {
    switch (kind) {
    case Kind::robert:
        return {"#000000", "#F2F2F2", "Robert"};
    case Kind::answer:
        return {"#FF0303", "#FFE8E8", "answer"};
    case Kind::artefact:
        return {"#0000FF", "#E8E8FF", "artefact"};
    case Kind::system:
        return {"#038003", "#E4F3E4", "system line"};
    case Kind::condition:
        return {"#984807", "#F6ECE2", "condition"};
    case Kind::hidden:
        return {"#800303", "#F3E3E3", "hidden line"};
    case Kind::other:
        return {"#7F7F7F", "#FFFFFF", "unknown colour"};
    }
    return {"#000000", "#FFFFFF", "node"};
}

// The warning colour replaces only the border of a marked node; its text keeps the colour of its
// kind.
constexpr const char* warningColour = "#E07000";
constexpr const char* warningFill = "#FFD9A8";
constexpr const char* stubColour = "#8C8C8C";

// How often the walk delivered a node: share of the playthroughs up to `upTo`, its fill. Rare
// nodes are yellow so they stand out among the common blue ones; every fill stays light enough
// for the kinds' text colours.
struct Shade {
    // Inclusive upper bound, as a fraction from 0 to 1.
    double upTo;
    const char* fill;
    const char* name;
};
// Must stay in ascending order, because shadeOf() takes the first entry that fits. The 0.0 entry
// catches just the nodes that were never reached.
constexpr Shade shades[] = {
    {0.0, "#FFFFFF", "never"},     {0.01, "#FFE97A", "up to 1%"}, {0.05, "#FFF5BF", "up to 5%"},
    {0.2, "#E3EBF6", "up to 20%"}, {0.5, "#C9D8EE", "up to 50%"}, {1.0, "#AFC5E6", "more"},
};

// A share of 0.03 passes over 0.0 and 0.01 and stops at 0.05, "up to 5%".
const Shade& shadeOf(double share) {
    for (const auto& shade : shades)
        if (share <= shade.upTo) return shade;
    // Reached only by a share above 1, which gets the darkest step.
    return shades[std::size(shades) - 1];
}

std::string percent(double share) {
    // Zero is written without a decimal, which sets it apart from a rare node: 2 of 400
    // playthroughs give "0.5%", and 30 of 200 give "15%".
    if (share <= 0) return "0%";
    char text[16];
    if (share < 0.01)
        std::snprintf(text, sizeof text, "%.1f%%", 100 * share);
    else
        std::snprintf(text, sizeof text, "%.0f%%", 100 * share);
    return text;
}

// A plain dot string in double quotes: escString sequences must not sneak in.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Doubling the backslash makes dot show a sequence such as \N as typed instead of putting
        // the node's name there.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out + '"';
}

// Works byte by byte, so letters that take several bytes in UTF-8 are not folded.
std::string lowered(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Text from which no brackets can be removed simply has no items.
std::vector<plotwheel::StatedName> itemsOf(const StoryNode& node) {
    if (auto raw = plotwheel::BracketsLanguageParser::removeBrackets(node.text))
        return plotwheel::statedNames(*raw);
    return {};
}

// "ending 3" for a node that delivers an ending marker, else empty.
std::string endingOf(const StoryNode& node) {
    if (node.kind != Kind::artefact) return {};
    // The first item with an ending ID decides; later ones are not looked at.
    for (const auto& item : itemsOf(node)) {
        std::string id = readItemName(item.name).endingId;
        if (!id.empty()) return "ending " + id;
    }
    return {};
}

// A text that is nothing but one "<…>": its items say all there is.
bool bareMarker(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // Searching from position 1 finds a second '<', so "<a>" passes but "<a> <b>" does not.
    return text.size() >= 2 && text.front() == '<' && text.back() == '>' &&
           text.find('<', 1) == std::string_view::npos;
}

class DotWriter {
public:
    DotWriter(const StoryModel& model, const FlowMarks& marks, const GraphOptions& options)
        : m_(model), marks_(marks), options_(options), acts_(storyActs(model)),
          actOf_(model.nodes.size(), -1) {
        for (std::size_t a = 0; a < acts_.size(); ++a) {
            // An act's nodes are found through the element list: the elements from the act's own
            // up to its end, exclusive, form its subtree, and those that stand for a node carry
            // its index. Nodes outside these ranges keep -1.
            int first = m_.nodes[std::size_t(acts_[a].node)].element;
            for (int e = first; e < m_.elements[std::size_t(first)].end; ++e)
                if (int n = m_.elements[std::size_t(e)].node; n >= 0)
                    actOf_[std::size_t(n)] = int(a);
        }
    }

    std::string write();

private:
    bool drawn(int node) const {
        if (node == m_.central) return false; // the map's title, never delivered
        // With no act chosen everything but the central node is drawn; otherwise only nodes of
        // that act.
        return !options_.act || actOf_[std::size_t(node)] == int(*options_.act);
    }
    void node(int n);
    void stub(int n);
    std::string legend() const;
    std::string title() const;

    // These three are references, so model, marks and options must outlive the writer. storyDot()
    // uses the writer within a single expression.
    const StoryModel& m_;
    const FlowMarks& marks_;
    const GraphOptions& options_;
    std::vector<StoryAct> acts_;
    std::vector<int> actOf_; // act index of each node, -1 outside every act
    // Collects the output; node() and stub() append to it, so the order of their calls is the
    // order of the statements.
    std::string out_;
};

// Appends one node statement. The label is an HTML-like one, so text taken from the story has to
// pass through htmlEscaped(), whereas the tooltip is a plain string and goes through quoted().
void DotWriter::node(int n) {
    const StoryNode& node = m_.nodes[std::size_t(n)];
    KindStyle style = styleOf(node.kind);
    std::string ending = endingOf(node);
    bool unreachable = marks_.unreachable.count(n) > 0;
    bool deadEnd = marks_.deadEnds.count(n) > 0;
    bool mayStop = marks_.mayStop.count(n) > 0;
    bool warned = unreachable || deadEnd || mayStop;

    std::string head = htmlEscaped(node.id);
    std::string fill = warned ? warningFill : style.fill;
    // The playthrough shade replaces even the warning fill; a marked node then still shows by its
    // border, its thick pen and the words in its label. The test for more than zero playthroughs
    // also guards the division below.
    if (options_.visits && options_.playthroughs > 0) {
        auto found = options_.visits->find(node.id);
        // A node absent from the visits was never reached. Visits are looked up by ID, so nodes
        // sharing an ID show the same count.
        int seen = found == options_.visits->end() ? 0 : found->second;
        if (n == m_.start) seen = options_.playthroughs; // where every playthrough begins
        double share = double(seen) / options_.playthroughs;
        fill = shadeOf(share).fill;
        head += " · " + percent(share);
    }

    std::string label = "<FONT POINT-SIZE=\"9\" COLOR=\"#555555\">" + head + "</FONT>";
    if (n == m_.start) label += "<BR/><B>start</B>";
    if (!ending.empty()) label += "<BR/><B>" + htmlEscaped(ending) + "</B>";
    if (node.kind == Kind::condition) {
        std::string items;
        for (const auto& item : itemsOf(node))
            items += (items.empty() ? "" : " and ") + std::string(item.state ? "" : "not ") +
                     htmlEscaped(item.name);
        // A condition without readable items shows its text instead, so the reader can see what
        // failed to give any. Otherwise the items are joined, as in "if key and not lamp".
        if (items.empty())
            label += "<BR/>" + htmlEscaped(textStart(node.text, 40)) + "<BR/><B>no items</B>";
        else
            label += "<BR/><B>if " + items + "</B>";
    } else if (ending.empty() || !bareMarker(node.text)) {
        // An ending whose text is only its marker skips this, as the ending line already says it;
        // an ending with further text still shows it.
        std::string text = textStart(node.text, 40);
        label += "<BR/>" + (text.empty() ? std::string("<I>(empty)</I>") : htmlEscaped(text));
    }
    if (unreachable) label += "<BR/><B>unreachable</B>";
    if (deadEnd) label += "<BR/><B>dead end</B>";
    if (mayStop) label += "<BR/><B>may stop here</B>";

    // The order of the tests matters: an ending is always an artefact too, so it has to be tested
    // first to get its own shape.
    const char* shape = "box";
    std::string shapeStyle = "rounded,filled";
    if (node.kind == Kind::condition) {
        shape = "hexagon";
        shapeStyle = "filled";
    } else if (!ending.empty()) {
        shape = "doubleoctagon";
        shapeStyle = "filled";
    } else if (node.kind == Kind::artefact) {
        shape = "component";
        shapeStyle = "filled";
    } else if (node.kind == Kind::hidden) {
        shapeStyle = "rounded,filled,dashed";
    }
    if (n == m_.start) shapeStyle += ",bold";

    // The label sits between < and > instead of quotes, which is how dot recognises HTML-like
    // text.
    out_ += "  n" + std::to_string(n) + " [label=<" + label + ">, shape=" + shape + ", style=\"" +
            shapeStyle + "\", color=\"" + (warned ? warningColour : style.colour) +
            "\", fontcolor=\"" + style.colour + "\", fillcolor=\"" + fill + "\"" +
            (warned                      ? ", penwidth=3"
             : node.kind == Kind::answer ? ", penwidth=1.5"
                                         : "") +
            ", tooltip=" + quoted(node.id + ": " + node.text) + "];\n";
}

// A node outside the drawn act, at the end of an arrow link.
void DotWriter::stub(int n) {
    const StoryNode& node = m_.nodes[std::size_t(n)];
    // Acts count from 0 here but from 1 in the picture, so index 2 reads "act 3".
    int act = actOf_[std::size_t(n)];
    std::string where = act >= 0 ? "act " + std::to_string(act + 1) : "outside the acts";
    out_ += "  n" + std::to_string(n) + " [label=<<FONT POINT-SIZE=\"8\">" + htmlEscaped(node.id) +
            " · " + where + "</FONT><BR/>" + htmlEscaped(textStart(node.text, 24)) +
            ">, shape=box, style=\"rounded,dashed\", color=\"" + stubColour + "\", fontcolor=\"" +
            stubColour + "\", fontsize=9, tooltip=" + quoted(node.id + ": " + node.text) + "];\n";
}

std::string DotWriter::title() const {
    std::string text = options_.file.empty() ? std::string("story") : options_.file;
    if (options_.act) {
        // The chosen act must be a valid index into acts_, as findAct() returns it.
        const StoryAct& act = acts_[*options_.act];
        text += " — act " + std::to_string(*options_.act + 1) + " of " +
                std::to_string(acts_.size()) + ": " + act.id + " " + inQuotes(act.title);
    } else {
        text += " — the whole story, " + std::to_string(acts_.size()) + " acts";
    }
    if (options_.visits)
        text += " — shaded by " + std::to_string(options_.playthroughs) + " playthroughs";
    return text;
}

// The legend is the graph's own label, so it adds no node or edge to the picture.
std::string DotWriter::legend() const {
    std::string cells;
    // Kind::other is left out, so grey nodes of unknown colour have no legend entry.
    for (Kind kind : {Kind::robert, Kind::answer, Kind::artefact, Kind::system, Kind::condition,
                      Kind::hidden}) {
        KindStyle style = styleOf(kind);
        cells += std::string("<TD BGCOLOR=\"") + style.fill + "\" COLOR=\"" + style.colour +
                 "\"><FONT COLOR=\"" + style.colour + "\">" + style.name + "</FONT></TD>";
    }
    cells += std::string("<TD BGCOLOR=\"") + warningFill + "\" COLOR=\"" + warningColour +
             "\">unreachable / dead end</TD>";
    // Each row holds a table of its own, so the cell widths of one row do not stretch those of the
    // others.
    auto row = [](const std::string& head, const std::string& cells) {
        return "<TR><TD ALIGN=\"LEFT\"><TABLE BORDER=\"0\" CELLBORDER=\"1\" CELLSPACING=\"3\" "
               "CELLPADDING=\"4\"><TR><TD BORDER=\"0\" WIDTH=\"80\" ALIGN=\"LEFT\">" +
               head + "</TD>" + cells + "</TR></TABLE></TD></TR>";
    };
    std::string rows = "<TR><TD ALIGN=\"LEFT\"><FONT POINT-SIZE=\"18\"><B>" + htmlEscaped(title()) +
                       "</B></FONT></TD></TR>";
    rows += row("kinds", cells);
    rows += row("arrows", "<TD BORDER=\"0\" ALIGN=\"LEFT\"><FONT COLOR=\"#FF0303\"><B>red, "
                          "numbered</B></FONT>: the player's choices · solid: what follows · "
                          "dashed: arrow links · double octagon: an ending · hexagon: a condition "
                          "and its items</TD>");
    if (options_.visits) {
        std::string scale;
        for (const auto& shade : shades)
            scale += std::string("<TD BGCOLOR=\"") + shade.fill + "\">" + shade.name + "</TD>";
        rows += row("reached in", scale + "<TD BORDER=\"0\">of " +
                                      std::to_string(options_.playthroughs) + " playthroughs</TD>");
    }
    // The outer < and > belong to dot's syntax, so write() puts this after label= without quotes.
    return "<<TABLE BORDER=\"0\" CELLBORDER=\"0\" CELLSPACING=\"2\">" + rows + "</TABLE>>";
}

// Writes the graph in a fixed order: settings, act boxes, nodes outside boxes, stubs, then edges.
// That way each node is declared with its looks before an edge mentions it.
std::string DotWriter::write() {
    out_ = "digraph story {\n";
    // ordering=out keeps a node's outgoing edges left to right in the order they are written, so
    // numbered choices appear in sequence.
    out_ += "  graph [charset=\"UTF-8\", rankdir=TB, ordering=out, nodesep=0.2, ranksep=0.3, "
            "fontname=\"Helvetica\", labelloc=t, labeljust=l, label=" +
            legend() + "];\n";
    out_ += "  node [fontname=\"Helvetica\", fontsize=10, margin=\"0.12,0.04\"];\n";
    out_ += "  edge [fontname=\"Helvetica\", fontsize=9, arrowsize=0.7];\n";

    const int count = int(m_.nodes.size());
    // Whole story: one box per act; an act alone needs none.
    std::vector<std::vector<int>> byAct(acts_.size());
    // Nodes drawn without a box: those outside the acts in the whole story, or all drawn nodes
    // when a single act is chosen.
    std::vector<int> loose;
    for (int n = 0; n < count; ++n) {
        if (!drawn(n)) continue;
        int act = actOf_[std::size_t(n)];
        (act >= 0 && !options_.act ? byAct[std::size_t(act)] : loose).push_back(n);
    }
    for (std::size_t a = 0; a < acts_.size(); ++a) {
        if (byAct[a].empty()) continue;
        // Dot draws a box around a subgraph only if its name starts with "cluster".
        out_ += "  subgraph cluster_act" + std::to_string(a + 1) + " {\n";
        out_ += "  label=" +
                quoted("act " + std::to_string(a + 1) + ": " + acts_[a].id + "  " +
                       textStart(m_.nodes[std::size_t(acts_[a].node)].text, 30)) +
                "; fontsize=13; fontcolor=\"#666666\"; color=\"#CCCCCC\"; style=rounded;\n";
        for (int n : byAct[a])
            node(n);
        out_ += "  }\n";
    }
    for (int n : loose)
        node(n);

    // A set, because several links may lead to or from the same outside node, which needs a single
    // stub.
    std::set<int> stubs;
    std::string edges;
    for (int n = 0; n < count; ++n) {
        const StoryNode& from = m_.nodes[std::size_t(n)];
        bool inside = drawn(n);
        if (inside) {
            // Counts answers only, so other children do not use up a number. A timed answer does:
            // if the second of three has <auto>, the labels are 1, "time out" and 3.
            int choice = 0;
            for (int c : from.children) {
                const StoryNode& child = m_.nodes[std::size_t(c)];
                std::string edge = "  n" + std::to_string(n) + " -> n" + std::to_string(c);
                if (child.kind == Kind::answer) {
                    ++choice;
                    std::string tag = child.text.find("<auto>") != std::string::npos
                                          ? "time out"
                                          : std::to_string(choice);
                    edge += " [color=\"#FF0303\", fontcolor=\"#FF0303\", penwidth=2, fontsize=11, "
                            "label=" +
                            quoted(" " + tag + " ") + "]";
                }
                edges += edge + ";\n";
            }
        }
        // Links are visited for nodes that are not drawn as well, since one of them may point into
        // the drawn part. links and linkTargets run in parallel, and a negative target means that
        // the ID was not found.
        for (std::size_t i = 0; i < from.links.size(); ++i) {
            int target = from.linkTargets[i];
            bool toInside = target >= 0 && drawn(target);
            if (!inside && !toInside) continue;
            std::string to;
            // Node and link index make the name unique: the second link of node 7 gives
            // "missing7_1".
            if (target < 0) {
                // Nothing has that ID: a stub of its own, in the warning colour.
                to = "missing" + std::to_string(n) + "_" + std::to_string(i);
                out_ += "  " + to + " [label=<<B>no node</B><BR/>" + htmlEscaped(from.links[i]) +
                        ">, shape=box, style=\"dashed,filled\", fillcolor=\"" + warningFill +
                        "\", color=\"" + warningColour + "\", fontsize=9];\n";
            } else {
                to = "n" + std::to_string(target);
                if (!toInside) stubs.insert(target);
            }
            // The source lies outside but its target is drawn, so the source becomes the stub.
            if (!inside) stubs.insert(n);
            edges += "  n" + std::to_string(n) + " -> " + to +
                     " [style=dashed, color=\"#555555\", arrowhead=vee];\n";
        }
    }
    for (int s : stubs)
        stub(s);
    out_ += edges;
    out_ += "}\n";
    // out_ is a member, so without the explicit move the whole text would be copied.
    return std::move(out_);
}

} // namespace

// The order of the central node's children sets the act numbers. A model without a central node
// has no acts.
std::vector<StoryAct> storyActs(const StoryModel& model) {
    std::vector<StoryAct> acts;
    if (model.central < 0) return acts;
    for (int n : model.nodes[std::size_t(model.central)].children) {
        const StoryNode& node = model.nodes[std::size_t(n)];
        acts.push_back({n, node.id, textStart(node.text, 40)});
    }
    return acts;
}

// Tries three readings in turn: a number from 1, an exact ID, then the start of a title regardless
// of case. Returns a zero-based index, so "3" gives 2.
std::optional<std::size_t> findAct(const std::vector<StoryAct>& acts, const std::string& which) {
    if (!which.empty() &&
        std::all_of(which.begin(), which.end(), [](char c) { return std::isdigit(c) != 0; })) {
        // More than six digits become 0, which the range test rejects, so stoul() cannot overflow.
        // An all-digit argument is never tried as an ID or title.
        std::size_t number = which.size() > 6 ? 0 : std::stoul(which);
        if (number >= 1 && number <= acts.size()) return number - 1;
        return std::nullopt;
    }
    for (std::size_t a = 0; a < acts.size(); ++a)
        if (acts[a].id == which) return a;
    std::optional<std::size_t> found;
    const std::string wanted = lowered(which);
    // An empty wanted would be the start of every title, so it is kept from matching here.
    for (std::size_t a = 0; a < acts.size() && !wanted.empty(); ++a)
        if (lowered(acts[a].title).starts_with(wanted)) {
            if (found) return std::nullopt; // several fit: the author must say which
            found = a;
        }
    return found;
}

std::string listActs(const std::vector<StoryAct>& acts) {
    std::string out;
    for (std::size_t a = 0; a < acts.size(); ++a) {
        std::string number = std::to_string(a + 1);
        // Pads the number to four places, two spaces before "12"; the comparison keeps the
        // unsigned subtraction from wrapping for longer numbers.
        out += std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') + number + "  " +
               acts[a].id + "  " + acts[a].title + "\n";
    }
    return out;
}

// Turns the findings of a check into sets of node indices. The check must come from the same story
// as the model, because findings are matched by ID and line.
FlowMarks flowMarks(const StoryModel& model, const Report& check) {
    std::unordered_map<std::string, std::vector<int>> byId;
    for (int n = 0; n < int(model.nodes.size()); ++n)
        byId[model.nodes[std::size_t(n)].id].push_back(n);
    // Findings name a node by ID and line: IDs alone may be duplicated.
    auto nodeOf = [&](const Finding& f) {
        auto found = byId.find(f.nodeId);
        if (found == byId.end()) return -1;
        for (int n : found->second)
            if (model.line(n) == f.line) return n;
        // No line agrees, so settle for the first node with that ID.
        return found->second.front();
    };

    FlowMarks marks;
    std::vector<int> tops;
    for (const auto& f : check.findings) {
        int n = nodeOf(f);
        // Findings whose ID belongs to no node are passed over.
        if (n < 0) continue;
        if (f.code == "unreachable") tops.push_back(n);
        if (f.code == "dead-end") marks.deadEnds.insert(n);
        if (f.code == "possible-dead-end") marks.mayStop.insert(n);
    }
    // The check names the top of an unreachable branch only; what lies below is unreachable too,
    // unless an arrow link from elsewhere leads in.
    std::vector<char> linked(model.nodes.size(), 0);
    for (const auto& node : model.nodes)
        for (int target : node.linkTargets)
            if (target >= 0) linked[std::size_t(target)] = 1;
    std::vector<int> stack = tops;
    while (!stack.empty()) {
        int n = stack.back();
        stack.pop_back();
        // A node already marked is not expanded again, so overlapping branches cost nothing extra
        // and the walk ends.
        if (!marks.unreachable.insert(n).second) continue;
        // A linked child stops the walk, and the nodes below it stay unmarked unless another path
        // gets to them.
        for (int c : model.nodes[std::size_t(n)].children)
            if (!linked[std::size_t(c)]) stack.push_back(c);
    }
    return marks;
}

std::string storyDot(const StoryModel& model, const FlowMarks& marks, const GraphOptions& options) {
    return DotWriter(model, marks, options).write();
}

// Gives nothing if the bytes cannot be read as a model or the model has no central node, since
// acts are found through that node.
std::optional<StoryGraph> StoryGraph::read(const std::string& bytes, const std::string& file) {
    auto model = StoryModel::read(bytes);
    if (!model || model->central < 0) return std::nullopt;
    StoryGraph graph;
    CheckOptions flowOnly;
    // These groups are switched off because flowMarks() uses only the findings about unreachable
    // nodes and dead ends.
    flowOnly.skip = {"ids", "colours", "brackets", "translations"};
    graph.marks_ = flowMarks(*model, checkStory(bytes, file, flowOnly));
    graph.acts_ = storyActs(*model);
    // The move comes last because marks and acts are worked out from *model. The shared pointer to
    // const lets copies of the graph use one model.
    graph.model_ = std::make_shared<const StoryModel>(std::move(*model));
    return graph;
}

// Needs the model that read() stores, and can be called repeatedly with different options, as
// nothing in the graph changes.
std::string StoryGraph::dot(const GraphOptions& options) const {
    return storyDot(*model_, marks_, options);
}

bool dotInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("dot")).isEmpty();
}

// Pipes the text through dot and collects what it prints. The caller has to look at started first:
// it is set only once the program runs, and the exit code means something only after that.
DotOutput runDot(const std::string& dot, const std::string& format) {
    DotOutput result;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (program.isEmpty()) return result;
    QProcess process;
    // The format is joined to the option, so "svg" becomes "-Tsvg". Arguments go as a list, with
    // no shell in between.
    process.start(program, {QStringLiteral("-T") + QString::fromStdString(format)});
    if (!process.waitForStarted()) return result;
    result.started = true;
    process.write(dot.data(), qint64(dot.size()));
    // Dot reads its input to the end, so without closing the channel it would wait for more and
    // never finish.
    process.closeWriteChannel();
    // A story of a thousand nodes takes dot seconds, not minutes.
    if (!process.waitForFinished(300000)) {
        process.kill();
        // Waits for the killed process to go before the QProcess object is destroyed.
        process.waitForFinished();
        result.errors = "dot did not finish within five minutes";
        return result;
    }
    // A crash has no meaningful exit code and is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Taken over byte for byte, so binary formats such as PNG survive in the string.
    result.output = process.readAllStandardOutput().toStdString();
    result.errors = process.readAllStandardError().toStdString();
    return result;
}

} // namespace storytool
