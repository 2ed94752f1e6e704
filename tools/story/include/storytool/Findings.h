#pragma once

#include <QJsonObject>

#include <string>
#include <string_view>
#include <vector>

namespace storytool {

enum class Severity { error, warning, note };

// One thing the tool has to say about a story, tied to a node when there is one.
struct Finding {
    Severity severity = Severity::error;
    std::string code;     // stable, for programs and tests: "duplicate-id"
    std::string nodeId;   // empty when the finding is about the whole file
    std::string nodeText; // the node's text, whole; shortened only when shown
    int line = 0;         // 0: unknown
    std::string message;
    std::string language; // translation findings: "en", "ru"
};

struct Report {
    std::string command; // "check", "walk", "ledger", "extract"
    std::string file;
    std::vector<Finding> findings;

    void add(Finding finding) { findings.push_back(std::move(finding)); }
    int count(Severity severity) const;
    bool hasErrors() const { return count(Severity::error) > 0; }
};

const char* severityName(Severity severity);

// The start of a node text for a person: one line, at most `length` characters.
std::string textStart(const std::string& text, std::size_t length = 40);
// The text in double quotes.
std::string inQuotes(std::string_view text);

// One finding per line, file-wide ones first, then in document order.
std::string findingLines(const Report& report);
// The finding lines and a summary line.
std::string formatFindings(const Report& report);

// {"command", "file", "summary": {"errors", "warnings", "notes"}, "findings": [...]}, findings in
// the same order as formatFindings.
QJsonObject reportJson(const Report& report);

} // namespace storytool
