/*
 * Compares a story's nodes with the translation table of each requested language. ledger reports
 * the state of every line and leaves the tables alone; extract brings the tables up to date and
 * writes them back. Both parse the story once, then for each language open the table, look up the
 * story's lines by node ID, and end with the reverse pass over table entries whose node is gone. A
 * story that does not parse ends the run with one finding, while an unreadable table only skips
 * its language. Findings go to one shared report, counts are kept per language.
 */
#include "storytool/StoryLedger.h"

#include "storytool/StoryModel.h"
#include "storytool/StoryTables.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <unordered_set>

namespace storytool {

namespace {

struct Story {
    std::optional<StoryModel> model;
    std::vector<int> lines; // nodes read through the story table, in document order
    // Views into the ID strings held by model, so they last only as long as model's nodes stay
    // unchanged. A copied Story would still point into the original one.
    std::unordered_set<std::string_view> ids;
};

Story readStory(const std::string& bytes, Report& report) {
    Story story;
    story.model = StoryModel::read(bytes);
    // The caller gets a Story with an empty model; ledger and extract test for that and return
    // just this finding.
    if (!story.model) {
        Finding f;
        f.code = "layout";
        f.message = "the story file is not well-formed XML (run check for where)";
        report.add(std::move(f));
        return story;
    }
    for (int n = 0; n < int(story.model->nodes.size()); ++n) {
        // Every node's ID goes in, also that of a node that does not read from the table. An entry
        // for a condition node, for example, is therefore neither stale in ledger nor retired in
        // extract.
        story.ids.insert(story.model->nodes[std::size_t(n)].id);
        if (readsFromTable(*story.model, n)) story.lines.push_back(n);
    }
    return story;
}

// Ties a finding to a node; node must be a valid index into model.nodes. In extract the code
// doubles as the key the finding is counted under.
Finding about(const StoryModel& model, int node, Severity severity, const char* code,
              std::string message, const std::string& language) {
    Finding f;
    f.severity = severity;
    f.code = code;
    f.nodeId = model.nodes[std::size_t(node)].id;
    f.nodeText = model.nodes[std::size_t(node)].text;
    f.line = model.line(node);
    f.message = std::move(message);
    f.language = language;
    return f;
}

// The counterpart of about for a table entry that has no node: there is no story line number to
// give, and the text comes from the table instead.
Finding aboutEntry(const TsMessage& message, Severity severity, const char* code, std::string text,
                   const std::string& language) {
    Finding f;
    f.severity = severity;
    f.code = code;
    f.nodeId = message.id;
    f.nodeText = message.shown();
    f.message = std::move(text);
    f.language = language;
    return f;
}

// Fills in the language and path before reading, because extract later writes to counts.path. On
// failure the callers drop counts, so that language is absent from the result and shows up only as
// a finding.
std::optional<TsFile> openTable(const TableOptions& options, const std::string& language,
                                Report& report, LanguageCounts& counts) {
    QString path = storyTablePath(options.stringsDir, QString::fromStdString(language));
    counts.language = language;
    counts.path = path.toStdString();
    std::string problem;
    auto file = TsFile::read(path, &problem);
    if (!file) {
        Finding f;
        f.code = "unreadable-table";
        f.language = language;
        f.message = problem;
        report.add(std::move(f));
    }
    return file;
}

std::string quotedStart(const std::string& text) {
    return inQuotes(textStart(text, 40));
}

} // namespace

// Each line node ends in exactly one of missing, changed, untranslated or current, so these four
// counts add up to lines. Stale entries are counted on top, since they have no node.
TableResult ledger(const std::string& bytes, const std::string& fileName,
                   const TableOptions& options) {
    TableResult result;
    result.report.command = "ledger";
    result.report.file = fileName;
    Story story = readStory(bytes, result.report);
    if (!story.model) return result;
    const StoryModel& model = *story.model;

    for (const auto& language : options.languages) {
        LanguageCounts counts;
        auto file = openTable(options, language, result.report, counts);
        if (!file) continue;
        counts.lines = int(story.lines.size());
        auto keys = file->keys(false);
        for (int n : story.lines) {
            const auto& node = model.nodes[std::size_t(n)];
            auto found = keys.find(node.id);
            // An entry that would show nothing counts as missing, the same as no entry at all.
            if (found == keys.end() || file->at(found->second).shown().empty()) {
                ++counts.counts["missing"];
                result.report.add(about(model, n, Severity::error, "missing",
                                        "no line: the player sees the node ID instead", language));
                continue;
            }
            const TsMessage& entry = file->at(found->second);
            // The text the translation was made for, as a hash: the recorded one if there is one,
            // else that of the source stored in the entry.
            std::string reference = entry.sourceHash().value_or(shortHash(entry.source));
            // A finished entry that already holds the current text is up to date even if its
            // recorded hash is old. Example: the node went from A to B, extract stored B, the
            // translator finished it, and the hash is still that of A; this counts as current.
            bool reviewed = entry.finished() && entry.source == node.text;
            if ((reference != shortHash(node.text) && !reviewed) ||
                (entry.translationType == "unfinished" && entry.oldSource)) {
                ++counts.counts["changed"];
                // oldSource is the earlier text if extract has kept one. If a node went A, B and
                // back to A with extract run each time, the hash matches again but the entry is
                // still unfinished with oldSource A, so it is changed; was then equals the node
                // text and no "from" is added.
                std::string was = entry.oldSource.value_or(entry.source);
                result.report.add(about(
                    model, n, Severity::warning, "changed",
                    "the node text changed since this line was translated" +
                        (was != node.text ? " (from " + quotedStart(was) + ")" : std::string()),
                    language));
            } else if (!entry.finished()) {
                // The hash agrees with the node text here, so only the translator's work is
                // outstanding.
                ++counts.counts["untranslated"];
                result.report.add(
                    about(model, n, Severity::warning, "untranslated",
                          "not translated yet: the player reads " + quotedStart(entry.shown()),
                          language));
            } else {
                ++counts.counts["current"];
            }
        }
        // The reverse direction: entries that no node asks for. Entries already gone or without an
        // ID are passed over, as they cannot be matched to a node.
        for (const auto& context : file->contexts)
            for (const auto& message : context.messages) {
                if (message.gone() || message.id.empty() || story.ids.count(message.id)) continue;
                ++counts.counts["stale"];
                result.report.add(aboutEntry(message, Severity::warning, "stale",
                                             "no node has this ID any more", language));
            }
        result.languages.push_back(std::move(counts));
    }
    return result;
}

// One entry can pass through several steps, so the counts need not add up to lines. A gone entry
// without a hash whose node returns with new text is noted as restored, hashed and source-updated
// in a single run.
TableResult extract(const std::string& bytes, const std::string& fileName,
                    const TableOptions& options) {
    TableResult result;
    result.report.command = "extract";
    result.report.file = fileName;
    Story story = readStory(bytes, result.report);
    if (!story.model) return result;
    const StoryModel& model = *story.model;

    for (const auto& language : options.languages) {
        LanguageCounts counts;
        auto file = openTable(options, language, result.report, counts);
        if (!file) continue;
        counts.lines = int(story.lines.size());
        auto note = [&](Finding finding) {
            // Counted first, because the next statement moves finding away.
            ++counts.counts[finding.code];
            result.report.add(std::move(finding));
        };
        if (!file->exists) file->language = language;
        // The source language named in the table wins; the option only fills in when the table
        // names none.
        const bool sourceLanguage =
            language ==
            (file->sourceLanguage.empty() ? options.sourceLanguage : file->sourceLanguage);
        std::size_t context = file->contextIndex(storyTable);
        // Built once before the loop. New entries are only appended meanwhile, which leaves the
        // earlier ones where they are.
        auto keys = file->keys(true);
        for (int n : story.lines) {
            const auto& node = model.nodes[std::size_t(n)];
            const std::string hashNow = shortHash(node.text);
            auto found = keys.find(node.id);
            if (found == keys.end()) {
                // The placeholder holds today's text and its hash, so a later edit of the node is
                // noticed, and it stays unfinished until someone translates it.
                TsMessage added;
                added.id = node.id;
                added.source = node.text;
                added.translationType = "unfinished";
                added.setSourceHash(hashNow);
                file->contexts[context].messages.push_back(std::move(added));
                note(about(model, n, Severity::note, "added",
                           "added as an untranslated placeholder", language));
                continue;
            }
            TsMessage& entry = file->at(found->second);
            // Comes before the source comparison, so that the steps below treat the entry like any
            // other unfinished one.
            if (entry.gone()) {
                entry.translationType = "unfinished";
                note(about(model, n, Severity::note, "restored",
                           "the node is back: its old line is restored for review", language));
            }
            // Must happen before entry.source is overwritten below. With source "Hi", no hash and
            // a node now reading "Hello", the hash of "Hi" is kept, and ledger can still tell that
            // the text changed.
            if (!entry.sourceHash()) {
                // The translation was written against the source the file holds.
                entry.setSourceHash(shortHash(entry.source));
                note(about(model, n, Severity::note, "hashed", "source hash recorded", language));
            }
            if (entry.source != node.text && sourceLanguage) {
                // The node text is the line in this language: the old words would stay on screen.
                entry.source = node.text;
                entry.translation = node.text;
                entry.translationType.clear();
                entry.oldSource.reset();
                entry.setSourceHash(hashNow);
                note(about(model, n, Severity::note, "refreshed",
                           "the node text changed: the line now reads as the node does", language));
            } else if (entry.source != node.text) {
                // Only the first old text is kept: if the node goes from A to B to C before a
                // review, oldSource stays A, the text the translation belongs to. The recorded
                // hash is left alone for the same reason, so ledger keeps reporting the line as
                // changed.
                if (!entry.oldSource) entry.oldSource = entry.source;
                entry.source = node.text;
                if (entry.translationType.empty()) entry.translationType = "unfinished";
                note(about(model, n, Severity::note, "source-updated",
                           "source updated; the translation is kept and marked for review",
                           language));
            } else if (entry.finished() && entry.sourceHash() != hashNow) {
                // Finished again after its source changed: the translator has caught up.
                entry.setSourceHash(hashNow);
                // Reached only when the stored source already equals the node text. ledger counts
                // such an entry as current through its reviewed test; from here on the hash agrees
                // as well.
                entry.oldSource.reset();
                note(about(model, n, Severity::note, "reviewed",
                           "reviewed translation: source hash brought up to date", language));
            }
        }
        for (auto& c : file->contexts)
            for (auto& message : c.messages) {
                if (message.gone() || message.id.empty() || story.ids.count(message.id)) continue;
                // Marked rather than erased, so that a node that comes back finds its translation
                // again in the loop above. Placeholders added in this run are not touched, since
                // their IDs are in story.ids.
                message.translationType = "vanished";
                note(aboutEntry(message, Severity::note, "retired",
                                "no node has this ID any more: kept as vanished, no longer shown",
                                language));
            }
        // Every edit of an existing table goes through note, so a positive count means there is
        // something to write. A new edit that skips note would be lost. A table that does not
        // exist yet is written even without lines.
        bool changed = !file->exists || std::any_of(counts.counts.begin(), counts.counts.end(),
                                                    [](const auto& c) { return c.second > 0; });
        if (changed && !options.dryRun) {
            std::string problem;
            // A new table may belong in a folder that does not exist yet, and it has to be there
            // before the write.
            QDir().mkpath(QFileInfo(QString::fromStdString(counts.path)).path());
            if (file->write(QString::fromStdString(counts.path), &problem)) {
                counts.written = true;
            } else {
                // Added directly and not through note, so it does not appear in the counts. The
                // language still joins the result, with written not set, and the next one follows.
                Finding f;
                f.code = "unwritable-table";
                f.language = language;
                f.message = problem;
                result.report.add(std::move(f));
            }
        }
        result.languages.push_back(std::move(counts));
    }
    return result;
}

// Covers the languages only, not the findings. A code that never occurred is absent from counts
// rather than 0.
QJsonObject TableResult::toJson() const {
    QJsonArray out;
    for (const auto& l : languages) {
        QJsonObject counts;
        for (const auto& [code, n] : l.counts)
            counts.insert(QString::fromStdString(code), n);
        out.append(QJsonObject{{"language", QString::fromStdString(l.language)},
                               {"path", QString::fromStdString(l.path)},
                               {"lines", l.lines},
                               {"counts", counts},
                               {"written", l.written}});
    }
    return {{"languages", out}};
}

// Gives one line per language, for example "de (i18n/de.ts): 12 lines, 3 added; written". The last
// part appears for extract only.
std::string TableResult::summary() const {
    std::string out;
    for (const auto& l : languages) {
        out += l.language + " (" + l.path + "): " + std::to_string(l.lines) + " lines";
        for (const auto& [code, n] : l.counts)
            out += ", " + std::to_string(n) + " " + code;
        if (report.command == "extract") out += l.written ? "; written" : "; unchanged";
        out += "\n";
    }
    return out;
}

} // namespace storytool
