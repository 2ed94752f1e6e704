// The faults the crash test makes: the shim in a process of its own, as the crash test preloads
// it into the client (which calls fail under each fault, where, and that a fault begins and ends
// in a running process), and the database lock it holds from its own.

#include <Faults.h>

#include <sqlite3.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vesperholm::crashtest::DatabaseLock;

namespace {

struct Case {
    const char* what;
    // Steps of the probe (tests/ShimProbe.cpp); "R/", "K/", "S/" and "O/" stand for the data
    // root, the keychain, the spared folder and a folder outside the roots.
    std::vector<const char*> steps;
    std::vector<const char*> outcomes; // one per step that has one (every step does)
};

TEST(FaultShimTest, FailsWhatEachFaultStopsUnderTheRootsAndNothingElse) {
    QTemporaryDir work;
    const QString base = QFileInfo(work.path()).canonicalFilePath();
    const QString root = base + "/home", keychain = base + "/keychain", spare = root + "/logs",
                  outside = base + "/elsewhere";
    for (const QString& folder : {root, keychain, spare, outside})
        ASSERT_TRUE(QDir().mkpath(folder));

    const Case cases[] = {
        {"no fault",
         {"open", "R/a", "write", "grow", "shrink", "rename", "R/a", "R/b", "mkdir", "R/d",
          "unlink", "R/b"},
         {"ok", "ok", "ok", "ok", "ok", "ok", "ok"}},
        {"a full disk",
         {"open", "R/a", "write", "fault", "full", "write", "grow", "shrink", "open", "R/new",
          "rename", "R/new", "R/c", "fault", "none", "write"},
         {"ok", "ok", "ok", "ENOSPC", "ENOSPC", "ok", "ok", "ok", "ok", "ok"}},
        {"a read-only root",
         {"open",   "R/a", "write",   "fault", "readonly", "write", "grow", "open",  "R/x",
          "read",   "R/a", "append",  "R/a",   "rename",   "R/a",   "R/c",  "mkdir", "R/d",
          "unlink", "R/a", "tmpfile", "R",     "fault",    "none",  "write"},
         {"ok", "ok", "ok", "EROFS", "EROFS", "EROFS", "ok", "EROFS", "EROFS", "EROFS", "EROFS",
          "EROFS", "ok", "ok"}},
        {"the keychain is on the same disk",
         {"open", "K/k", "fault", "full", "write", "fault", "readonly", "open", "K/j", "rename",
          "K/k", "K/l"},
         {"ok", "ok", "ENOSPC", "ok", "EROFS", "EROFS"}},
        {"outside the roots, and the client's log",
         {"fault", "readonly", "open", "O/a", "write", "open", "S/log", "write", "fault", "full",
          "write", "rename", "O/a", "O/b"},
         {"ok", "ok", "ok", "ok", "ok", "ok", "ok", "ok"}},
    };
    for (const auto& c : cases) {
        QStringList arguments;
        for (const char* step : c.steps) {
            QString text = QString::fromUtf8(step);
            if (text == "R") text = root;
            for (const auto& [mark, folder] : {std::pair{"R/", root}, std::pair{"K/", keychain},
                                               std::pair{"S/", spare}, std::pair{"O/", outside}})
                if (text.startsWith(QLatin1String(mark))) text = folder + "/" + text.mid(2);
            arguments << text;
        }
        QProcess probe;
        auto environment = QProcessEnvironment::systemEnvironment();
        vesperholm::crashtest::preloadShim(environment, VESPERHOLM_FAULT_SHIM, base + "/fault-now",
                                           {root, keychain}, spare);
        probe.setProcessEnvironment(environment);
        QFile::remove(base + "/fault-now");
        probe.start(SHIM_PROBE, arguments);
        ASSERT_TRUE(probe.waitForFinished(30000)) << c.what;
        EXPECT_EQ(probe.exitCode(), 0) << c.what << ": " << probe.readAllStandardError().data();
        const QStringList got =
            QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QStringList wanted;
        for (const char* outcome : c.outcomes)
            wanted << outcome;
        EXPECT_EQ(got.join(' ').toStdString(), wanted.join(' ').toStdString()) << c.what;
    }
}

} // namespace

namespace {

// Another program's write lock, as the lock fault holds it: the client's writes wait and then
// fail, its reads go on, and once released it writes again.
TEST(DatabaseLockTest, HoldsOffEveryOtherWriterUntilReleased) {
    QTemporaryDir work;
    const QString path = work.filePath("records.sqlite");
    sqlite3* client = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &client), SQLITE_OK);
    sqlite3_busy_timeout(client, 200);
    auto run = [&](const char* sql) {
        return sqlite3_exec(client, sql, nullptr, nullptr, nullptr) & 0xff;
    };
    ASSERT_EQ(run("PRAGMA journal_mode=WAL"), SQLITE_OK);
    ASSERT_EQ(run("CREATE TABLE messages (id TEXT)"), SQLITE_OK);

    DatabaseLock lock;
    QString error;
    ASSERT_TRUE(lock.take(path, error)) << error.toStdString();
    EXPECT_EQ(run("INSERT INTO messages VALUES ('a')"), SQLITE_BUSY);
    EXPECT_EQ(run("SELECT count(*) FROM messages"), SQLITE_OK);
    lock.release();
    EXPECT_EQ(run("INSERT INTO messages VALUES ('a')"), SQLITE_OK);
    // Releasing leaves the client's log in place: nothing was checkpointed on the way out.
    EXPECT_TRUE(QFileInfo::exists(path + "-wal"));
    sqlite3_close(client);
    EXPECT_FALSE(lock.take(work.filePath("none.sqlite"), error));
}

} // namespace
