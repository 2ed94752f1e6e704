#pragma once

// What a playthrough leaves on disk for the next launch (the chat as shown, the artefacts, the
// endings found) and how two such records differ.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace vesperholm::crashtest {

// One entry of a compared sequence: what must match, the record it came from, how to show it.
struct Entry {
    std::string key;
    std::string id;
    std::string shown;
    std::string said; // a line as the terminal client prints it: "Robert: text", "system: text"
};

struct StoredChat {
    // Every seen message in the order the chat shows them (creation date, then store order), one
    // entry per line of text, keyed by teller type and text.
    std::vector<Entry> lines;
    // Every artefact in creation order, keyed by id, name and state.
    std::vector<Entry> artefacts;
    QStringList endings;
    int unseenMessages = 0;
    // The seen messages the terminal client prints as chat lines (all but answers and hidden
    // lines), one each however many lines of text it has.
    int shownMessages = 0;
    int unseenArtefacts = 0;
};

// Reads records.sqlite under the data root (read-only) and the endings item of the keychain.
std::optional<StoredChat> readStoredChat(const QString& dataRoot, const QString& keychain,
                                         QString& error);

struct Differences {
    int lost = 0;       // fewer times than in the expected sequence
    int doubled = 0;    // more times than in the expected sequence
    int foreign = 0;    // not in the expected sequence at all
    int outOfOrder = 0; // present on both sides, but not in the same order
    int idsChanged = 0; // same line in the same place under another record id
    std::optional<std::size_t> firstDifference; // index into the expected sequence
    std::vector<std::string> examples;          // a few of each, for the report

    bool none() const { return !lost && !doubled && !foreign && !outOfOrder && !idsChanged; }
};

// Compares by key: counts first, then the longest common order of what both hold.
Differences compare(const std::vector<Entry>& expected, const std::vector<Entry>& actual,
                    std::size_t examplesEach = 3);

} // namespace vesperholm::crashtest
