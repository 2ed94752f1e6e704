/*
 * Builds an HTML page from the result of walking through a story: key figures, endings with a bar
 * chart, dead ends, nodes that were not delivered, and findings. walkReportHtml appends the
 * sections to one string in page order and takes the table cells and the chart from small
 * functions above it. The style sheet and the chart are placed in the page itself, so it loads no
 * other files. Those functions escape the story text they take in and return ready markup, which
 * must not be escaped again. The page is returned as a string; writing it is up to the caller.
 */
#include "storytool/StoryReport.h"

#include "storytool/ItemNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace storytool {

// Replaces both kinds of quotes too, so the result also fits inside an attribute value. Apply it
// once only: a second pass would turn "&lt;" into "&amp;lt;" and show the entity to the reader.
std::string htmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Rounds to whole seconds before splitting, so 59.6 becomes "1:00" and not "0:60". Negative times
// count as 0, and hours appear only from 3600 seconds on: 3725 gives "1:02:05".
std::string clockTime(double seconds) {
    long s = std::lround(std::max(0.0, seconds));
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}

namespace {

// Goes into the page unescaped. The class names have to match those written below; the findings
// table uses the words of severityName as classes, so .error and .warning apply only where it
// returns exactly these.
const char* const style = R"(
body { font: 15px/1.45 system-ui, -apple-system, "Segoe UI", Helvetica, Arial, sans-serif;
       color: #222; margin: 2em auto; max-width: 72em; padding: 0 1.5em; }
h1 { font-size: 1.5em; margin-bottom: .2em; }
h2 { font-size: 1.2em; margin-top: 2em; border-bottom: 1px solid #ddd; padding-bottom: .2em; }
.sub { color: #666; margin-top: 0; }
.figures { display: flex; flex-wrap: wrap; gap: .8em; margin: 1.2em 0; }
.figure { border: 1px solid #ddd; border-radius: 6px; padding: .5em .9em; min-width: 9em; }
.figure b { display: block; font-size: 1.5em; }
.figure.bad { border-color: #E07000; background: #FFF3E3; }
table { border-collapse: collapse; width: 100%; margin: .6em 0; }
th, td { text-align: left; vertical-align: top; padding: .35em .6em; border-bottom: 1px solid #eee; }
th { background: #f6f6f6; font-weight: 600; }
td.num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
code { font-size: .9em; background: #f3f3f3; padding: 0 .25em; border-radius: 3px; }
.path { font-size: .85em; color: #555; word-break: break-word; }
details summary { cursor: pointer; color: #444; }
.error { color: #B00020; font-weight: 600; }
.warning { color: #A85400; font-weight: 600; }
.none { color: #777; font-style: italic; }
)";

// Gives "0.0%" when whole is 0 instead of dividing by it. The factor 100.0 makes the division one
// of doubles: 1 of 3 gives "33.3%".
std::string percentOf(int part, int whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

// Adds a plain "s" for every number but 1, so 0 gives "0 choices". Only words with a regular
// plural fit.
std::string plural(int n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Shortened before escaping; the other way round, the cut could fall inside an entity such as
// "&amp;".
std::string nodeCell(const std::string& id, const std::string& text) {
    return "<code>" + htmlEscaped(id) + "</code> " + htmlEscaped(textStart(text, 60));
}

// Time, choices and lines of a path, with the answers taken folded away.
std::string pathCell(const PathSummary& path) {
    std::string out = "<b>" + clockTime(path.storySeconds) + "</b>";
    // Offline time is kept out of the first figure and named only when there is some.
    if (path.offlineSeconds > 0) out += " (+ " + clockTime(path.offlineSeconds) + " offline)";
    out += "<br><span class=\"path\">" + plural(path.choices, "choice") + ", " +
           plural(path.lines, "line") + "</span>";
    if (!path.answers.empty()) {
        // Each answer is escaped on its own and the arrow goes between them, so two answers read
        // "a → b". The fold is a details element and needs no script.
        std::string answers;
        for (const auto& a : path.answers)
            answers += (answers.empty() ? "" : " → ") + htmlEscaped(a);
        out += "<details><summary class=\"path\">answers taken</summary><div class=\"path\">" +
               answers + "</div></details>";
    }
    return out;
}

// One bar per reached ending, the most frequent one full width so small differences show.
std::string endingBars(const WalkResult& result) {
    // Three columns: the label, the bar, and 120 units for the count and percentage, 670 in total.
    constexpr int rowHeight = 26, labelWidth = 90, barWidth = 460,
                  width = labelWidth + barWidth + 120;
    // The extra 8 leaves 4 above the first row and 4 below the last; three endings give a height
    // of 86.
    const int height = rowHeight * int(result.endings.size()) + 8;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                      "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) +
                      "\" role=\"img\" aria-label=\"playthroughs per ending\" "
                      "font-family=\"system-ui, Helvetica, Arial, sans-serif\" font-size=\"13\">";
    // Starts at 1 so that the division below never has a zero divisor.
    int most = 1;
    for (const auto& entry : result.endings)
        most = std::max(most, entry.second.count);
    int row = 0;
    for (const auto& [id, stats] : result.endings) {
        const int y = 4 + row++ * rowHeight;
        // Bar length is relative to the most frequent ending, while the percentage beside it is
        // relative to all playthroughs. With counts of 200 and 50 the bars are 460 and 115 wide.
        // One in 1000 would round to 0, so a minimum of 2 keeps the bar visible.
        const int bar = std::max(2, int(std::lround(double(stats.count) / most * barWidth)));
        svg += "<text x=\"0\" y=\"" + std::to_string(y + 16) + "\">ending " + std::to_string(id) +
               "</text>";
        // The pale track at full width is written first, because SVG paints later shapes over
        // earlier ones.
        svg += "<rect x=\"" + std::to_string(labelWidth) + "\" y=\"" + std::to_string(y + 3) +
               "\" width=\"" + std::to_string(barWidth) +
               "\" height=\"18\" fill=\"#F1EEF8\" rx=\"3\"/>";
        // The title element inside the bar serves as its tooltip and names the node of the ending.
        svg += "<rect x=\"" + std::to_string(labelWidth) + "\" y=\"" + std::to_string(y + 3) +
               "\" width=\"" + std::to_string(bar) +
               "\" height=\"18\" fill=\"#8580C0\" rx=\"3\"><title>" +
               htmlEscaped("ending " + std::to_string(id) + ": " + stats.nodeId) +
               "</title></rect>";
        svg += "<text x=\"" + std::to_string(labelWidth + barWidth + 8) + "\" y=\"" +
               std::to_string(y + 16) + "\">" + std::to_string(stats.count) + " (" +
               percentOf(stats.count, result.playthroughs) + ")</text>";
    }
    return svg + "</svg>";
}

} // namespace

// Reads result and options without changing them, so the same input gives the same page. The
// options should be those the walk was run with, since the heading quotes the seed, the language
// and the choice limit from them.
std::string walkReportHtml(const WalkResult& result, const WalkOptions& options) {
    const std::string how =
        options.everyBranch
            ? std::string("every branch") + (result.complete ? "" : ", stopped at the limit")
            : "random, seed " + std::to_string(options.seed);
    // Left unescaped here, because it is escaped at both places that use it, the page title and
    // the heading.
    const std::string title = "Walk of " + result.report.file + ": " +
                              plural(result.playthroughs, "playthrough") + " (" + how + ")";

    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>" +
                       htmlEscaped(title) + "</title>\n<style>" + style +
                       "</style>\n</head>\n<body>\n";
    html += "<h1>" + htmlEscaped(title) + "</h1>\n";
    html += "<p class=\"sub\">Language " + htmlEscaped(options.language) + ", at most " +
            std::to_string(options.maxChoices) +
            " choices a playthrough. Story time counts "
            "typing, reading windows and artefact delays; offline periods are counted apart.</p>\n";

    // Derived rather than stored: with 120 deliverable nodes and 6 in notDelivered, 114 were
    // delivered and coverage is "95.0%". The box is highlighted as soon as a single node is
    // missing.
    const int delivered = result.deliverable - int(result.notDelivered.size());
    // Value and what are inserted without escaping, so callers pass only numbers and fixed words.
    // Text from the story would have to go through htmlEscaped first.
    auto figure = [](const std::string& value, const std::string& what, bool bad = false) {
        return std::string("<div class=\"figure") + (bad ? " bad" : "") + "\"><b>" + value +
               "</b>" + what + "</div>";
    };
    html += "<div class=\"figures\">";
    html += figure(percentOf(delivered, result.deliverable),
                   "coverage: " + std::to_string(delivered) + " of " +
                       std::to_string(result.deliverable) + " nodes delivered",
                   delivered < result.deliverable);
    html += figure(std::to_string(result.endings.size()) + " of " + std::to_string(endingCount),
                   "endings reached");
    // The check is needed because the median reads an element of the list. Sorting works on a
    // copy, as result is const. With an even number of times the upper of the two middle ones is
    // taken: 10, 20, 30 and 40 give 30.
    if (!result.endingSeconds.empty()) {
        std::vector<double> times = result.endingSeconds;
        std::sort(times.begin(), times.end());
        html += figure(clockTime(times[times.size() / 2]), "median story time to an ending");
    }
    if (!result.endings.empty()) {
        // A rare ending is one few players will ever find: under one playthrough in a hundred.
        auto rarest = std::min_element(
            result.endings.begin(), result.endings.end(),
            [](const auto& a, const auto& b) { return a.second.count < b.second.count; });
        // Whole numbers keep the limit exact: 9 of 1000 is highlighted, as 900 is below 1000, but
        // 10 of 1000 is not. Only endings that were reached compete here; the others are listed
        // under the chart.
        html += figure(percentOf(rarest->second.count, result.playthroughs),
                       "the rarest ending, ending " + std::to_string(rarest->first),
                       rarest->second.count * 100 < result.playthroughs);
    }
    html += figure(std::to_string(result.deadEnds.size()), "dead ends", !result.deadEnds.empty());
    // Cut-off playthroughs and loops get a box only when there are some, unlike dead ends, whose 0
    // is shown too. Loops are given as plain information and not highlighted.
    if (result.cutOff > 0)
        html +=
            figure(std::to_string(result.cutOff), "playthroughs cut off at the choice limit", true);
    if (result.loops > 0)
        html += figure(std::to_string(result.loops), "choices leading back on the path");
    html += "</div>\n";

    html += "<h2>Endings</h2>\n";
    if (result.endings.empty()) {
        html += "<p class=\"none\">No playthrough reached an ending.</p>\n";
    } else {
        html += endingBars(result) + "\n";
        // Relies on ending numbers running from 1 to endingCount. If that were 4 and only 1 and 3
        // were reached, the text would be "2, 4".
        std::string missed;
        for (int id = 1; id <= endingCount; ++id)
            if (!result.endings.count(id))
                missed += (missed.empty() ? "" : ", ") + std::to_string(id);
        if (!missed.empty())
            html += "<p class=\"sub\">No playthrough reached ending " + missed + ".</p>\n";
        html += "<table>\n<tr><th>ending</th><th>node</th><th>reached</th><th>shortest "
                "path</th><th>longest path</th></tr>\n";
        for (const auto& [id, stats] : result.endings)
            html += "<tr><td>ending " + std::to_string(id) + "</td><td>" +
                    nodeCell(stats.nodeId, stats.nodeText) + "</td><td class=\"num\">" +
                    std::to_string(stats.count) + "<br>" +
                    percentOf(stats.count, result.playthroughs) + "</td><td>" +
                    pathCell(stats.shortest) + "</td><td>" + pathCell(stats.longest) +
                    "</td></tr>\n";
        html += "</table>\n";
    }

    html += "<h2>Dead ends</h2>\n";
    if (result.deadEnds.empty()) {
        html += "<p class=\"none\">None: every playthrough ended at an ending or the choice "
                "limit.</p>\n";
    } else {
        html += "<table>\n<tr><th>node</th><th>line</th><th>reached</th><th>a path "
                "there</th></tr>\n";
        // Each row shows one example path to the dead end, while the count covers all playthroughs
        // that stopped there.
        for (const auto& d : result.deadEnds)
            html += "<tr><td>" + nodeCell(d.nodeId, d.nodeText) + "</td><td class=\"num\">" +
                    std::to_string(d.line) + "</td><td class=\"num\">" + std::to_string(d.count) +
                    "</td><td>" + pathCell(d.example) + "</td></tr>\n";
        html += "</table>\n";
    }

    html += "<h2>Not delivered</h2>\n";
    if (result.notDelivered.empty()) {
        html += "<p class=\"none\">Every node that can be delivered was.</p>\n";
    } else {
        // The number in the summary is the same one that was subtracted for the coverage figure,
        // so the two agree.
        html +=
            "<details><summary>" + plural(int(result.notDelivered.size()), "node") +
            " no playthrough delivered</summary>\n<table>\n<tr><th>node</th><th>line</th></tr>\n";
        for (const auto& n : result.notDelivered)
            html += "<tr><td>" + nodeCell(n.id, n.text) + "</td><td class=\"num\">" +
                    std::to_string(n.line) + "</td></tr>\n";
        html += "</table>\n</details>\n";
    }

    // The sections above say so when they are empty; this one is left out altogether.
    if (!result.report.findings.empty()) {
        html += "<h2>Findings</h2>\n<table>\n<tr><th></th><th>node</th><th>line</th><th>what</th></"
                "tr>\n";
        // A finding need not concern a node: without an ID the node cell stays blank, and so does
        // the line cell when the line is 0 or less. The message is escaped here because it can
        // quote story text.
        for (const auto& f : result.report.findings)
            html += std::string("<tr><td class=\"") + severityName(f.severity) + "\">" +
                    severityName(f.severity) + "</td><td>" +
                    (f.nodeId.empty() ? std::string() : nodeCell(f.nodeId, f.nodeText)) +
                    "</td><td class=\"num\">" + (f.line > 0 ? std::to_string(f.line) : "") +
                    "</td><td>" + htmlEscaped(f.message) + "</td></tr>\n";
        html += "</table>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

} // namespace storytool
