/*
 * Runs the message, artefact and played object services against one shared store and checks what
 * they save, find, order and delete. The helpers at the top build records on a fixed day and wait
 * for futures, turning a missing answer or a failed read into a test failure plus a default value.
 * A typical test saves records in a deliberately mixed order, reads them back and compares ids, so
 * both selection and order are checked. Reads come in two forms, futures and immediate calls whose
 * names end in Now, and several tests expect the same result from both. The last test makes the
 * store fail on purpose and expects failures rather than empty results.
 */
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>

#include <StoreTesting.h>
#include <TemporaryRoots.h>

#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vesperholm;
using daokit::Filter;

namespace {

// Times are in UTC on one fixed day, so comparisons don't depend on the machine's time zone.
// Milliseconds are optional: both "10:00:01" and "10:00:01.001" parse.
QDateTime at(const char* time) {
    return QDateTime(QDate(2026, 3, 1),
                     QTime::fromString(QString::fromLatin1(time), Qt::ISODateWithMs), Qt::UTC);
}

Message message(const std::string& id, const char* time, bool seen = false,
                TellerType type = TellerType::robert) {
    Message m{id, id, "text of " + id, "", seen, true, at(time)};
    // The type goes through its setter because the record keeps it as raw text in typeValue.
    m.setType(type);
    return m;
}

Artifact artifact(const std::string& id, const std::string& name, const char* time,
                  bool seen = false, bool state = true) {
    // The record takes state before seen, the reverse of this function's parameters. Both are
    // bool, so swapping them would still compile.
    return {id, "element " + id, name, state, seen, at(time)};
}

template <class R> std::vector<std::string> idsOf(const std::vector<R>& records) {
    std::vector<std::string> ids;
    for (const auto& r : records)
        ids.push_back(r.id);
    return ids;
}

// Takes the immediate reads, where an empty optional means failure. It records that failure and
// goes on with an empty list, so the caller's comparison still runs.
template <class R> std::vector<std::string> idsOf(const std::optional<std::vector<R>>& records) {
    EXPECT_TRUE(records.has_value()) << "the store failed";
    return idsOf(records.value_or(std::vector<R>()));
}

// Serves futures of plain values, such as the bool of a write. An unanswered write yields false as
// well as a recorded failure. EXPECT is used because gtest's ASSERT macros need a function that
// returns void.
template <class T> T valueOf(const async::Future<T>& future) {
    auto value = awaited(future);
    EXPECT_TRUE(value.has_value()) << "the store did not answer";
    return value.value_or(T());
}

// A read: answered, and not a failure.
template <class T> T valueOf(const async::Future<std::optional<T>>& future) {
    // Two layers of optional: the outer one is empty when no answer came, the inner one when the
    // store answered with a failure. Overload resolution prefers this version for such futures
    // because it is the more specialised.
    auto value = awaited(future);
    EXPECT_TRUE(value.has_value()) << "the store did not answer";
    EXPECT_TRUE(value && value->has_value()) << "the store failed";
    return value && *value ? **value : T();
}

// A read that answered, with nothing: the store failed.
template <class T> bool answeredNothing(const async::Future<std::optional<T>>& future) {
    // A call that never completes gives false here, so silence can't pass for a reported failure.
    auto value = awaited(future);
    return value && !value->has_value();
}

// An immediate read, not a failure.
template <class T> T known(const std::optional<T>& read) {
    EXPECT_TRUE(read.has_value()) << "the store failed";
    return read.value_or(T());
}

using Ids = std::vector<std::string>;

// gtest builds a new fixture for each test, so records don't carry over between tests.
class RecordsTest : public ::testing::Test {
protected:
    TemporaryRoots roots;
    // Members are built in declaration order: the path needs roots, and the three services need
    // the store. Keep them in this order.
    std::shared_ptr<daokit::Store> store =
        daokit::Store::forConfiguration(DatabaseHelper::configuration(roots.dataFolder()));
    MessagesService messages{store};
    ArtifactsService artifacts{store};
    PlayedObjectService played{store};
};

// Matching is exact and case-sensitive: "#FF0303" is an answer, but "#ff0303" falls back to
// robert, as does the empty string.
TEST(TellerTypeTest, RawValuesReadAndWrite) {
    const std::pair<const char*, TellerType> raws[] = {{"Robert", TellerType::robert},
                                                       {"Me", TellerType::me},
                                                       {"#FF0303", TellerType::answer},
                                                       {"#038003", TellerType::system},
                                                       {"#800303", TellerType::hidden}};
    for (const auto& [raw, type] : raws) {
        EXPECT_EQ(tellerTypeOf(raw), type) << raw;
        Message m;
        m.setType(type);
        EXPECT_EQ(m.typeValue, raw);
        EXPECT_EQ(m.type(), type);
    }
    // Robert's colour, and every colour the game gives no meaning, read as his lines.
    for (const char* other : {"#000000", "#ff0303", "#0000FF", "robert", "me", ""})
        EXPECT_EQ(tellerTypeOf(other), TellerType::robert) << other;
}

TEST_F(RecordsTest, UnseenComeByCreationWithTiesInStoreOrder) {
    ASSERT_TRUE(
        valueOf(messages.save({message("late", "10:00:02"), message("first", "10:00:01"),
                               message("seen", "09:00:00", true), message("second", "10:00:01")})));
    // "first" and "second" share 10:00:01, so their saved order decides, and "late" follows at
    // 10:00:02 although it was saved before both.
    EXPECT_EQ(idsOf(valueOf(messages.getUnseen())), (Ids{"first", "second", "late"}));
    EXPECT_EQ(idsOf(messages.getUnseenNow()), (Ids{"first", "second", "late"}));
    EXPECT_EQ(idsOf(valueOf(messages.getSeen())), (Ids{"seen"}));
    EXPECT_EQ(idsOf(valueOf(messages.getAll())), (Ids{"seen", "first", "second", "late"}));

    // The calling thread is noted before the read starts, to check that the continuation runs on
    // it and not on a thread of the store.
    QThread* main = QThread::currentThread();
    auto where = messages.getUnseen().then(
        [main](const MessagesService::Lines&) { return QThread::currentThread() == main; });
    EXPECT_TRUE(valueOf(where));
}

TEST_F(RecordsTest, SavingASeenCopyMovesAMessageOutOfTheQueue) {
    Message line = message("m", "10:00:00");
    ASSERT_TRUE(valueOf(messages.save({line, message("n", "10:00:01")})));
    line.haveSeen = true;
    // Saving under an existing id replaces the record, so the total stays at two.
    ASSERT_TRUE(valueOf(messages.save({line})));
    EXPECT_EQ(idsOf(valueOf(messages.getUnseen())), (Ids{"n"}));
    // Compares whole records, so the text, type and time must survive the round trip too.
    EXPECT_EQ(valueOf(messages.getSeen()), std::vector<Message>{line});
    EXPECT_EQ(valueOf(messages.getAll()).size(), 2u);
}

TEST_F(RecordsTest, AnswersComeInStoreOrderAndGoTogether) {
    ASSERT_TRUE(valueOf(messages.save({message("r", "10:00:00"),
                                       message("b", "10:00:05", false, TellerType::answer),
                                       message("a", "10:00:01", true, TellerType::answer),
                                       message("me", "10:00:02", true, TellerType::me)})));
    // Answers are not sorted by time: "b" from 10:00:05 precedes "a" from 10:00:01 because it was
    // saved first. The seen flag doesn't matter either.
    EXPECT_EQ(idsOf(valueOf(messages.getAnswers())), (Ids{"b", "a"}));
    EXPECT_TRUE(valueOf(messages.deleteAnswers()));
    EXPECT_TRUE(valueOf(messages.getAnswers()).empty());
    EXPECT_EQ(idsOf(valueOf(messages.getAll())), (Ids{"r", "me"}));
}

TEST_F(RecordsTest, DeleteAfterKeepsWhatWasCreatedAtTheMoment) {
    ASSERT_TRUE(valueOf(messages.save({message("before", "10:00:00.999"), message("at", "10:00:01"),
                                       message("after", "10:00:01.001")})));
    ASSERT_TRUE(valueOf(
        artifacts.save({artifact("before", "x", "10:00:00.999"), artifact("at", "y", "10:00:01"),
                        artifact("after", "z", "10:00:01.001")})));
    // The limit itself is kept: with 10:00:01, the records at 10:00:00.999 and 10:00:01 stay and
    // the one at 10:00:01.001 goes. This needs milliseconds to be stored.
    EXPECT_TRUE(valueOf(messages.deleteAfter(at("10:00:01"))));
    EXPECT_TRUE(valueOf(artifacts.deleteAfter(at("10:00:01"))));
    EXPECT_EQ(idsOf(valueOf(messages.getAll())), (Ids{"before", "at"}));
    EXPECT_EQ(idsOf(valueOf(artifacts.get(std::nullopt))), (Ids{"before", "at"}));

    EXPECT_TRUE(valueOf(messages.deleteAll()));
    EXPECT_TRUE(valueOf(messages.getAll()).empty());
    // Clearing the messages leaves the artefacts in the same store alone.
    EXPECT_EQ(valueOf(artifacts.get(std::nullopt)).size(), 2u);
}

TEST_F(RecordsTest, ArtifactsComeByCreation) {
    const std::vector<Artifact> stored = {
        artifact("m3", "Music.3", "10:00:03", true), artifact("k", "key", "10:00:01"),
        artifact("m1", "music.1", "10:00:02"), artifact("n", "noise", "10:00:01", true, false)};
    ASSERT_TRUE(valueOf(artifacts.save(stored)));
    // "k" and "n" tie at 10:00:01 and keep their saved order, then come "m1" at 10:00:02 and "m3"
    // at 10:00:03, giving indices 1, 3, 2, 0.
    EXPECT_EQ(valueOf(artifacts.get(std::nullopt)),
              (std::vector<Artifact>{stored[1], stored[3], stored[2], stored[0]}));
    EXPECT_EQ(idsOf(valueOf(artifacts.get(Filter::nameContainsIgnoringCase("music")))),
              (Ids{"m1", "m3"}));
    // "n" is listed although its state is false: the seen and unseen reads look at haveSeen alone.
    EXPECT_EQ(idsOf(valueOf(artifacts.getSeen())), (Ids{"n", "m3"}));
    EXPECT_EQ(idsOf(valueOf(artifacts.getUnseen())), (Ids{"k", "m1"}));
    EXPECT_EQ(idsOf(artifacts.getUnseenNow()), (Ids{"k", "m1"}));
    EXPECT_TRUE(valueOf(artifacts.deleteAll()));
    EXPECT_TRUE(known(artifacts.getUnseenNow()).empty());
}

TEST_F(RecordsTest, TheEngineFindsArtefactsByNameIgnoringCase) {
    ASSERT_TRUE(valueOf(artifacts.save({artifact("later", "KEY", "10:00:05", true, false),
                                        artifact("k", "key", "10:00:01"),
                                        artifact("ring", "keyring", "10:00:00")})));
    // The whole name must match, so "keyring" is left out even though it is the oldest. The two
    // matches come by creation time, whatever their case or state.
    auto found = valueOf(artifacts.withName("Key"));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].id, "k");
    EXPECT_EQ(found[0].name, "key");
    EXPECT_TRUE(found[0].state);
    EXPECT_EQ(found[0].createDate, at("10:00:01"));
    EXPECT_EQ(found[1].id, "later");
    EXPECT_FALSE(found[1].state);
    EXPECT_TRUE(valueOf(artifacts.withName("door")).empty());
}

// One artefact node gives several items under one id: all of them are kept, and saving an item
// again replaces only that item.
TEST_F(RecordsTest, ItemsOfOneNodeAreKeptSideBySide) {
    ASSERT_TRUE(valueOf(artifacts.save({artifact("node", "key", "10:00:01"),
                                        artifact("node", "letter", "10:00:01", false, false)})));
    // Id and name together identify an artefact. This save matches "node" with "key" and turns its
    // haveSeen to true, while "letter" stays as it was.
    ASSERT_TRUE(valueOf(artifacts.save({artifact("node", "key", "10:00:01", true)})));
    auto all = valueOf(artifacts.get(std::nullopt));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "key");
    EXPECT_TRUE(all[0].haveSeen);
    EXPECT_EQ(all[1].name, "letter");
    EXPECT_EQ(valueOf(artifacts.withName("letter")).size(), 1u);
}

// Names go to the store as bound values: quotes, statement breaks and wildcards are plain text.
TEST_F(RecordsTest, NamesFullOfSqlAreFoundBackExactly) {
    const std::vector<std::string> names = {
        "it's", "say \"hi\"",  "a; DROP TABLE artifacts; --", "50%", "5_0", "50", "back\\slash",
        "Ключ", "ДНЕВНИК Анны"};
    // Ids follow the index, so "a3" is "50%". All share one time, so they must come back in saved
    // order.
    std::vector<Artifact> stored;
    for (std::size_t i = 0; i < names.size(); ++i)
        stored.push_back(artifact("a" + std::to_string(i), names[i], "10:00:00"));
    ASSERT_TRUE(valueOf(artifacts.save(stored)));
    EXPECT_EQ(valueOf(artifacts.get(std::nullopt)), stored);

    // byName holds the ids whose whole name matches, containing those with the asked text anywhere
    // in the name.
    struct Case {
        std::string asked;
        Ids byName, containing;
    };
    // As a wildcard, "%" would match all nine names, but only "50%" may be found. "50" is
    // contained in "50%" and "50" but not in "5_0". The last rows check that case is ignored for
    // Cyrillic too.
    const std::vector<Case> cases = {
        {"IT'S", {"a0"}, {"a0"}},
        {"SAY \"HI\"", {"a1"}, {"a1"}},
        {"a; drop table ARTIFACTS; --", {"a2"}, {"a2"}},
        {"%", {}, {"a3"}},
        {"50%", {"a3"}, {"a3"}},
        {"_", {}, {"a4"}},
        {"5_0", {"a4"}, {"a4"}},
        {"50", {"a5"}, {"a3", "a5"}},
        {"BACK\\SLASH", {"a6"}, {"a6"}},
        {"\\", {}, {"a6"}},
        {"кЛЮЧ", {"a7"}, {"a7"}},
        {"дневник анны", {"a8"}, {"a8"}},
        {"анн", {}, {"a8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(idsOf(valueOf(artifacts.withName(c.asked))), c.byName);
        EXPECT_EQ(idsOf(valueOf(artifacts.get(Filter::nameContainsIgnoringCase(c.asked)))),
                  c.containing);
    }
    // All nine artefacts are still there after the searches, including the one whose text would
    // drop the table.
    EXPECT_EQ(valueOf(artifacts.get(std::nullopt)).size(), names.size());
}

TEST_F(RecordsTest, PlayedObjectsOutliveARestart) {
    ASSERT_TRUE(valueOf(played.save({{"ID_1"}, {"ID_2"}})));
    // The message shares its id with a played object, so clearing messages must not take the
    // played record with it.
    ASSERT_TRUE(valueOf(messages.save({message("ID_1", "10:00:00")})));
    ASSERT_TRUE(valueOf(messages.deleteAll()));
    ASSERT_TRUE(valueOf(artifacts.deleteAll()));
    EXPECT_EQ(known(played.findNow("ID_1")), std::vector<PlayedObject>{{"ID_1"}});
    EXPECT_TRUE(played.wasPlayedNow("ID_1"));
    EXPECT_TRUE(known(played.findNow("ID_3")).empty());
    // Played ids are case-sensitive, unlike artefact names.
    EXPECT_FALSE(played.wasPlayedNow("id_1"));
}

// Every call completes, and a failure says so: a read answers nothing (not an empty store) and a
// write false.
TEST_F(RecordsTest, EveryCallOfAFailingStoreCompletesWithItsFailure) {
    // A folder where the database file should be: every call fails.
    ASSERT_TRUE(QDir().mkpath(store->configuration().path));
    // Created before the calls so that it can collect their warnings. The failures must leave at
    // least one line.
    WarningLog log;
    EXPECT_TRUE(answeredNothing(messages.getUnseen()));
    EXPECT_TRUE(answeredNothing(messages.getAll()));
    EXPECT_FALSE(valueOf(messages.save({message("m", "10:00:00")})));
    EXPECT_FALSE(valueOf(messages.deleteAnswers()));
    EXPECT_TRUE(answeredNothing(artifacts.withName("key")));
    EXPECT_FALSE(valueOf(artifacts.deleteAfter(at("10:00:00"))));
    EXPECT_FALSE(valueOf(played.save({{"p"}})));
    EXPECT_EQ(messages.getUnseenNow(), std::nullopt);
    EXPECT_EQ(artifacts.getUnseenNow(), std::nullopt);
    EXPECT_EQ(played.findNow("p"), std::nullopt);
    // This call returns a plain bool, so a failure looks the same as "not played". Use findNow
    // where the difference matters.
    EXPECT_FALSE(played.wasPlayedNow("p"));
    EXPECT_FALSE(log.lines().empty());
}

} // namespace
