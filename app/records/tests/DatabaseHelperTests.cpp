/*
 * Checks what opening the game's database does to the file in each state a launch may find. A
 * damaged file, or one with the wrong tables, must be set aside unchanged and replaced by an empty
 * database that works; an unavailable one must give an error and stay as it was; a healthy or
 * absent one must simply open. Each case creates its own CaseRoots first, because configuration()
 * and the helpers built on it find the data folder through it. Most cases then store two messages,
 * spoil something and look at the result, the log and the files.
 */
#include <async/Scheduler.h>
#include <daokit/Store.h>
#include <records/DatabaseHelper.h>
#include <records/MessagesService.h>
#include <records/Records.h>

#include <FaultyDisk.h>
#include <StoreTesting.h>
#include <TemporaryRoots.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vesperholm;
using namespace std::chrono_literals;

namespace {

// The roots of the test running now: each case below plays one launch on a root of its own.
const TemporaryRoots* currentRoots = nullptr;
// One at a time: the constructor points currentRoots at this object and the destructor clears it.
class CaseRoots : public TemporaryRoots {
public:
    CaseRoots() { currentRoots = this; }
    ~CaseRoots() { currentRoots = nullptr; }
};

// Set by a case that points the game at another data root.
QString dataFolderInstead;

// Needs a living CaseRoots unless dataFolderInstead is set, which takes precedence.
daokit::Configuration configuration() {
    return DatabaseHelper::configuration(dataFolderInstead.isEmpty() ? currentRoots->dataFolder()
                                                                     : dataFolderInstead);
}

QString databasePath() {
    return configuration().path;
}

// The messages as a launch reads them now.
std::vector<Message> storedMessages() {
    auto records = Records::open(daokit::Store::forConfiguration(configuration())).result();
    EXPECT_TRUE(records.ok());
    return records ? MessagesService(records.value()).getAll() : std::vector<Message>();
}

// Unseen and dated one second after the epoch, the same for each id, so a message read back can be
// compared with a fresh line() as a whole.
Message line(const std::string& id) {
    return {id, id, "hello", "Robert", false, true, QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)};
}

// A game that has stored something and ended, as before a launch.
void playSomething() {
    // Held only inside this function, so the records are let go on return, before a case touches
    // the file.
    auto records = Records::open(daokit::Store::forConfiguration(configuration())).result();
    ASSERT_TRUE(records.ok());
    ASSERT_TRUE(MessagesService(records.value()).save({line("m1"), line("m2")}).result().ok());
}

// A file that cannot be opened reads as empty, the same as one without content.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes in place without truncating, so bytes outside the range stay as they were; a missing file
// is created. The ASSERT macros end only this helper, not the test that calls it.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every file under a folder (or the file itself), with a digest of its content.
std::map<std::string, std::string> snapshot(const QString& root) {
    std::map<std::string, std::string> files;
    auto add = [&](const QString& path) {
        QFileInfo info(path);
        // The key is the path relative to the root, such as "/records.sqlite", and becomes empty
        // when the root is itself a file.
        files[path.mid(root.size()).toStdString()] =
            info.isDir() ? "folder"
                         : std::to_string(info.size()) + " bytes, " +
                               QString::number(qHash(contents(path))).toStdString();
    };
    if (QFileInfo(root).isFile()) add(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        add(it.next());
    return files;
}

// Bytes to write over the stored database, and where they start.
struct Damage {
    const char* label;
    qint64 offset;
    QByteArray bytes;
};

// Each damage hits the file differently: the first replaces bytes 0 to 99, the second leaves the
// header whole and spoils bytes 4096 to 4159, the third writes 16384 bytes from the start.
TEST(DatabaseHelperTest, ADamagedDatabaseIsKeptAsideAndTheGameStartsAfresh) {
    const Damage damages[] = {
        {"header", 0, QByteArray(100, 'x')},
        {"a table page", 4096, QByteArray(64, '\xff')},
        {"not a database at all", 0, QByteArray(16384, 'x')},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.label);
        CaseRoots roots;
        playSomething();
        overwrite(databasePath(), damage.offset, damage.bytes);
        // Taken after the damage and before the opening, as the measure for the file set aside.
        const QByteArray damaged = contents(databasePath());

        WarningLog log;
        auto opened = DatabaseHelper::openOrReset(configuration(), 0ms);
        ASSERT_TRUE(opened.ok()) << opened.error().message();
        ASSERT_TRUE(opened->keptAs.has_value());
        const QString kept = *opened->keptAs;
        EXPECT_FALSE(opened->damage.isEmpty());
        // It must stay in the database's own folder, where the player can find it.
        EXPECT_EQ(QFileInfo(kept).path(), QFileInfo(databasePath()).path());
        EXPECT_TRUE(QFileInfo(kept).fileName().startsWith("records.sqlite.damaged-"));
        EXPECT_EQ(contents(kept), damaged) << "kept byte for byte";
        auto lines = log.lines();
        // Asserted, not merely expected, because lines[0] below needs the entry to exist.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].contains(kept)) << lines[0].toStdString();

        MessagesService messages(opened->records);
        EXPECT_TRUE(messages.getAll().empty());
        EXPECT_TRUE(messages.save({line("fresh")}).result().ok());
        EXPECT_EQ(messages.getUnseen(), std::vector<Message>{line("fresh")});
        // Compared once more after the save, to show that the fresh database does not write into
        // the file kept aside.
        EXPECT_EQ(contents(kept), damaged);
    }
}

struct Unavailable {
    const char* label;
    // Makes the database unavailable; what it returns undoes that.
    std::function<std::function<void()>(TemporaryRoots&)> make;
    // Whether the error must be of the locked kind; the other cases must give a different kind.
    bool locked = false;
};

TEST(DatabaseHelperTest, AnUnavailableDatabaseIsLeftExactlyAsItIs) {
    const Unavailable cases[] = {
        {"held by another program",
         [](TemporaryRoots&) -> std::function<void()> {
             // A second connection takes the exclusive lock and keeps it open across the test;
             // closing it rolls back the empty transaction and frees the file.
             sqlite3* holder = nullptr;
             sqlite3_open(databasePath().toUtf8().constData(), &holder);
             EXPECT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             return [holder] { sqlite3_close(holder); };
         },
         true},
        {"disk full",
         [](TemporaryRoots&) -> std::function<void()> {
             // The pointer is shared because std::function needs a callable that can be copied.
             // After make returns, the undo holds the only reference, so its reset destroys the
             // disk object.
             auto disk = std::make_shared<FaultyDisk>(FaultyDisk::Fault::full);
             return [disk]() mutable { disk.reset(); };
         }},
        {"read-only data folder",
         [](TemporaryRoots&) -> std::function<void()> {
             auto disk = std::make_shared<FaultyDisk>(FaultyDisk::Fault::readOnlyFolder);
             return [disk]() mutable { disk.reset(); };
         }},
        {"records.sqlite is a folder",
         [](TemporaryRoots& roots) -> std::function<void()> {
             // The real database is moved within the data root, so the snapshots cover it too. The
             // folder put in its place is not empty, which would show if anything inside were
             // removed.
             const QString saved = roots.data.path() + "/saved.sqlite";
             EXPECT_TRUE(QFile::rename(databasePath(), saved));
             EXPECT_TRUE(QDir().mkpath(databasePath() + "/inside"));
             return [saved] {
                 QDir(databasePath()).removeRecursively();
                 QFile::rename(saved, databasePath());
             };
         }},
        {"the data root is a file",
         [](TemporaryRoots& roots) -> std::function<void()> {
             // overwrite() creates this file. From here configuration() points below a plain file,
             // where no folder can be made, until the undo clears the setting and the real
             // database is found again.
             const QString file = roots.data.path() + "/home";
             overwrite(file, 0, "not a folder");
             dataFolderInstead = file;
             return [] { dataFolderInstead.clear(); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CaseRoots roots;
        playSomething();
        auto undo = c.make(roots);
        // Taken once the fault is in place, so the changes made by the set-up do not count as
        // changes of the opening.
        const auto before = snapshot(roots.data.path());

        WarningLog log;
        auto opened = DatabaseHelper::openOrReset(configuration(), 0ms);
        ASSERT_FALSE(opened.ok());
        // Compares two truths, so it fails both when a held file is not reported as locked and
        // when another fault is.
        EXPECT_EQ(opened.error().kind() == Error::Kind::locked, c.locked)
            << opened.error().message();
        EXPECT_FALSE(opened.error().message().empty());
        // Nothing moved, changed or deleted; SQLite may leave its empty journal companions.
        auto after = snapshot(roots.data.path());
        // Looking up a vanished path in after adds it with an empty digest, which differs from any
        // recorded one, so a deleted file fails here. The second loop catches files that are new.
        for (const auto& [path, digest] : before)
            EXPECT_EQ(after[path], digest) << path;
        for (const auto& [path, digest] : after)
            EXPECT_TRUE(before.count(path) || path == "/records.sqlite-wal" ||
                        path == "/records.sqlite-shm")
                << path;
        auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].contains("cannot be opened")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("nothing was changed")) << lines[0].toStdString();

        // With the cause gone, the same call must open the old file: nothing set aside and both
        // messages still unseen.
        undo();
        auto reopened = DatabaseHelper::openOrReset(configuration(), 0ms);
        ASSERT_TRUE(reopened.ok()) << reopened.error().message();
        EXPECT_FALSE(reopened->keptAs);
        EXPECT_EQ(MessagesService(reopened->records).getUnseen().size(), 2u) << "the save is whole";
    }
}

// Tables that are not the ones the game keeps (a hand-made file, another version's) are damage
// too: kept aside, the player told, a fresh start; never a game played on into a stuck state.
TEST(DatabaseHelperTest, TablesWithoutTheExpectedColumnsAreKeptAside) {
    // The SQL is run on a finished game's file; keptAside tells whether the result must count as
    // damage.
    struct Case {
        const char* label;
        const char* sql;
        bool keptAside;
    };
    // The first two tables lack columns. The third has them all but the wrong key, id instead of
    // id and name, so the key has to be checked as well. The last only adds a column, which is
    // accepted.
    const Case cases[] = {
        {"a message without its date",
         "DROP TABLE messages; CREATE TABLE messages (id TEXT PRIMARY KEY, text TEXT)", true},
        {"artefacts without their folded names",
         "DROP TABLE artifacts; CREATE TABLE artifacts (id TEXT, elementId TEXT, name TEXT, state "
         "INTEGER, "
         "haveSeen INTEGER, createDate INTEGER, PRIMARY KEY (id, name))",
         true},
        {"artefacts kept by id alone",
         "DROP TABLE artifacts; CREATE TABLE artifacts (id TEXT PRIMARY KEY, elementId TEXT, name "
         "TEXT, "
         "name_casefold TEXT, state INTEGER, haveSeen INTEGER, createDate INTEGER)",
         true},
        {"a column more is no harm", "ALTER TABLE messages ADD COLUMN note TEXT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CaseRoots roots;
        playSomething();
        {
            // Puts an artefact beside the two messages. The inner block lets the records go before
            // the SQL changes the tables.
            auto records = Records::open(daokit::Store::forConfiguration(configuration())).result();
            ASSERT_TRUE(records.ok());
            RecordChanges some;
            some.artefacts = {Artifact{"a", "a", "key", true, false,
                                       QDateTime::fromMSecsSinceEpoch(2000, Qt::UTC)}};
            ASSERT_TRUE(records.value()->write(some).result().ok());
        }
        ASSERT_TRUE(runSql(databasePath(), c.sql));

        WarningLog log;
        auto opened = DatabaseHelper::openOrReset(configuration(), 0ms);
        ASSERT_TRUE(opened.ok()) << opened.error().message();
        EXPECT_EQ(opened->keptAs.has_value(), c.keptAside);
        // Zero even where only the artefact table is wrong: the file is set aside as a whole,
        // messages included.
        EXPECT_EQ(MessagesService(opened->records).getAll().size(), c.keptAside ? 0u : 2u);
        if (c.keptAside) {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.lines()[0].contains("damaged")) << log.lines()[0].toStdString();
            EXPECT_TRUE(QFile::exists(*opened->keptAs));
            EXPECT_TRUE(MessagesService(opened->records).save({line("fresh")}).result().ok())
                << "the fresh start is played on";
        }
    }
}

// The shared clock stands at June 2041, so a name taken from it would contain 20410601 and fail
// the check.
TEST(DatabaseHelperTest, AFileKeptAsideIsNamedByTheWallClock) {
    CaseRoots roots;
    playSomething();
    overwrite(databasePath(), 0, QByteArray(100, 'x'));
    // The story clock far ahead of the wall's, as a fast game leaves it.
    auto clock = std::make_shared<async::VirtualScheduler>(
        QDateTime(QDate(2041, 6, 1), QTime(3, 0), Qt::UTC));
    async::Scheduler::setShared(clock);
    // The date is read on both sides of the opening, so a run that crosses midnight passes with
    // either day.
    const QString before = QDateTime::currentDateTime().toString("yyyyMMdd");
    auto opened = DatabaseHelper::openOrReset(configuration(), 0ms);
    const QString after = QDateTime::currentDateTime().toString("yyyyMMdd");
    // Put back before the assertions, which may leave the test early and would otherwise leave the
    // virtual clock to the tests after it.
    async::Scheduler::setShared(nullptr);
    ASSERT_TRUE(opened.ok());
    ASSERT_TRUE(opened->keptAs);
    const QString name = QFileInfo(*opened->keptAs).fileName();
    EXPECT_TRUE(name.contains(".damaged-" + before) || name.contains(".damaged-" + after))
        << name.toStdString();
}

// The counterpart of the damage cases: no file set aside, no warning, and both messages there
// through the opened records and through a separate opening.
TEST(DatabaseHelperTest, AHealthyDatabaseIsKept) {
    CaseRoots roots;
    playSomething();
    WarningLog log;
    auto opened = DatabaseHelper::openOrReset(configuration());
    ASSERT_TRUE(opened.ok());
    EXPECT_FALSE(opened->keptAs);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(MessagesService(opened->records).getUnseen().size(), 2u);
    EXPECT_EQ(storedMessages().size(), 2u);
}

// Nothing is stored beforehand, so there is no file to delete. The call must not create one, and
// the opening after it has to succeed with empty records.
TEST(DatabaseHelperTest, DeletingWhatIsNotThereIsHarmless) {
    CaseRoots roots;
    DatabaseHelper::deleteStoreFile(configuration());
    EXPECT_FALSE(QFile::exists(databasePath()));
    auto opened = DatabaseHelper::openOrReset(configuration()); // a first launch
    ASSERT_TRUE(opened.ok());
    EXPECT_TRUE(opened->records->empty());
}

} // namespace
