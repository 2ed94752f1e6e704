/*
 * Turns a report's findings into text for people and into JSON. Both outputs take their order from
 * one sorted list of pointers, so they agree on it, and both shorten node text by whole
 * characters. The text can be had as bare finding lines or with a closing line of totals; the JSON
 * carries the same totals in a summary object.
 */
#include "storytool/Findings.h"

#include <QJsonArray>

#include <algorithm>

namespace storytool {

int Report::count(Severity severity) const {
    return int(std::count_if(findings.begin(), findings.end(),
                             [&](const Finding& f) { return f.severity == severity; }));
}

const char* severityName(Severity severity) {
    switch (severity) {
    case Severity::error:
        return "error";
    case Severity::warning:
        return "warning";
    case Severity::note:
        return "note";
    }
    return "error";
}

std::string textStart(const std::string& text, std::size_t length) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx carry on a UTF-8 character and are not counted.
        bool continuation = (c & 0xC0) == 0x80;
        // The cut is made where one character too many begins, so no character is split, and a
        // text of exactly `length` characters stays whole. With length 2, "äbc" gives "äb…",
        // though "äb" is three bytes.
        if (!continuation && characters++ == length) return out + "…";
        if (c == '\n' || c == '\r' || c == '\t')
            out += ' ';
        else
            out += text[i];
    }
    return out;
}

std::string inQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

namespace {
std::string plural(int n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}
} // namespace

namespace {
// The pointers lead into `report.findings`, so the report must outlive the list and gain no
// findings meanwhile.
std::vector<const Finding*> ordered(const Report& report) {
    std::vector<const Finding*> out;
    for (const auto& f : report.findings)
        out.push_back(&f);
    std::stable_sort(out.begin(), out.end(), [](const Finding* a, const Finding* b) {
        // Findings about the whole file, with neither line nor ID, come first; one with an ID but
        // no line follows them. The stable sort keeps findings on the same line in the order they
        // were added.
        bool aFile = a->line == 0 && a->nodeId.empty(), bFile = b->line == 0 && b->nodeId.empty();
        if (aFile != bFile) return aFile;
        return a->line < b->line;
    });
    return out;
}
} // namespace

std::string findingLines(const Report& report) {
    std::string out;
    for (const Finding* f : ordered(report)) {
        out += severityName(f->severity);
        // Pads to a column of eight: "error" gets three spaces, "warning" one. A severity name
        // must not be longer than that, as the unsigned count would wrap.
        out.append(8 - std::string(severityName(f->severity)).size(), ' ');
        if (!f->language.empty()) {
            out += '[';
            out += f->language;
            out += "] ";
        }
        if (!f->nodeId.empty() || !f->nodeText.empty()) {
            if (!f->nodeId.empty()) out += f->nodeId + " ";
            out += inQuotes(textStart(f->nodeText));
            if (f->line > 0) out += " line " + std::to_string(f->line);
            out += ": ";
        } else if (f->line > 0) {
            out += "line " + std::to_string(f->line) + ": ";
        }
        out += f->message + "  [" + f->code + "]\n";
    }
    return out;
}

std::string formatFindings(const Report& report) {
    return findingLines(report) + report.file + ": " +
           plural(report.count(Severity::error), "error") + ", " +
           plural(report.count(Severity::warning), "warning") + ", " +
           plural(report.count(Severity::note), "note") + "\n";
}

QJsonObject reportJson(const Report& report) {
    QJsonArray findings;
    for (const Finding* f : ordered(report)) {
        QJsonObject item{{"severity", severityName(f->severity)},
                         {"code", QString::fromStdString(f->code)},
                         {"message", QString::fromStdString(f->message)}};
        // Fields without a value are left out; only `text` may be written empty, when the ID alone
        // is known.
        if (!f->nodeId.empty()) item.insert("id", QString::fromStdString(f->nodeId));
        if (!f->nodeId.empty() || !f->nodeText.empty())
            item.insert("text", QString::fromStdString(textStart(f->nodeText, 80)));
        if (f->line > 0) item.insert("line", f->line);
        if (!f->language.empty()) item.insert("language", QString::fromStdString(f->language));
        findings.append(item);
    }
    return {{"command", QString::fromStdString(report.command)},
            {"file", QString::fromStdString(report.file)},
            {"summary", QJsonObject{{"errors", report.count(Severity::error)},
                                    {"warnings", report.count(Severity::warning)},
                                    {"notes", report.count(Severity::note)}}},
            {"findings", findings}};
}

} // namespace storytool
