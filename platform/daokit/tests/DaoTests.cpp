/*
 * Runs the record store through its DAOs against a real database file in a temporary folder that
 * belongs to the test. Records go in with put, which waits for the write, and come back through
 * both the asynchronous fetch and the blocking fetchNow, so the two read paths are held to the
 * same answer. The fixture's held pointer keeps the store alive between calls, and tests that need
 * the file closed or reopened release it first. The later tests break the file, the disk or the
 * lock and look at which calls fail, what is logged and whether the records survive.
 */
#include "FaultyDisk.h"
#include "Notes.h"
#include "StoreTesting.h"

#include <TemporaryRoots.h>
#include <async/ThreadName.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <set>
#include <thread>

using namespace vesperholm;
using daokit::Filter;

namespace {

// Fixed day and UTC, so a time means the same instant in whatever zone the tests run:
// "10:00:01.250" is 2026-03-01T10:00:01.250Z.
QDateTime at(const char* time) {
    return QDateTime(QDate(2026, 3, 1),
                     QTime::fromString(QString::fromLatin1(time), Qt::ISODateWithMs), Qt::UTC);
}

// Keeps the order of the notes, so comparing the result checks the store's order as well as which
// records matched.
std::vector<std::string> idsOf(const std::vector<Note>& notes) {
    std::vector<std::string> ids;
    for (const auto& n : notes)
        ids.push_back(n.id);
    return ids;
}

class StoreTest : public ::testing::Test {
protected:
    daokit::Configuration configuration() const { return {roots.data.path() + "/test.sqlite"}; }
    std::shared_ptr<daokit::Store> store() const {
        return daokit::Store::forConfiguration(configuration());
    }
    // A new DAO for each call: what one call leaves for the next can only come through the store.
    NoteDAO notes() const { return NoteDAO(std::make_shared<NoteTranslator>(), store()); }

    // ASSERT_EQ leaves only this helper, not the calling test. A failed write is reported, but the
    // test goes on.
    void put(const std::vector<Note>& values) { ASSERT_EQ(awaited(notes().persist(values)), true); }
    // A fetch that does not complete in time yields one marker note, so a timeout cannot pass for
    // an empty store where a test expects all() to be empty.
    std::vector<Note> all() {
        return awaited(notes().fetch())
            .value_or(std::vector<Note>{Note{"timed out", "", "", false, {}, 0}});
    }

    // Declared before held, because store() needs the folder's path, and therefore destroyed after
    // it: the store is let go before its folder.
    TemporaryRoots roots;
    // Kept for the whole test, as the program keeps its stores.
    std::shared_ptr<daokit::Store> held = store();
};

// Chosen so that each filter splits the set: a and c share a type, b and c are seen, and a and b
// are one millisecond apart. The count of c, 1099511627776, does not fit in 32 bits, and d has
// empty text and no date.
const std::vector<Note> sample = {
    {"a", "Old Key", "#FF0303", false, at("10:00:01.250"), 1},
    {"b", "letter", "Robert", true, at("10:00:01.251"), -7},
    {"c", "КЛЮЧ от двери", "#FF0303", true, at("10:00:02.000"), 1LL << 40},
    {"d", "", "", false, QDateTime(), 0},
};

TEST_F(StoreTest, KeepsEveryValueInStoreOrder) {
    put(sample);
    EXPECT_EQ(all(), sample);
    EXPECT_EQ(notes().fetchNow(), sample);
    // Milliseconds must survive storage: b ends in .251 and would fall before a if the fraction
    // were cut off.
    EXPECT_EQ(all()[1].createDate.toMSecsSinceEpoch(), sample[1].createDate.toMSecsSinceEpoch());
    // A missing date has to come back as missing, not as some default moment.
    EXPECT_FALSE(all()[3].createDate.isValid());
}

TEST_F(StoreTest, ItsWorkRunsOnTheThreadNamedDb) {
    std::promise<std::string> name;
    // The callback holds a reference to the local promise. That is sound because get() below
    // blocks until the name has been set.
    store()->fetch(NoteEntry::schema(), std::nullopt,
                   [&name](std::vector<daokit::Row>) { name.set_value(async::thisThreadName()); });
    EXPECT_EQ(name.get_future().get(), "db");
}

TEST_F(StoreTest, PersistReplacesByIdAndKeepsThePlace) {
    put(sample);
    Note changed = sample[1];
    changed.name = "a longer letter";
    changed.haveSeen = false;
    // b keeps its second place although it is rewritten. The new e goes last although its 09:00 is
    // earlier than the other dates, so the order is not by date.
    put({changed, {"e", "new", "Me", false, at("09:00:00"), 0}});
    EXPECT_EQ(idsOf(all()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(all()[1], changed);

    // Within one batch the last of an id wins.
    put({{"f", "first", "", false, {}, 0}, {"f", "second", "", false, {}, 0}});
    auto stored = notes().fetchNow(Filter::id("f"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "second");
}

TEST_F(StoreTest, DataOutlivesTheStore) {
    put(sample);
    // The weak pointer shows that held was the last owner. The read that follows therefore has to
    // go through a newly made store and find the records in the file.
    std::weak_ptr<daokit::Store> gone = held;
    held.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(all(), sample);
}

// The expected ids are listed in store order, since they are compared as a sequence.
struct FilterCase {
    const char* label;
    Filter filter;
    std::vector<std::string> expected;
};

// The two date cases pin the boundary: a, created at .250, is left out after .250 and let in after
// .249. The undated d matches neither.
const std::vector<FilterCase> filterCases = {
    {"seen", Filter::haveSeen(true), {"b", "c"}},
    {"unseen", Filter::haveSeen(false), {"a", "d"}},
    {"type", Filter::type("#FF0303"), {"a", "c"}},
    {"type is exact", Filter::type("#ff0303"), {}},
    {"created strictly after", Filter::createdAfter(at("10:00:01.250")), {"b", "c"}},
    {"created after, to the millisecond",
     Filter::createdAfter(at("10:00:01.249")),
     {"a", "b", "c"}},
    {"id", Filter::id("c"), {"c"}},
    {"id is exact", Filter::id("C"), {}},
    {"name equals ignoring case", Filter::nameEqualsIgnoringCase("old KEY"), {"a"}},
    {"name equals, Cyrillic", Filter::nameEqualsIgnoringCase("ключ ОТ ДВЕРИ"), {"c"}},
    {"name equals is whole", Filter::nameEqualsIgnoringCase("key"), {}},
    {"name contains", Filter::nameContainsIgnoringCase("KEY"), {"a"}},
    {"name contains, Cyrillic", Filter::nameContainsIgnoringCase("Ключ"), {"c"}},
    {"name contains, nothing", Filter::nameContainsIgnoringCase("music"), {}},
};

TEST_F(StoreTest, FiltersFetchAndEraseExactlyTheirRecords) {
    for (const auto& c : filterCases) {
        SCOPED_TRACE(c.label);
        // Start from nothing, since the previous case left part of the sample behind. After
        // "seen", a and d remain, and storing the sample over them would put b and c behind d
        // instead of back in their places.
        ASSERT_EQ(awaited(notes().erase()), true);
        put(sample);
        EXPECT_EQ(idsOf(awaited(notes().fetch(c.filter)).value_or(std::vector<Note>())),
                  c.expected);
        // The blocking read must give the same records in the same order as the future did.
        EXPECT_EQ(idsOf(notes().fetchNow(c.filter)), c.expected);

        ASSERT_EQ(awaited(notes().erase(c.filter)), true);
        // What the erase must leave is the sample without the expected ids: a and d for "seen",
        // the whole sample for a filter that matches nothing.
        std::vector<std::string> kept;
        for (const auto& n : sample)
            if (std::find(c.expected.begin(), c.expected.end(), n.id) == c.expected.end())
                kept.push_back(n.id);
        EXPECT_EQ(idsOf(all()), kept);
    }
}

TEST_F(StoreTest, EraseWithoutFilterEmptiesOnlyThatKind) {
    put(sample);
    // Tags go into the same store as the notes, so an erase reaching beyond its own table would
    // take the tag too.
    daokit::RecordDAO<Tag, TagEntry> tags(std::make_shared<TagTranslator>(), store());
    ASSERT_EQ(awaited(tags.persist({{"t"}})), true);
    ASSERT_EQ(awaited(notes().erase()), true);
    EXPECT_TRUE(all().empty());
    EXPECT_EQ(tags.fetchNow().size(), 1u);
}

// Operands are bound, never spliced: quotes, statement breaks and LIKE wildcards are plain text.
TEST_F(StoreTest, HostileNamesAreFoundBackExactly) {
    // The names come in pairs that a wildcard would confuse: as a LIKE pattern, "100%" would also
    // find q3 and "a_b" would also find q5. q7 and q8 tell a whole match from a contained one, in
    // Cyrillic letters of mixed case.
    const std::vector<Note> hostile = {
        {"q1", "O'Brien's \"key\"; DROP TABLE notes; --", "", false, {}, 0},
        {"q2", "100% sure", "", false, {}, 0},
        {"q3", "1000 sure", "", false, {}, 0},
        {"q4", "a_b", "", false, {}, 0},
        {"q5", "axb", "", false, {}, 0},
        {"q6", "C:\\path\\", "", false, {}, 0},
        {"q7", "ЁЛКА и Ёж", "", false, {}, 0},
        {"q8", "ёлка", "", false, {}, 0},
        {"q9", "%", "", false, {}, 0},
        {"q10", "_", "", false, {}, 0},
    };
    put(hostile);
    struct Case {
        Filter filter;
        std::vector<std::string> expected;
    };
    // The last case would select every record if its text became part of the statement. Bound as a
    // value, it is merely an id that nobody has.
    const std::vector<Case> cases = {
        {Filter::nameEqualsIgnoringCase("o'brien's \"KEY\"; drop table NOTES; --"), {"q1"}},
        {Filter::nameContainsIgnoringCase("'s \"k"), {"q1"}},
        {Filter::nameContainsIgnoringCase("; --"), {"q1"}},
        {Filter::nameContainsIgnoringCase("100%"), {"q2"}},
        {Filter::nameContainsIgnoringCase("%"), {"q2", "q9"}},
        {Filter::nameEqualsIgnoringCase("%"), {"q9"}},
        {Filter::nameContainsIgnoringCase("a_b"), {"q4"}},
        {Filter::nameContainsIgnoringCase("_"), {"q4", "q10"}},
        {Filter::nameEqualsIgnoringCase("_"), {"q10"}},
        {Filter::nameEqualsIgnoringCase("c:\\PATH\\"), {"q6"}},
        {Filter::nameContainsIgnoringCase("\\"), {"q6"}},
        {Filter::nameEqualsIgnoringCase("ёлка И ёЖ"), {"q7"}},
        {Filter::nameContainsIgnoringCase("ЁЛКА"), {"q7", "q8"}},
        {Filter::nameEqualsIgnoringCase("ЁЛКА"), {"q8"}},
        {Filter::id("q1' OR '1'='1"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.description());
        EXPECT_EQ(idsOf(notes().fetchNow(c.filter)), c.expected);
        EXPECT_EQ(idsOf(awaited(notes().fetch(c.filter)).value_or(std::vector<Note>())),
                  c.expected);
    }
    // After all the queries the table is still there and each name is unchanged.
    EXPECT_EQ(all(), hostile);
}

TEST_F(StoreTest, ReadsSeeEveryEarlierWrite) {
    for (int i = 0; i < 20; ++i) {
        std::string id = std::to_string(i);
        // The future is dropped on purpose. The read on the next line must see this write without
        // anyone having waited for it, and the same goes for the erase below.
        notes().persist({{id, "n", "", false, {}, i}});
        EXPECT_EQ(notes().fetchNow(Filter::id(id)).size(), 1u) << id;
        notes().erase(Filter::id(id));
        EXPECT_TRUE(notes().fetchNow(Filter::id(id)).empty()) << id;
    }
}

TEST_F(StoreTest, HandlersRunWhereTheyWereAttached) {
    QThread* main = QThread::currentThread();
    // Attached on the test's own thread, so the handler must run there, whichever thread did the
    // reading.
    auto onMain = notes().fetch().then(
        [main](const std::vector<Note>&) { return QThread::currentThread() == main; });
    EXPECT_EQ(awaited(onMain), true);

    // Starts out as a finished false, so the test cannot pass unless the thread puts its own
    // future here.
    async::Future<bool> offMain = async::ready(false);
    // Joined at once: the assignment to offMain is complete before this thread reads it, and the
    // captured references stay valid.
    std::thread([&] {
        offMain = notes().fetch().then(
            [main](const std::vector<Note>&) { return QThread::currentThread() != main; });
    }).join();
    EXPECT_EQ(awaited(offMain), true);
}

TEST_F(StoreTest, ThreadsShareTheStore) {
    // Three writers with 40 records each make 120, half of them seen because i % 2 == 0 holds for
    // 20 of every 40.
    constexpr int writers = 3, each = 40;
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([this, w] {
            auto dao = notes();
            for (int i = 0; i < each; ++i) {
                // Ids run from "0-0" to "2-39". The writer's number keeps them distinct, so no
                // record replaces another and the totals below are exact.
                std::string id = std::to_string(w) + "-" + std::to_string(i);
                dao.persist({{id, "name " + id, "", i % 2 == 0, {}, i}});
                EXPECT_EQ(dao.fetchNow(Filter::id(id)).size(), 1u);
                dao.fetchNow(Filter::haveSeen(false));
            }
        });
    }
    // This thread reads while the writers are busy. The results are not checked, because how many
    // records exist at that moment is open.
    for (int i = 0; i < 20; ++i)
        notes().fetchNow(Filter::nameContainsIgnoringCase("NAME"));
    // Join before counting, so that every write has been issued.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(all().size(), std::size_t(writers * each));
    EXPECT_EQ(notes().fetchNow(Filter::haveSeen(true)).size(), std::size_t(writers * each / 2));
}

// A failed call never completes its future, writes one warning and leaves the store working.
TEST_F(StoreTest, AFilterOnAMissingPropertyFailsQuietly) {
    WarningLog log;
    daokit::RecordDAO<Tag, TagEntry> tags(std::make_shared<TagTranslator>(), store());
    bool ran = false;
    auto failed = tags.fetch(Filter::nameEqualsIgnoringCase("x"));
    failed.then([&ran](const std::vector<Tag>&) { ran = true; });
    auto erased = tags.erase(Filter::haveSeen(true));
    // A blocking read cannot stay unfinished, so its failure shows as an empty result.
    EXPECT_TRUE(tags.fetchNow(Filter::type("x")).empty());
    // Waiting for a write that works shows that the store still serves calls after the failures.
    ASSERT_EQ(awaited(tags.persist({{"t"}})), true);

    // Gives a wrongly delivered completion time to arrive. Checked at once, isFinished() could be
    // false merely because the main queue had not run.
    runMainQueueFor(50);
    EXPECT_FALSE(failed.isFinished());
    EXPECT_FALSE(erased.isFinished());
    EXPECT_FALSE(ran);
    auto lines = log.lines();
    // One line each for the fetch by name, the erase by haveSeen and the blocking fetch by type.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines)
        EXPECT_TRUE(line.contains("has no property")) << line.toStdString();
    EXPECT_EQ(tags.fetchNow().size(), 1u);
}

TEST_F(StoreTest, AnUnusableFileFailsEveryCallWithOneLineEach) {
    WarningLog log;
    // This has to come before the first call: mkpath would fail if the store had already made its
    // file here.
    ASSERT_TRUE(QDir().mkpath(configuration().path)); // a folder where the file should be
    auto persisted = notes().persist(sample);
    auto fetched = notes().fetch();
    auto erased = notes().erase();
    EXPECT_TRUE(notes().fetchNow().empty());
    // Four calls, four lines: persist, fetch, erase and fetchNow. The extra 50 ms afterwards would
    // reveal a fifth line or a late completion.
    ASSERT_TRUE(log.waitFor(4));
    runMainQueueFor(50);
    EXPECT_FALSE(persisted.isFinished());
    EXPECT_FALSE(fetched.isFinished());
    EXPECT_FALSE(erased.isFinished());
    EXPECT_EQ(log.lines().size(), 4u);
    for (const auto& line : log.lines())
        EXPECT_TRUE(line.startsWith("daokit: ")) << line.toStdString();
}

TEST_F(StoreTest, RemovalStartsAFreshFile) {
    put(sample);
    // The held store has its connections open: removal must close them first.
    daokit::Store::removeFiles(configuration());
    // Looked at before the next read, which goes through the store and may create the file again.
    EXPECT_FALSE(QFile::exists(configuration().path));
    EXPECT_TRUE(all().empty());
    put({sample[0]});
    EXPECT_EQ(all(), std::vector<Note>{sample[0]});
}

TEST_F(StoreTest, AFailedReadNowIsNotAnEmptyStore) {
    // The optional tells the two cases apart: an empty list means the read worked and found
    // nothing, nullopt means it failed.
    auto empty = notes().fetchNowOrFail();
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    put(sample);
    EXPECT_EQ(notes().fetchNowOrFail(Filter::haveSeen(true)),
              (std::vector<Note>{sample[1], sample[2]}));

    WarningLog log;
    daokit::Configuration folder{roots.data.path() + "/folder.sqlite"};
    ASSERT_TRUE(QDir().mkpath(folder.path));
    NoteDAO unusable(std::make_shared<NoteTranslator>(), daokit::Store::forConfiguration(folder));
    // The same failure seen through both calls: fetchNowOrFail reports it, while fetchNow turns it
    // into an empty list.
    EXPECT_EQ(unusable.fetchNowOrFail(), std::nullopt);
    EXPECT_TRUE(unusable.fetchNow().empty());
}

// A failure repeated by a caller that retries (the chat retries every second) is one line, until
// the operation has worked again.
TEST_F(StoreTest, ARepeatedFailureIsLoggedOncePerKind) {
    struct Case {
        const char* label;
        FaultyDisk::Fault fault;
        const char* error;
    };
    const Case cases[] = {
        {"disk full", FaultyDisk::Fault::full, "database or disk is full"},
        {"read-only file", FaultyDisk::Fault::readOnlyFile, "readonly database"},
    };
    // The disk fills up under an open store; a read-only file is met by connections opened anew.
    auto reopen = [&](FaultyDisk& disk, FaultyDisk::Fault fault) {
        if (fault == FaultyDisk::Fault::full) return disk.set(fault);
        held.reset();
        disk.set(fault);
        held = store();
    };
    held.reset();
    FaultyDisk disk; // under every connection from now on
    held = store();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears what the previous case stored, such as "back", so that the reads below can be
        // compared with the sample alone.
        ASSERT_EQ(awaited(notes().erase()), true);
        put(sample);
        reopen(disk, c.fault);
        WarningLog log;
        // Five failures of one kind must make one line, although each attempt carries a different
        // record.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(awaited(notes().persistOrFail({{"new", "n", "", false, {}, i}})), false);
        // An erase is another operation and gets its own line, even though persist has already
        // reported the same fault.
        EXPECT_EQ(awaited(notes().eraseOrFail()), false);
        EXPECT_EQ(notes().fetchNowOrFail(), sample) << "reads go on; nothing is lost";
        auto lines = log.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].startsWith("daokit: persist into notes failed"))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(c.error)) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith("daokit: erase from notes failed"))
            << lines[1].toStdString();

        // Working again, then failing again, is a new failure.
        reopen(disk, FaultyDisk::Fault::none);
        // A write that succeeds ends the run of persist failures, so the next failure is reported
        // again.
        put({{"back", "b", "", false, {}, 0}});
        reopen(disk, c.fault);
        EXPECT_EQ(awaited(notes().persistOrFail({{"again", "a", "", false, {}, 0}})), false);
        // The log still holds the two earlier lines; the third is the renewed persist failure.
        EXPECT_EQ(log.lines().size(), 3u);
        // The next round begins with an erase and a put, which need a working disk.
        reopen(disk, FaultyDisk::Fault::none);
    }
    // The disk is local to this test and held is a member that outlives it, so the store's
    // connections must be closed while the disk still exists.
    held.reset();
}

struct HealthCase {
    const char* label;
    daokit::Store::Health::Verdict verdict;
    bool locked;
};

TEST_F(StoreTest, CheckTellsADamagedFileFromAnUnavailableOne) {
    using Verdict = daokit::Store::Health::Verdict;
    held.reset();
    // Each case on a database of its own, stored and closed as a game leaves it.
    auto stored = [&](const QString& name) {
        daokit::Configuration at{roots.data.path() + "/" + name + "/records.sqlite"};
        EXPECT_TRUE(QDir().mkpath(QFileInfo(at.path).path()));
        NoteDAO dao(std::make_shared<NoteTranslator>(), daokit::Store::forConfiguration(at));
        EXPECT_EQ(awaited(dao.persist(sample)), true);
        return at;
    };
    // Overwrites bytes in place without shortening the file, and creates the file when there is
    // none, which the "text" and "plain" cases rely on. The file is closed on return.
    auto damage = [](const daokit::Configuration& at, qint64 offset, QByteArray bytes) {
        QFile file(at.path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(offset);
        file.write(bytes);
    };
    auto check = [](const daokit::Configuration& at) {
        return daokit::Store::check(at, std::chrono::milliseconds(0));
    };
    // An error text must be present exactly when the verdict is not healthy.
    auto expect = [](const daokit::Store::Health& health, Verdict verdict, bool locked) {
        EXPECT_EQ(health.verdict, verdict) << health.error;
        EXPECT_EQ(health.locked, locked) << health.error;
        EXPECT_EQ(health.error.empty(), verdict == Verdict::healthy) << health.error;
    };

    expect(check(stored("healthy")), Verdict::healthy, false);
    // The folder exists but holds no database yet, as before a first start. That counts as
    // healthy.
    ASSERT_TRUE(QDir().mkpath(roots.data.path() + "/first"));
    expect(check({roots.data.path() + "/first/records.sqlite"}), Verdict::healthy, false);

    auto header = stored("header");
    // Covers the whole 100-byte header that opens every SQLite file.
    damage(header, 0, QByteArray(100, 'x'));
    expect(check(header), Verdict::damaged, false);
    auto page = stored("page");
    // Offset 4096 leaves the header intact, so this damage shows only when the content behind it
    // is read.
    damage(page, 4096, QByteArray(64, '\xff'));
    expect(check(page), Verdict::damaged, false);
    daokit::Configuration text{roots.data.path() + "/text.sqlite"};
    damage(text, 0, QByteArray(8192, 'x'));
    auto notADatabase = check(text);
    expect(notADatabase, Verdict::damaged, false);
    EXPECT_NE(notADatabase.error.find("not a database"), std::string::npos) << notADatabase.error;

    daokit::Configuration folder{roots.data.path() + "/folder/records.sqlite"};
    // A folder in the file's place, and below a plain file in the folder's place: the database
    // cannot be opened, but no stored data is broken, so neither may be called damaged.
    ASSERT_TRUE(QDir().mkpath(folder.path));
    expect(check(folder), Verdict::unavailable, false);
    damage({roots.data.path() + "/plain"}, 0, "a file, not a folder");
    expect(check({roots.data.path() + "/plain/records.sqlite"}), Verdict::unavailable, false);

    auto locked = stored("locked");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(locked.path.toUtf8().constData(), &holder), SQLITE_OK);
    // In a database with a write-ahead log, BEGIN EXCLUSIVE alone still lets others read. The
    // exclusive locking mode, set before the transaction starts, keeps them out as well.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    expect(check(locked), Verdict::unavailable, true);
    // Closing the connection drops its lock, and the same file is healthy again: the verdict
    // concerned the moment, not the data.
    sqlite3_close(holder);
    expect(check(locked), Verdict::healthy, false);

    auto full = stored("full");
    {
        // Made only after stored() has written the records, and gone at the end of the block, so
        // the next database is written to a working disk.
        FaultyDisk disk(FaultyDisk::Fault::full);
        expect(check(full), Verdict::unavailable, false);
    }
    auto readOnly = stored("read-only");
    {
        FaultyDisk disk(FaultyDisk::Fault::readOnlyFolder);
        expect(check(readOnly), Verdict::unavailable, false);
    }
    // With the faults gone, both databases must still hold the full sample: a check on a failing
    // disk must not cost any records.
    for (const auto& at : {full, readOnly}) {
        NoteDAO dao(std::make_shared<NoteTranslator>(), daokit::Store::forConfiguration(at));
        EXPECT_EQ(dao.fetchNow(), sample) << at.path.toStdString();
    }
}

TEST_F(StoreTest, SetAsideKeepsTheFileWithItsJournalBesideAndNeverOverwrites) {
    put(sample);
    // Makes sure there is a journal to move; without one the journal checks below would prove
    // nothing.
    ASSERT_TRUE(QFile::exists(configuration().path + "-wal")); // the held store is open

    auto first = daokit::Store::setAside(configuration());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(QFileInfo(*first).path(), QFileInfo(configuration().path).path());
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith("test.sqlite.damaged-"))
        << first->toStdString();
    EXPECT_FALSE(QFile::exists(configuration().path));
    EXPECT_FALSE(QFile::exists(configuration().path + "-wal"));
    EXPECT_TRUE(all().empty()) << "the store starts a fresh file";

    // Different content from the first time, so a mix-up of the two kept files would show.
    put({sample[0]});
    auto second = daokit::Store::setAside(configuration());
    ASSERT_TRUE(second.has_value());
    // Both calls can fall within the same second, so a time in the name would not be enough to
    // keep them apart.
    EXPECT_NE(*second, *first);

    // Each kept file still holds what was in it, journal and all.
    const std::pair<QString, std::vector<Note>> kept[] = {{*first, sample}, {*second, {sample[0]}}};
    for (const auto& [path, expected] : kept) {
        // SQLite looks for the journal under the database's own name plus "-wal", so records still
        // in it are found only if it was renamed along with the file.
        NoteDAO dao(std::make_shared<NoteTranslator>(), daokit::Store::forConfiguration({path}));
        EXPECT_EQ(dao.fetchNow(), expected) << path.toStdString();
    }
    std::string why;
    held.reset();
    // With no file to set aside the result is nullopt, and the reason is written to the string
    // passed in.
    EXPECT_EQ(daokit::Store::setAside({roots.data.path() + "/none.sqlite"}, &why), std::nullopt);
    EXPECT_FALSE(why.empty());
}

} // namespace
