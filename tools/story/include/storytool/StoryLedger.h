#pragma once

#include "storytool/Findings.h"

#include <QJsonObject>

#include <map>
#include <string>
#include <vector>

namespace storytool {

struct TableOptions {
    std::string stringsDir;
    std::vector<std::string> languages = {"en", "ru"};
    bool dryRun = false; // extract: say what would change, write nothing
    // The language the node texts are written in, unless a table names its own
    // (`sourcelanguage`): extract brings its lines to the node texts themselves.
    std::string sourceLanguage = "en";
};

struct LanguageCounts {
    std::string language;
    std::string path;
    int lines = 0;                     // story lines that need a translation
    std::map<std::string, int> counts; // by finding code, and "current" for lines in order
    bool written = false;              // extract: the file was written
};

struct TableResult {
    Report report;
    std::vector<LanguageCounts> languages;
    QJsonObject toJson() const;
    std::string summary() const;
};

// Per language: lines missing, lines no node needs any more, and lines whose node text changed
// since they were translated.
TableResult ledger(const std::string& bytes, const std::string& fileName,
                   const TableOptions& options);

// Brings the story tables up to date with the story: new lines as untranslated placeholders,
// changed sources flagged for review (in the source language the line itself becomes the node's
// new text), lines of vanished nodes kept but retired.
TableResult extract(const std::string& bytes, const std::string& fileName,
                    const TableOptions& options);

} // namespace storytool
