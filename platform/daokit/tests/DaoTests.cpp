/*
 * Runs the record store against real SQLite files in temporary folders and checks what it keeps,
 * in which order, and what it answers when something fails. The tests reach the store through DAOs
 * or directly, and the fixture holds one shared reference, so that DAOs made along the way share
 * one store, one thread and one queue. Answers come back as futures, which the helpers wait for
 * and turn into plain values or error kinds. Tests of waiting writes put a virtual clock in place
 * of the shared scheduler, so the pauses between tries pass without real waiting. Those tests
 * bring a fault about, advance the clock, lift the fault and advance again.
 */
#include "FaultyDisk.h"
#include "Notes.h"
#include "StoreTesting.h"

#include <TemporaryRoots.h>
#include <async/Scheduler.h>
#include <async/ThreadName.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <thread>

using namespace vesperholm;
using daokit::Filter;
using namespace std::chrono_literals;

namespace {

// The date and the UTC zone are fixed, so results do not depend on the machine's clock or time
// zone, and "10:00:01.250" and "10:00:01.251" are exactly one millisecond apart.
QDateTime at(const char* time) {
    return QDateTime(QDate(2026, 3, 1),
                     QTime::fromString(QString::fromLatin1(time), Qt::ISODateWithMs), Qt::UTC);
}

std::vector<std::string> idsOf(const std::vector<Note>& notes) {
    std::vector<std::string> ids;
    for (const auto& n : notes)
        ids.push_back(n.id);
    return ids;
}

// The result, once there; a result that has not come within the wait is a test failure.
template <class T> Result<T> outcome(const async::Future<Result<T>>& future) {
    // When nothing arrives in time the expectation fails, but the caller still gets an ordinary
    // error of kind gone, so the test can go on without reading an empty optional.
    auto got = awaited(future);
    EXPECT_TRUE(got.has_value()) << "no answer came";
    return got.value_or(Result<T>(Error(Error::Kind::gone, "no answer came")));
}

// Success gives nullopt, so comparing the answer with an expected kind also fails when the
// operation unexpectedly went through.
std::optional<Error::Kind> errorKind(const Result<Done>& result) {
    if (result) return std::nullopt;
    return result.error().kind();
}

class StoreTest : public ::testing::Test {
protected:
    daokit::Configuration configuration() const { return {roots.data.path() + "/test.sqlite"}; }
    // While a store for this path is alive, forConfiguration hands out that same one; once the
    // last reference is gone it makes a new store over the same file.
    std::shared_ptr<daokit::Store> store() const {
        return daokit::Store::forConfiguration(configuration());
    }
    NoteDAO notes() const { return NoteDAO(std::make_shared<NoteTranslator>(), store()); }

    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after a
    // failed put still run.
    void put(const std::vector<Note>& values) {
        ASSERT_TRUE(outcome(notes().persist(values)).ok());
    }
    std::vector<Note> all(std::optional<Filter> filter = std::nullopt) {
        auto read = outcome(notes().fetch(std::move(filter)));
        EXPECT_TRUE(read.ok()) << (read ? "" : read.error().message());
        // A failed read is turned into one record with the id "failed", because an empty list
        // would satisfy the tests that expect the store to be empty.
        return read ? read.value() : std::vector<Note>{Note{"failed", "", "", false, {}, 0}};
    }

    // Must be declared before the store: the path is built from it when the store is made, and
    // members are destroyed in reverse, so the store closes its file before the folder goes.
    TemporaryRoots roots;
    // Kept for the whole test, as the program keeps its stores.
    std::shared_ptr<daokit::Store> held = store();
};

// The values sit on edges: a and b are one millisecond apart, c has a Cyrillic name and a number
// too large for 32 bits (1LL << 40 is 1099511627776), and d has empty texts and an invalid date.
const std::vector<Note> sample = {
    {"a", "Old Key", "#FF0303", false, at("10:00:01.250"), 1},
    {"b", "letter", "Robert", true, at("10:00:01.251"), -7},
    {"c", "КЛЮЧ от двери", "#FF0303", true, at("10:00:02.000"), 1LL << 40},
    {"d", "", "", false, QDateTime(), 0},
};

TEST_F(StoreTest, KeepsEveryValueInStoreOrder) {
    put(sample);
    EXPECT_EQ(all(), sample);
    EXPECT_EQ(all()[1].createDate.toMSecsSinceEpoch(), sample[1].createDate.toMSecsSinceEpoch());
    // A missing date has to come back as missing, not as some real moment such as the start of the
    // epoch.
    EXPECT_FALSE(all()[3].createDate.isValid());
}

TEST_F(StoreTest, ItsWorkRunsOnTheThreadNamedDb) {
    std::promise<std::string> name;
    // This thread blocks on the promise below, so the callback has to run without its help. It is
    // expected on the thread that resolves the fetch, which the store names as it starts.
    store()->fetch(NoteEntry::schema()).onResult([&name](const auto&) {
        name.set_value(async::thisThreadName());
    });
    EXPECT_EQ(name.get_future().get(), "db");
}

TEST_F(StoreTest, PersistReplacesByIdAndKeepsThePlace) {
    put(sample);
    Note changed = sample[1];
    changed.name = "a longer letter";
    changed.haveSeen = false;
    // The new record is dated 09:00:00, earlier than the dated ones in the sample, yet is expected
    // last: the order follows when a record was first stored, not its date, and replacing b leaves
    // it second.
    put({changed, {"e", "new", "Me", false, at("09:00:00"), 0}});
    EXPECT_EQ(idsOf(all()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(all()[1], changed);

    // Within one batch the last of an id wins.
    put({{"f", "first", "", false, {}, 0}, {"f", "second", "", false, {}, 0}});
    auto stored = all(Filter::id("f"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "second");
}

TEST_F(StoreTest, DataOutlivesTheStore) {
    put(sample);
    std::weak_ptr<daokit::Store> gone = held;
    // With the fixture's reference gone the store is destroyed, and its destructor joins the
    // thread, so its connection is closed before the next line. The read further down then opens a
    // new store over the same file.
    held.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(all(), sample);
}

struct FilterCase {
    const char* label;
    Filter filter;
    // Ids in store order, since the comparison is between lists and not between sets.
    std::vector<std::string> expected;
};

// The date cases pin down the bound: after .250 leaves out a, which is equal to it, and keeps b at
// .251, while .249 lets a in. The undated d matches neither. The Cyrillic cases need case folding
// beyond ASCII, which is as far as SQLite's built-in folding goes.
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
        // The previous case erased the records it matched, so each case starts again from the full
        // sample.
        ASSERT_TRUE(outcome(notes().erase()).ok());
        put(sample);
        EXPECT_EQ(idsOf(all(c.filter)), c.expected);

        // The same filter now drives an erase, and what is left must be the exact complement of
        // what the fetch returned. For "seen", which finds b and c, that is a and d.
        ASSERT_TRUE(outcome(notes().erase(c.filter)).ok());
        std::vector<std::string> kept;
        for (const auto& n : sample)
            if (std::find(c.expected.begin(), c.expected.end(), n.id) == c.expected.end())
                kept.push_back(n.id);
        EXPECT_EQ(idsOf(all()), kept);
    }
}

TEST_F(StoreTest, EraseWithoutFilterEmptiesOnlyThatKind) {
    put(sample);
    // Tags live in the same file through the same store but under another schema, so an erase that
    // reached beyond the notes would show up here.
    daokit::RecordDAO<Tag, TagEntry> tags(std::make_shared<TagTranslator>(), store());
    ASSERT_TRUE(outcome(tags.persist({{"t"}})).ok());
    ASSERT_TRUE(outcome(notes().erase()).ok());
    EXPECT_TRUE(all().empty());
    EXPECT_EQ(outcome(tags.fetch())->size(), 1u);
}

// Operands are bound, never spliced: quotes, statement breaks and LIKE wildcards are plain text.
TEST_F(StoreTest, HostileNamesAreFoundBackExactly) {
    // Several records come in pairs that only a wildcard would confuse: as a LIKE pattern "100%"
    // would also match "1000 sure", and "a_b" would also match "axb". The last id case would match
    // every record if its quotes were taken as SQL.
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
        EXPECT_EQ(idsOf(all(c.filter)), c.expected);
    }
    // No lookup has changed the table. The order matters too: as text q10 sorts before q2, so a
    // store that ordered by id would fail here.
    EXPECT_EQ(all(), hostile);
}

TEST_F(StoreTest, ATransactionIsStoredWholeOrNotAtAll) {
    put(sample);
    NoteDAO dao = notes();
    daokit::RecordDAO<Tag, TagEntry> tags(std::make_shared<TagTranslator>(), store());

    daokit::Transaction whole;
    dao.erase(whole, Filter::haveSeen(true));
    dao.put(whole, {{"e", "new", "", false, {}, 0}});
    tags.put(whole, {{"t"}});
    // Atomic because the callback runs on the store's thread. The store calls it before it
    // resolves the promise, so the flag is already set when the outcome is in.
    std::atomic<bool> committed = false;
    ASSERT_TRUE(outcome(store()->write(whole, [&committed] { committed = true; })).ok());
    EXPECT_TRUE(committed);
    // The changes apply in the order they were added: the erase takes b and c, then e is stored,
    // which leaves a, d and e.
    EXPECT_EQ(idsOf(all()), (std::vector<std::string>{"a", "d", "e"}));
    EXPECT_EQ(outcome(tags.fetch())->size(), 1u);

    // The last change cannot be made (tags have no seen flag): none of them is.
    WarningLog log;
    daokit::Transaction broken;
    // The first two changes succeed inside the open transaction, and the third makes attemptWrite
    // roll it back. Without the rollback the notes would be empty and there would be two tags.
    dao.erase(broken);
    tags.put(broken, {{"u"}});
    tags.erase(broken, Filter::haveSeen(true));
    committed = false;
    auto refused = outcome(store()->write(broken, [&committed] { committed = true; }));
    // Invalid is not a kind that may clear, so the write is answered at once instead of waiting at
    // the head of the queue.
    EXPECT_EQ(errorKind(refused), Error::Kind::invalid);
    EXPECT_FALSE(committed);
    EXPECT_EQ(idsOf(all()), (std::vector<std::string>{"a", "d", "e"}));
    EXPECT_EQ(outcome(tags.fetch())->size(), 1u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].contains("has no property")) << log.lines()[0].toStdString();
}

TEST_F(StoreTest, HandlersRunWhereTheyWereAttached) {
    QThread* main = QThread::currentThread();
    auto onMain =
        notes().fetch().then([main](const auto&) { return QThread::currentThread() == main; });
    EXPECT_EQ(awaited(onMain), true);

    // A future needs some value before the thread assigns the real one; false makes the check fail
    // if that never happens. The join makes the assignment visible here.
    async::Future<bool> offMain = async::ready(false);
    // This thread has no event loop and may be gone before the answer comes, so the handler cannot
    // count on it. The test asks only that the handler does not land on the main thread.
    std::thread([&] {
        offMain =
            notes().fetch().then([main](const auto&) { return QThread::currentThread() != main; });
    }).join();
    EXPECT_EQ(awaited(offMain), true);
}

// Work is done in the order asked for, whoever asks: a read sees every write asked for before it.
TEST_F(StoreTest, ThreadsShareTheStoreInTheOrderAsked) {
    constexpr int writers = 3, each = 40;
    std::vector<std::thread> threads;
    std::atomic<int> unseenReads = 0;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([this, w, &unseenReads] {
            auto dao = notes();
            for (int i = 0; i < each; ++i) {
                std::string id = std::to_string(w) + "-" + std::to_string(i);
                // The answer is deliberately not awaited: the fetch is queued behind this write
                // from the same thread, so it has to find the record anyway.
                dao.persist({{id, "name " + id, "", i % 2 == 0, {}, i}});
                auto read = dao.fetch(Filter::id(id)).result();
                if (!read || read->size() != 1) ++unseenReads;
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(unseenReads, 0);
    // Ids such as "2-17" are unique to a writer, so nothing is replaced and 3 * 40 = 120 records
    // remain. Every even i is marked seen, which makes 20 per writer and 60 in all.
    EXPECT_EQ(all().size(), std::size_t(writers * each));
    EXPECT_EQ(all(Filter::haveSeen(true)).size(), std::size_t(writers * each / 2));
}

// A failure that cannot clear is the answer at once, with one warning line per kind of failure,
// and leaves the store working; a read's failure is never an empty answer.
TEST_F(StoreTest, AFailureThatCannotClearIsTheAnswerAndLoggedOnce) {
    WarningLog log;
    daokit::RecordDAO<Tag, TagEntry> tags(std::make_shared<TagTranslator>(), store());
    // Three rounds fail six times but with only two descriptions, one for the fetch and one for
    // the erase. The failure log keys on the description and stays silent while the error is the
    // same, hence the two lines expected below.
    for (int i = 0; i < 3; ++i) {
        auto fetched = outcome(tags.fetch(Filter::nameEqualsIgnoringCase("x")));
        ASSERT_FALSE(fetched.ok());
        EXPECT_EQ(fetched.error().kind(), Error::Kind::invalid);
        EXPECT_EQ(errorKind(outcome(tags.erase(Filter::haveSeen(true)))), Error::Kind::invalid);
    }
    ASSERT_TRUE(outcome(tags.persist({{"t"}})).ok());
    EXPECT_EQ(outcome(tags.fetch())->size(), 1u);
    // Taken before the folder case, whose failed read logs a warning of its own.
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_TRUE(line.startsWith("daokit: ")) << line.toStdString();
        EXPECT_TRUE(line.contains("has no property")) << line.toStdString();
    }

    daokit::Configuration folder{roots.data.path() + "/folder.sqlite"};
    ASSERT_TRUE(QDir().mkpath(folder.path)); // a folder where the file should be
    NoteDAO unusable(std::make_shared<NoteTranslator>(), daokit::Store::forConfiguration(folder));
    auto read = outcome(unusable.fetch());
    ASSERT_FALSE(read.ok()) << "a store that cannot be read is not an empty one";
    // Unavailable is a kind that could pass, but reads do not wait as writes do: a failed fetch is
    // answered at its first try.
    EXPECT_EQ(read.error().kind(), Error::Kind::unavailable);
}

TEST_F(StoreTest, RemovalStartsAFreshFile) {
    put(sample);
    // The held store has its connections open: removal must close them first.
    daokit::Store::removeFiles(configuration());
    // Must come before the next read, because that read opens a new connection, which makes the
    // file again. The store itself lives on through the removal; only its connection was closed.
    EXPECT_FALSE(QFile::exists(configuration().path));
    EXPECT_TRUE(all().empty());
    put({sample[0]});
    EXPECT_EQ(all(), std::vector<Note>{sample[0]});
}

// Writes that meet a failure which may clear (a lock held elsewhere, a full disk, a file that has
// become read-only) wait for it, in the order they were asked for, and go on by themselves once
// it clears; the store says when they begin to wait and when they go on, and the log has one
// line for the wait, not one per try.
class WaitingStoreTest : public StoreTest {
protected:
    // The store asks for the shared scheduler each time it plans another try, so swapping it after
    // the base class has made its store still takes effect.
    WaitingStoreTest() { async::Scheduler::setShared(clock); }
    void observe() {
        {
            std::lock_guard guard(lock);
            told.clear();
        }
        // Observers are called on the store's thread, hence the mutex, and they cannot be taken
        // off again. Observing the same store twice would record each change twice.
        store()->observeHealth([this](const std::optional<Error>& waitingOn) {
            std::lock_guard guard(lock);
            told.push_back(waitingOn ? std::optional<Error::Kind>(waitingOn->kind())
                                     : std::nullopt);
        });
    }
    ~WaitingStoreTest() override {
        clock->settle();
        async::Scheduler::setShared(nullptr);
    }
    std::vector<std::optional<Error::Kind>> health() {
        std::lock_guard guard(lock);
        return told;
    }

    std::shared_ptr<async::VirtualScheduler> clock = std::make_shared<async::VirtualScheduler>();
    std::mutex lock;
    std::vector<std::optional<Error::Kind>> told;
};

struct Fault {
    const char* label;
    Error::Kind kind;
    // Puts the fault in place; what it returns lifts it.
    std::function<std::function<void()>(const daokit::Configuration&,
                                        std::shared_ptr<daokit::Store>&)>
        make;
};

const Fault faults[] = {
    {"another program holds the file", Error::Kind::locked,
     [](const daokit::Configuration& at, std::shared_ptr<daokit::Store>&) -> std::function<void()> {
         // A second connection takes the write lock, so each try fails as busy. Closing that
         // connection ends its transaction and frees the lock.
         sqlite3* holder = nullptr;
         EXPECT_EQ(sqlite3_open(at.path.toUtf8().constData(), &holder), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
         return [holder] { sqlite3_close(holder); };
     }},
    // The failing disk is met by connections opened from now on: the store is opened anew over
    // it (and opens a fresh connection for each try).
    {"the disk is full", Error::Kind::full,
     [](const daokit::Configuration& at,
        std::shared_ptr<daokit::Store>& held) -> std::function<void()> {
         held.reset();
         auto disk = std::make_shared<FaultyDisk>(FaultyDisk::Fault::full);
         held = daokit::Store::forConfiguration(at);
         // std::function needs something it can copy, so the disk sits in a shared pointer.
         // Dropping the last reference destroys it, and that lifts the fault.
         return [disk]() mutable { disk.reset(); };
     }},
    {"the file turned read-only", Error::Kind::readOnly,
     [](const daokit::Configuration& at,
        std::shared_ptr<daokit::Store>& held) -> std::function<void()> {
         held.reset();
         auto disk = std::make_shared<FaultyDisk>(FaultyDisk::Fault::readOnlyFile);
         held = daokit::Store::forConfiguration(at);
         return [disk]() mutable { disk.reset(); };
     }},
};

TEST_F(WaitingStoreTest, WritesWaitForAFailureThatMayClearAndGoOnInOrder) {
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.label);
        // The previous round left a, b and c behind; this goes through because its fault has been
        // lifted.
        ASSERT_TRUE(outcome(notes().erase()).ok());
        put({sample[0]});
        auto lift = fault.make(configuration(), held);
        // Only after the fault is in place, since making it may have replaced the store. The first
        // fault keeps the old store and the others open a new one, so each store gets a single
        // observer.
        observe();
        WarningLog log;
        auto first = notes().persist({sample[1]});
        auto second = notes().persist({sample[2]});
        // The read meets no fault handling of its own; it is held back only because the first
        // write stays at the head of the queue.
        auto read = notes().fetch();
        // Ten seconds of tries: none gives up, nothing is overtaken.
        clock->advance(10s);
        EXPECT_FALSE(first.isFinished());
        EXPECT_FALSE(second.isFinished());
        EXPECT_FALSE(read.isFinished());
        // Pauses grow from 100 ms to 200, 400 and so on up to the longest, so many tries fail in
        // this time. Observers are told only when the kind of failure changes, which gives one
        // entry.
        EXPECT_EQ(health(), (std::vector<std::optional<Error::Kind>>{fault.kind}));
        EXPECT_EQ(log.lines().size(), 1u) << "one line for the wait";
        if (!log.lines().empty()) {
            EXPECT_TRUE(log.lines()[0].contains("writes wait")) << log.lines()[0].toStdString();
        }

        lift();
        // The next try comes within the longest pause.
        clock->advance(daokit::Store::longestPause + 100ms);
        ASSERT_TRUE(first.isFinished());
        ASSERT_TRUE(second.isFinished());
        ASSERT_TRUE(read.isFinished());
        EXPECT_TRUE(first.result().ok());
        EXPECT_TRUE(second.result().ok());
        ASSERT_TRUE(read.result().ok());
        // Seeing b and c shows that the read ran after both writes, in the order asked for.
        EXPECT_EQ(idsOf(*read.result()), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(health(), (std::vector<std::optional<Error::Kind>>{fault.kind, std::nullopt}));
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_TRUE(log.lines()[1].contains("writes go on")) << log.lines()[1].toStdString();
    }
}

TEST_F(WaitingStoreTest, AWaitingWriteIsAnsweredGoneWhenTheStoreCloses) {
    put({sample[0]});
    held.reset();
    auto disk = std::make_unique<FaultyDisk>(FaultyDisk::Fault::full);
    held = store();
    auto waiting = notes().persist({sample[1]});
    auto behind = notes().fetch();
    clock->advance(5s);
    ASSERT_FALSE(waiting.isFinished());
    // Closing does not try a waiting write again: the store's thread abandons everything left in
    // its queue. The destructor joins that thread, so both futures are finished when this line
    // returns.
    held.reset(); // the last holder: the store closes
    ASSERT_TRUE(waiting.isFinished());
    EXPECT_EQ(errorKind(waiting.result()), Error::Kind::gone);
    ASSERT_TRUE(behind.isFinished());
    EXPECT_FALSE(behind.result().ok());
    // The read below opens a new store, which would otherwise meet the full disk as well.
    disk.reset();
    EXPECT_EQ(all(), std::vector<Note>{sample[0]}) << "nothing half-written";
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
        // The store closes when this function returns. SQLite folds the journal into the main file
        // when the last connection closes, so bytes damaged there later are not hidden by newer
        // pages in a journal.
        NoteDAO dao(std::make_shared<NoteTranslator>(), daokit::Store::forConfiguration(at));
        EXPECT_TRUE(outcome(dao.persist(sample)).ok());
        return at;
    };
    auto damage = [](const daokit::Configuration& at, qint64 offset, QByteArray bytes) {
        QFile file(at.path);
        // ReadWrite does not truncate, so only the given bytes change. It also creates a missing
        // file, which the cases that start from nothing rely on.
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(offset);
        file.write(bytes);
    };
    auto check = [](const daokit::Configuration& at) {
        // With no lock wait a held file is reported at once. The check gives up its store on
        // return, and closing a store first runs what is queued, so the result is already there.
        return daokit::Store::check(at, std::chrono::milliseconds(0)).result();
    };
    auto expect = [](const daokit::Store::Health& health, Verdict verdict, bool locked) {
        EXPECT_EQ(health.verdict, verdict) << health.error;
        EXPECT_EQ(health.locked, locked) << health.error;
        // The error text must be empty exactly when the verdict is healthy.
        EXPECT_EQ(health.error.empty(), verdict == Verdict::healthy) << health.error;
    };

    expect(check(stored("healthy")), Verdict::healthy, false);
    ASSERT_TRUE(QDir().mkpath(roots.data.path() + "/first"));
    // A file that does not exist yet, in a folder that does, counts as healthy: opening it starts
    // a new database.
    expect(check({roots.data.path() + "/first/records.sqlite"}), Verdict::healthy, false);

    auto header = stored("header");
    // An SQLite file begins with a 100-byte header, so this wipes out what marks it as a database
    // at all.
    damage(header, 0, QByteArray(100, 'x'));
    expect(check(header), Verdict::damaged, false);
    auto page = stored("page");
    // Here the header stays whole and the file still looks like a database; the damage has to be
    // found in the contents behind it.
    damage(page, 4096, QByteArray(64, '\xff'));
    expect(check(page), Verdict::damaged, false);
    daokit::Configuration text{roots.data.path() + "/text.sqlite"};
    damage(text, 0, QByteArray(8192, 'x'));
    auto notADatabase = check(text);
    expect(notADatabase, Verdict::damaged, false);
    EXPECT_NE(notADatabase.error.find("not a database"), std::string::npos) << notADatabase.error;

    daokit::Configuration folder{roots.data.path() + "/folder/records.sqlite"};
    // A folder stands where the file should be, and in the next case a plain file stands where the
    // folder should be. Neither says anything about damaged records, so neither may be called
    // damaged.
    ASSERT_TRUE(QDir().mkpath(folder.path));
    expect(check(folder), Verdict::unavailable, false);
    damage({roots.data.path() + "/plain"}, 0, "a file, not a folder");
    expect(check({roots.data.path() + "/plain/records.sqlite"}), Verdict::unavailable, false);

    auto locked = stored("locked");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(locked.path.toUtf8().constData(), &holder), SQLITE_OK);
    // With a write-ahead journal, BEGIN EXCLUSIVE alone still lets readers in. The exclusive
    // locking mode, set before the file is first used, keeps them out too, so the check meets the
    // lock.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    expect(check(locked), Verdict::unavailable, true);
    sqlite3_close(holder);
    expect(check(locked), Verdict::healthy, false);

    auto full = stored("full");
    {
        // The fault lasts only to the end of the block, so the store opened for the last loop
        // works on a sound disk.
        FaultyDisk disk(FaultyDisk::Fault::full);
        expect(check(full), Verdict::unavailable, false);
    }
    auto readOnly = stored("read-only");
    {
        FaultyDisk disk(FaultyDisk::Fault::readOnlyFolder);
        expect(check(readOnly), Verdict::unavailable, false);
    }
    // Being unavailable must have cost nothing: both files still hold the whole sample after the
    // failed checks.
    for (const auto& at : {full, readOnly}) {
        NoteDAO dao(std::make_shared<NoteTranslator>(), daokit::Store::forConfiguration(at));
        EXPECT_EQ(outcome(dao.fetch()).value(), sample) << at.path.toStdString();
    }
}

TEST_F(StoreTest, SetAsideKeepsTheFileWithItsJournalBesideAndNeverOverwrites) {
    put(sample);
    ASSERT_TRUE(QFile::exists(configuration().path + "-wal")); // the held store is open

    auto first = daokit::Store::setAside(configuration());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(QFileInfo(*first).path(), QFileInfo(configuration().path).path());
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith("test.sqlite.damaged-"))
        << first->toStdString();
    // Checked before the next read, which would create a new file under the old name.
    EXPECT_FALSE(QFile::exists(configuration().path));
    EXPECT_FALSE(QFile::exists(configuration().path + "-wal"));
    EXPECT_TRUE(all().empty()) << "the store starts a fresh file";

    put({sample[0]});
    // The second move may come at nearly the same wall-clock time as the first, and still needs a
    // name of its own.
    auto second = daokit::Store::setAside(configuration());
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*second, *first);

    // Each kept file still holds what was in it, journal and all.
    const std::pair<QString, std::vector<Note>> kept[] = {{*first, sample}, {*second, {sample[0]}}};
    for (const auto& [path, expected] : kept) {
        // The journals were moved under the kept name plus their own suffix, so SQLite finds them
        // beside the file when it is opened by that name.
        NoteDAO dao(std::make_shared<NoteTranslator>(), daokit::Store::forConfiguration({path}));
        EXPECT_EQ(outcome(dao.fetch()).value(), expected) << path.toStdString();
    }
    std::string why;
    held.reset();
    // With no file to move the answer is nullopt and the reason goes into the string; the calls
    // above leave that argument out, as it is optional.
    EXPECT_EQ(daokit::Store::setAside({roots.data.path() + "/none.sqlite"}, &why), std::nullopt);
    EXPECT_FALSE(why.empty());
}

} // namespace
