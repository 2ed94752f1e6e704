// A stand-in for the terminal client, for the crash test's own tests: it speaks the client's
// output (history first, "Robert is typing…", chat lines, the ending) and keeps its lines as the
// game does (seen messages in records.sqlite, the endings item in the keychain), but its story is
// a fixed list of lines, so a run takes a few seconds. What it does when a write fails is chosen
// by VESPERHOLM_FAKE_CLIENT:
//   retry  (default) tries again with a growing pause until the line is stored, then shows it
//   skip   leaves the line out and goes on with the next, as a core that gives up would
// A damaged record file is set aside and a new story begun, as the game does.

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t quitting = 0;

const int storyLines = 24;

std::string lineText(int i) {
    return i == 0 ? "Robert is online" : "line " + std::to_string(i) + " of the fake story";
}

std::string lineType(int i) {
    return i == 0 ? "#038003" : "#000000";
}

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string chatLine(int i) {
    return i == 0 ? "      · " + lineText(i) + " ·" : "Robert: " + lineText(i);
}

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Sleeps in small steps so that a quit is taken at once; false when quitting.
bool pause(int ms) {
    for (int slept = 0; slept < ms && !quitting; slept += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !quitting;
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the records; a file that is no database is moved aside first.
sqlite3* openRecords(const std::string& root) {
    const std::string path = root + "/records.sqlite";
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 1000);
            if (exec(db, "PRAGMA journal_mode=WAL") &&
                exec(db, "CREATE TABLE IF NOT EXISTS messages (id TEXT PRIMARY KEY, type TEXT, "
                         "text TEXT, haveSeen INTEGER, createDate INTEGER)") &&
                exec(db, "CREATE TABLE IF NOT EXISTS artifacts (id TEXT PRIMARY KEY, name TEXT, "
                         "state INTEGER, haveSeen INTEGER, createDate INTEGER)"))
                return db;
            const int code = sqlite3_errcode(db);
            sqlite3_close(db);
            if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) return nullptr;
        } else {
            sqlite3_close(db);
        }
        char stamp[32];
        const std::time_t t = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
        const std::string aside = path + ".damaged-" + stamp;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::rename((path + suffix).c_str(), (aside + suffix).c_str());
        say("\n  [!] Your saved story could not be read: its file is damaged. It has not been "
            "deleted: it is kept beside the new one, and the story begins again.");
    }
    return nullptr;
}

int storedCount(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM messages", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

bool store(sqlite3* db, int i) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO messages (id, type, text, haveSeen, createDate) "
                           "VALUES (?, ?, ?, 1, ?)",
                           -1, &statement, nullptr) != SQLITE_OK)
        return false;
    char id[16];
    std::snprintf(id, sizeof id, "F%02d", i);
    const std::string type = lineType(i), text = lineText(i);
    sqlite3_bind_text(statement, 1, id, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, type.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 4, nowMs());
    const bool stored = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return stored;
}

// The endings list as the game's keychain keeps it: a text item holding a JSON list, written
// beside and renamed into place.
bool storeEnding(const std::string& keychain) {
    mkdir(keychain.c_str(), 0700);
    const std::string path = keychain + "/endingsKey.item", temporary = path + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::string item = "{\"kind\":\"text\",\"value\":\"[\\\"1\\\"]\"}";
    const bool written = write(fd, item.data(), item.size()) == ssize_t(item.size());
    const bool closed = close(fd) == 0;
    if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    std::string root, keychain;
    double timeScale = 1;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--data-root") root = argv[i + 1];
        if (option == "--keychain") keychain = argv[i + 1];
        if (option == "--time-scale") timeScale = std::atof(argv[i + 1]);
    }
    const char* behaviour = std::getenv("VESPERHOLM_FAKE_CLIENT");
    const bool skip = behaviour && std::strcmp(behaviour, "skip") == 0;
    if (root.empty() || keychain.empty() || timeScale <= 0) {
        std::fputs("fake client: --data-root, --keychain and --time-scale are needed\n", stderr);
        return 2;
    }
    std::signal(SIGTERM, [](int) { quitting = 1; });
    mkdir(root.c_str(), 0700);
    sqlite3* db = openRecords(root);
    if (!db) {
        std::fputs("fake client: cannot open the records\n", stderr);
        return 2;
    }
    int next = storedCount(db);
    if (next < 0) {
        std::fputs("fake client: cannot read the records\n", stderr);
        return 2;
    }
    if (next == 0) say("— a new story begins —");
    for (int i = 0; i < next; ++i)
        say(chatLine(i));
    // Two seconds of story time between lines.
    const int typingMs = int(2000 / timeScale);
    for (; next < storyLines; ++next) {
        say("      Robert is typing…");
        if (!pause(typingMs)) break;
        int backoff = 20;
        bool stored = store(db, next);
        while (!stored && !skip && !quitting) {
            pause(backoff);
            backoff = std::min(backoff * 2, 400);
            stored = store(db, next);
        }
        if (quitting) break;
        if (stored)
            say(chatLine(next));
        else
            std::fprintf(stderr, "fake client: line %d was not stored; the story moves on\n", next);
    }
    if (!quitting) {
        bool ending = storeEnding(keychain);
        while (!ending && !skip && !quitting) {
            pause(100);
            ending = storeEnding(keychain);
        }
        say("   [e1] How do I change the past?");
        pause(int(500 / timeScale));
        say("— the end (1) —");
    }
    sqlite3_close(db);
    return 0;
}
