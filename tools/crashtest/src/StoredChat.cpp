/*
 * Reads what a playthrough stored into flat sequences of entries and measures how two such
 * sequences differ. readStoredChat opens the database read-only, turns message and artefact rows
 * into entries, then adds the endings from the keychain folder; a failure in one of these steps
 * gives no chat at all, with the reason in the error text. compare sees only the entries: their
 * keys decide what counts as the same, while ids and shown texts serve for the id check and the
 * report. It counts copies per key first and looks at order afterwards, so a missing line is not
 * also reported as a moved one.
 */
#include "StoredChat.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>

namespace vesperholm::crashtest {

namespace {

// Raw teller types as the records keep them; anything else is a line of Robert's.
std::string speaker(const std::string& type) {
    if (type == "Me") return "You";
    if (type == "#FF0303") return "answer";
    if (type == "#038003") return "system";
    if (type == "#800303") return "hidden";
    return "Robert";
}

std::string column(sqlite3_stmt* row, int index) {
    // The text is fetched before its byte count, since fetching may convert the value to UTF-8 and
    // the count must be that of the converted text. A NULL column becomes an empty string.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(row, index))) : std::string();
}

// Read-only, so that reading between two launches never checkpoints or recovers the log the next
// launch is meant to find.
struct Database {
    sqlite3* db = nullptr;
    explicit Database(const QString& dataRoot) {
        QByteArray path = QDir(dataRoot).filePath(QStringLiteral("records.sqlite")).toUtf8();
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // A failed open can still leave a connection to free. Setting db to null afterwards is
            // what readStoredChat tests, and it keeps the destructor from closing it twice.
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Database() { sqlite3_close(db); }
    // Calls back once per row; false when the statement fails (a table not made yet is no row).
    template <class Row> bool each(const char* sql, Row row, QString& error) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            // A launch stopped very early may leave a database without its tables. That counts as
            // a successful read of no rows, with the error left untouched.
            bool missing = QString::fromUtf8(sqlite3_errmsg(db)).contains("no such table");
            if (!missing) error = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(statement);
            return missing;
        }
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            row(statement);
        // The loop also ends on a busy or corrupt database; only SQLITE_DONE means every row was
        // delivered. Rows already passed to the callback are not taken back.
        if (rc != SQLITE_DONE) error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE;
    }
};

std::optional<QStringList> readEndings(const QString& keychain, QString& error) {
    QFile file(QDir(keychain).filePath(QStringLiteral("endingsKey.item")));
    // No item yet means no ending found, which is a valid state and not an error.
    if (!file.exists()) return QStringList();
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.fileName() + ": " + file.errorString();
        return std::nullopt;
    }
    const QJsonObject item = QJsonDocument::fromJson(file.readAll()).object();
    const QString kind = item.value(QStringLiteral("kind")).toString();
    const QString value = item.value(QStringLiteral("value")).toString();
    // The item is a JSON object whose value is itself a JSON text, in base64 when the kind is
    // "data" and plain otherwise. It is therefore decoded and then parsed a second time.
    QByteArray bytes =
        kind == QStringLiteral("data") ? QByteArray::fromBase64(value.toLatin1()) : value.toUtf8();
    const QJsonDocument list = QJsonDocument::fromJson(bytes);
    if (!list.isArray()) {
        error = file.fileName() + " holds no list of endings";
        return std::nullopt;
    }
    QStringList endings;
    for (const auto& ending : list.array())
        endings << ending.toString();
    return endings;
}

} // namespace

std::optional<StoredChat> readStoredChat(const QString& dataRoot, const QString& keychain,
                                         QString& error) {
    StoredChat chat;
    Database database(dataRoot);
    if (!database.db) {
        error = QStringLiteral("cannot open the record database under ") + dataRoot;
        return std::nullopt;
    }
    // rowid settles the order of messages with the same creation date, so that two reads of the
    // same records give the same sequence.
    bool read = database.each(
        "SELECT id, type, text, haveSeen FROM messages ORDER BY createDate, rowid",
        [&](sqlite3_stmt* row) {
            // Unseen messages are only counted; they add no entries and so cannot show up as lost
            // or foreign lines in compare.
            if (!sqlite3_column_int(row, 3)) {
                ++chat.unseenMessages;
                return;
            }
            const std::string id = column(row, 0), type = column(row, 1);
            if (speaker(type) != "answer" && speaker(type) != "hidden") ++chat.shownMessages;
            const QStringList pieces = QString::fromStdString(column(row, 2)).split('\n');
            for (const QString& piece : pieces) {
                const std::string text = piece.trimmed().toStdString();
                if (text.empty()) continue;
                // The key leaves out the record id, so a line stored again under a new id still
                // matches and is reported as an id change. A message "Hi\n\nthere" of type "Me"
                // gives two entries with the same id, said as "You: Hi" and "You: there"; the
                // blank piece is skipped.
                chat.lines.push_back({type + '\x1f' + text, id,
                                      speaker(type) + ": " + text + " [" + id + "]",
                                      speaker(type) + ": " + text});
            }
        },
        error);
    read =
        read && database.each(
                    "SELECT id, name, state, haveSeen FROM artifacts ORDER BY createDate, rowid",
                    [&](sqlite3_stmt* row) {
                        const std::string id = column(row, 0), name = column(row, 1);
                        const bool state = sqlite3_column_int(row, 2);
                        if (!sqlite3_column_int(row, 3)) ++chat.unseenArtefacts;
                        const std::string item = (state ? "" : "!") + name;
                        // Unlike a chat line, an artefact has its id in the key: the same artefact
                        // under another id counts as one lost and one foreign, never as a changed
                        // id.
                        chat.artefacts.push_back({id + '\x1f' + item, id,
                                                  "<" + item + "> [" + id + "]", "<" + item + ">"});
                    },
                    error);
    if (!read) return std::nullopt;
    auto endings = readEndings(keychain, error);
    if (!endings) return std::nullopt;
    chat.endings = *endings;
    return chat;
}

Differences compare(const std::vector<Entry>& expected, const std::vector<Entry>& actual,
                    std::size_t examplesEach) {
    Differences found;
    const std::size_t n = expected.size(), m = actual.size();
    for (std::size_t i = 0; i < std::min(n, m) && !found.firstDifference; ++i)
        if (expected[i].key != actual[i].key) found.firstDifference = i;
    // When one sequence is the beginning of the other, the difference starts where the shorter
    // ends. With 3 expected and 5 actual entries this is 3, one past the last expected entry, so
    // callers must check it before indexing.
    if (!found.firstDifference && n != m) found.firstDifference = std::min(n, m);

    std::map<std::string, int> wanted, got;
    for (const auto& e : expected)
        ++wanted[e.key];
    for (const auto& e : actual)
        ++got[e.key];
    int matched = 0;
    std::vector<std::string> lost, doubled, foreign;
    for (const auto& [key, count] : wanted) {
        int have = got.count(key) ? got[key] : 0;
        // For a key wanted 2 times and found 5 times, 2 are matched, 0 lost and 3 doubled; wanted
        // 2 times and found once, 1 is matched and 1 lost.
        matched += std::min(count, have);
        found.lost += std::max(0, count - have);
        if (have > count) found.doubled += have - count;
    }
    for (const auto& [key, count] : got)
        if (!wanted.count(key)) found.foreign += count;
    auto note = [&](std::vector<std::string>& list, const std::string& text) {
        if (list.size() < examplesEach) list.push_back(text);
    };
    std::map<std::string, int> seenLost, seenDoubled;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& e = expected[i];
        int have = got.count(e.key) ? got[e.key] : 0;
        // The first copies are taken as the ones present, so with two expected and one stored it
        // is the second that is named as lost. The doubled examples below are picked the same way.
        if (++seenLost[e.key] > have)
            note(lost, "lost: " + e.shown + " (line " + std::to_string(i + 1) +
                           " of the uninterrupted run)");
    }
    for (std::size_t j = 0; j < m; ++j) {
        const auto& e = actual[j];
        auto want = wanted.find(e.key);
        if (want == wanted.end())
            note(foreign, "not in the uninterrupted run: " + e.shown + " (line " +
                              std::to_string(j + 1) + ")");
        else if (++seenDoubled[e.key] > want->second)
            note(doubled, "doubled: " + e.shown + " (line " + std::to_string(j + 1) + ", " +
                              std::to_string(got[e.key]) + " times against " +
                              std::to_string(want->second) + ")");
    }

    // Longest common subsequence by key; what both hold but it leaves out came in another order.
    std::vector<std::uint32_t> table((n + 1) * (m + 1), 0);
    // Cell (i, j) holds the longest common length of expected from i on and actual from j on. The
    // extra row and column stay zero as the base case. The table takes four bytes a cell, about 16
    // MB for 2000 lines on each side.
    auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
        return table[i * (m + 1) + j];
    };
    // Filled from the end backwards, because each cell needs the ones below and to the right of
    // it.
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = expected[i].key == actual[j].key ? at(i + 1, j + 1) + 1
                                                        : std::max(at(i + 1, j), at(i, j + 1));
    // Expected A B C against actual B A C: all 3 keys match, the longest common order is 2 long,
    // so 1 is out of order.
    found.outOfOrder = matched - int(at(0, 0));
    std::vector<bool> inCommon(m, false);
    std::vector<std::string> moved, renamed;
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (expected[i].key == actual[j].key) {
            inCommon[j] = true;
            // Ids are compared only for pairs in the common order, where both entries stand for
            // the same occurrence.
            if (expected[i].id != actual[j].id) {
                ++found.idsChanged;
                note(renamed, "id changed: " + expected[i].shown + " is stored as " + actual[j].id);
            }
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    // Of a key's copies outside the common order, those beyond its surplus came out of order.
    std::map<std::string, int> inOrder, placed;
    for (std::size_t j = 0; j < m; ++j)
        if (inCommon[j]) ++inOrder[actual[j].key];
    for (std::size_t j = 0; j < m; ++j) {
        const auto& e = actual[j];
        auto want = wanted.find(e.key);
        if (inCommon[j] || want == wanted.end()) continue;
        // With a key wanted 2 times, stored 3 times and 1 copy in the common order, the limit is 2
        // - 1 = 1: the first copy outside is named as moved, and the other is the surplus already
        // counted as doubled.
        if (++placed[e.key] <= std::min(want->second, got[e.key]) - inOrder[e.key])
            note(moved, "out of order: " + e.shown + " (line " + std::to_string(j + 1) + ")");
    }
    for (auto* list : {&lost, &doubled, &moved, &foreign, &renamed})
        found.examples.insert(found.examples.end(), list->begin(), list->end());
    return found;
}

} // namespace vesperholm::crashtest
