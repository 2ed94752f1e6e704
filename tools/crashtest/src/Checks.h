#pragma once

// What the crash test checks at every launch beside the final comparison: that a launch goes on
// from where the one before stopped, which chat lines a launch printed, the files the game keeps
// aside, and the storage messages it must not show.

#include "StoredChat.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace vesperholm::crashtest {

// The chat lines in a launch's output as the store's `said` reads them ("Robert: text",
// "You: text", "system: text"), one per line of text: a line of several continues on lines
// indented by eight spaces.
class PrintedLines {
public:
    // Takes one line of output; true when it was a chat line (its first line of text).
    bool take(const QString& line);
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::string speaker_; // of the chat line a continuation belongs to
};

struct Launch {
    std::vector<Entry> storedBefore; // seen lines stored when the launch began
    std::vector<std::string> printed;
    std::vector<Entry> storedAfter; // seen lines stored when it had ended
    bool beganNewStory = false;     // it printed "a new story begins"
};

// Where a launch did not go on from the one before: a line stored before that is gone or
// changed, a line it showed that is not stored, a new story over stored lines. Nothing when it
// went on. A player's line shown last is no drop: a stop before it is stored asks again.
std::optional<std::string> continuityProblem(const Launch& launch);

// Where a launch's chat went another way than the uninterrupted run's: the chat line it printed
// in the place of another (a line it moved on past, one out of order) or beyond the end. Nothing
// when what it printed (history and new lines) is a beginning of the uninterrupted run's chat.
struct Divergence {
    std::size_t line; // the index of the chat line that differs
    std::string what;
};
std::optional<Divergence> divergence(const std::vector<std::string>& uninterrupted,
                                     const std::vector<std::string>& printed);

// Files the game has kept aside (`<name>.damaged-<date>`) anywhere under the folders, as paths
// relative to the folder above each.
QStringList keptAsideFiles(const QStringList& folders);

// The storage texts of a string table (`storage.*`), each up to its first placeholder: what an
// alert or a refusal to start says when the records cannot be written or read.
struct StorageTexts {
    QStringList alerts;   // said in the chat as alerts
    QStringList refusals; // said when the program will not start on its records
    QString newStory;     // "— a new story begins —"
    QStringList offline;  // the status while Robert is offline, up to the time
    QString timedChoice;  // under answers that answer themselves, up to the seconds

    static std::optional<StorageTexts> read(const QString& table, QString& error);
    // The storage alert an output line shows ("  [!] …"), or nothing.
    std::optional<QString> alertIn(const QString& line) const;
    std::optional<QString> refusalIn(const QString& text) const;
};

} // namespace vesperholm::crashtest
