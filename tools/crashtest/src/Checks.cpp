/*
 * Judges a launch of the program by the chat lines it printed, the lines it stored, the storage
 * messages it showed and the files it left marked as damaged. PrintedLines turns terminal output
 * into "speaker: text" strings, which are compared as they stand with the stored entries and with
 * the lines of an uninterrupted run. StorageTexts has to be read from a string table before it can
 * find those texts in output. The two chat checks stop at the first problem and describe it in
 * words; an empty optional means they found none.
 */
#include "Checks.h"

#include <utilities/StringTable.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <map>

namespace vesperholm::crashtest {

namespace {

bool printable(const Entry& line) {
    // Only a prefix at the very start counts: a chat line that has "answer: " further on is still
    // printable.
    return line.said.rfind("answer: ", 0) != 0 && line.said.rfind("hidden: ", 0) != 0;
}

std::string inQuotes(const std::string& said) {
    return "\"" + said + "\"";
}

// A text up to its first placeholder, so that it matches whatever was put in.
QString head(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('%'));
    // "Wait %1 hours" becomes "Wait"; a text that begins with its placeholder becomes empty.
    return (at < 0 ? text : text.left(at)).trimmed();
}

// Enough of a storage text to tell it from the others, should the rest be wrapped or cut.
constexpr qsizetype textShown = 40;

} // namespace

// True when the line opens a message; a continuation is kept too but answers false. Lines must
// come in printed order, since speaker_ carries over from one call to the next.
bool PrintedLines::take(const QString& line) {
    auto add = [&](const std::string& speaker, const QString& text) {
        // Set before the text is looked at, so a message with an empty first line still owns the
        // indented lines below it.
        speaker_ = speaker;
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty()) lines_.push_back(speaker + ": " + trimmed.toStdString());
        return true;
    };
    if (line.startsWith(QLatin1String("Robert: "))) return add("Robert", line.mid(8));
    if (line.startsWith(QLatin1String("   You: "))) {
        // The player's lines end with their rewind mark, "[rN]".
        QString text = line.mid(8);
        const qsizetype mark = text.lastIndexOf(QLatin1String("   [r"));
        // "Go on   [r12]" has its mark at 5 and is cut to "Go on".
        if (mark >= 0 && text.endsWith(QLatin1Char(']'))) text.truncate(mark);
        return add("You", text);
    }
    // The dot is one UTF-16 character, so 8 leading and 2 closing characters make the 10 taken off
    // the size.
    if (line.startsWith(QStringLiteral("      · ")) && line.endsWith(QStringLiteral(" ·")))
        return add("system", line.mid(8, line.size() - 10));
    // A blank line inside a message is its indent alone.
    if (!speaker_.empty() && line.startsWith(QLatin1String("        ")) &&
        (line.size() == 8 || !line.at(8).isSpace())) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines_.push_back(speaker_ + ": " + trimmed.toStdString());
        return false;
    }
    // Other output ends the message, or indented text after it would be credited to the last
    // speaker.
    speaker_.clear();
    return false;
}

std::optional<std::string> continuityProblem(const Launch& launch) {
    // Offered answers leave the store once one is taken: only what the chat keeps counts.
    std::vector<Entry> before, after;
    for (const auto& line : launch.storedBefore)
        if (printable(line)) before.push_back(line);
    for (const auto& line : launch.storedAfter)
        if (printable(line)) after.push_back(line);
    if (launch.beganNewStory && !before.empty())
        return "began a new story over " + std::to_string(before.size()) +
               " stored lines (the first was " + inQuotes(before.front().said) + ")";
    // The earlier lines must open the later list in the same order; new ones may only follow. Key
    // and id decide, so a change of wording alone passes.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i >= after.size())
            return "line " + std::to_string(i + 1) +
                   " stored before the launch is gone: " + inQuotes(before[i].said) + " (" +
                   std::to_string(after.size()) + " lines stored after it)";
        if (before[i].key != after[i].key || before[i].id != after[i].id)
            return "line " + std::to_string(i + 1) + " stored before the launch, " +
                   before[i].shown + ", is now " + after[i].shown;
    }
    // What it showed must be stored, as often as it was shown.
    std::map<std::string, int> stored;
    for (const auto& line : after)
        ++stored[line.said];
    const auto& printed = launch.printed;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // Each showing uses up one stored copy: a line stored once but printed twice finds 1, then
        // 0, and the second is reported. Order is not compared here.
        if (stored[printed[i]]-- > 0) continue;
        // The player's own line may be missing from the store only as the last thing printed.
        const bool lastOwnLine = i + 1 == printed.size() && printed[i].rfind("You: ", 0) == 0;
        if (!lastOwnLine)
            return "showed " + inQuotes(printed[i]) + " (its chat line " + std::to_string(i + 1) +
                   "), which is not stored after it";
    }
    return std::nullopt;
}

// Printing less than the uninterrupted run is no divergence. With A, B, C there and A, C printed,
// index 1 differs and C comes later, so the words say that run "first showed" B.
std::optional<Divergence> divergence(const std::vector<std::string>& uninterrupted,
                                     const std::vector<std::string>& printed) {
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const std::string place = "as its chat line " + std::to_string(i + 1);
        if (i >= uninterrupted.size())
            return Divergence{i, "showed " + inQuotes(printed[i]) + " " + place + ", past the " +
                                     std::to_string(uninterrupted.size()) +
                                     " of the uninterrupted run"};
        if (printed[i] != uninterrupted[i]) {
            // Said later in the uninterrupted run: what came before it there was skipped.
            const bool later = std::find(uninterrupted.begin() + std::ptrdiff_t(i),
                                         uninterrupted.end(), printed[i]) != uninterrupted.end();
            return Divergence{i, "showed " + inQuotes(printed[i]) + " " + place +
                                     ", where the uninterrupted run " +
                                     (later ? "first showed " : "showed ") +
                                     inQuotes(uninterrupted[i])};
        }
    }
    return std::nullopt;
}

QStringList keptAsideFiles(const QStringList& folders) {
    QStringList found;
    for (const QString& folder : folders) {
        // Paths are taken from the parent, so each result begins with the name of its folder.
        const QDir above = QFileInfo(folder).dir();
        QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileName().contains(QLatin1String(".damaged-")))
                found << above.relativeFilePath(path);
        }
    }
    // Directory iteration promises no order; sorting keeps results comparable.
    found.sort();
    return found;
}

std::optional<StorageTexts> StorageTexts::read(const QString& table, QString& error) {
    const StringTable texts = StringTable::read(table);
    QStringList keys = texts.keys();
    keys.sort();
    StorageTexts found;
    for (const QString& key : keys) {
        if (!key.startsWith(QLatin1String("storage.")) || key == QLatin1String("storage.alert.ok"))
            continue;
        const bool refusal =
            key == QLatin1String("storage.locked") || key == QLatin1String("storage.unavailable");
        (refusal ? found.refusals : found.alerts) << head(texts.text(key));
    }
    found.newStory = texts.text(QStringLiteral("terminal.newStory")).trimmed();
    found.offline << head(texts.text(QStringLiteral("terminal.offline")))
                  << head(texts.text(QStringLiteral("terminal.offlineUntil")));
    // An empty text would match anything as a prefix, and would hide from the check below that
    // both are missing.
    found.offline.removeAll(QString());
    found.timedChoice = head(texts.text(QStringLiteral("terminal.timedChoice")));
    // timedChoice is not required, so it can be empty in a successful result.
    if (found.alerts.isEmpty() || found.refusals.isEmpty() || found.newStory.isEmpty() ||
        found.offline.isEmpty()) {
        error = table + " lacks the storage texts or the terminal's";
        return std::nullopt;
    }
    return found;
}

std::optional<QString> StorageTexts::alertIn(const QString& line) const {
    if (!line.startsWith(QLatin1String("  [!] "))) return std::nullopt;
    // The answer is the text as printed, with its values filled in, not the table's wording.
    const QString text = line.mid(6).trimmed();
    for (const QString& alert : alerts)
        if (text.startsWith(alert.left(textShown))) return text;
    return std::nullopt;
}

std::optional<QString> StorageTexts::refusalIn(const QString& text) const {
    // The first 40 characters of a refusal must stand on one line, but anything may precede them.
    for (const QString& line : text.split(QLatin1Char('\n')))
        for (const QString& refusal : refusals)
            if (line.contains(refusal.left(textShown))) return line.trimmed();
    return std::nullopt;
}

} // namespace vesperholm::crashtest
