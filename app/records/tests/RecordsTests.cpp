/*
 * Checks the records kept in memory against the store file beneath them, through the message,
 * artefact and played-object services that share one `Records`. Changes reach it either by a
 * service's `save` or as a `RecordChanges` given to `Records::write`, and both return a future
 * that `stored` waits for before the results are read. The helpers at the top build records at
 * moments of one fixed day, so order and cuts depend on the time text alone. The fixture gives
 * each test its own folder, store and records, and `reread` opens the file afresh to show what a
 * new launch would find.
 */
#include <daokit/RecordDAO.h>
#include <daokit/Store.h>
#include <records/ArtifactTranslator.h>
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <records/Records.h>

#include <StoreTesting.h>
#include <TemporaryRoots.h>

#include <QDir>
#include <QThread>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace vesperholm;
using daokit::Filter;

namespace {

// The date is fixed and the zone is UTC, so moments compare by their time alone, whatever the
// machine's zone. Milliseconds are read when given, which lets a test place a record at
// 10:00:00.999, just before 10:00:01.
QDateTime at(const char* time) {
    return QDateTime(QDate(2026, 3, 1),
                     QTime::fromString(QString::fromLatin1(time), Qt::ISODateWithMs), Qt::UTC);
}

Message message(const std::string& id, const char* time, bool seen = false,
                TellerType type = TellerType::robert) {
    // The id fills the first two fields and appears in the text, so records with different ids
    // differ in content too. The type is set afterwards through its setter.
    Message m{id, id, "text of " + id, "", seen, true, at(time)};
    m.setType(type);
    return m;
}

Artifact artifact(const std::string& id, const std::string& name, const char* time,
                  bool seen = false, bool state = true) {
    return {id, "element " + id, name, state, seen, at(time)};
}

// Keeps the order of the records, so comparing the result with a list checks the sequence as well
// as which records are there.
template <class R> std::vector<std::string> idsOf(const std::vector<R>& records) {
    std::vector<std::string> ids;
    for (const auto& r : records)
        ids.push_back(r.id);
    return ids;
}

// Waits for the write and tells three outcomes apart: no answer, an error whose message is
// printed, and success. It only notes failures; the caller's ASSERT_TRUE on the returned bool is
// what stops the test before it reads records that were never written.
template <class T> bool stored(const async::Future<Result<T>>& future) {
    auto value = awaited(future);
    EXPECT_TRUE(value.has_value()) << "the store did not answer";
    EXPECT_TRUE(value && value->ok()) << (value && !value->ok() ? value->error().message() : "");
    return value && value->ok();
}

using Ids = std::vector<std::string>;

class RecordsTest : public ::testing::Test {
protected:
    // What the file holds, read by records of their own: the ones in use are let go first.
    std::shared_ptr<Records> reread() {
        // The weak pointer proves the release. Each service is built from the same shared pointer,
        // so all three are replaced by ones holding nullptr, otherwise the old records would live
        // on. After this call a test must use the returned records, not the fixture's members.
        std::weak_ptr<Records> old = records;
        records.reset();
        messages = MessagesService(nullptr);
        artifacts = ArtifactsService(nullptr);
        played = PlayedObjectService(nullptr);
        EXPECT_TRUE(old.expired());
        auto again = Records::open(store).result();
        EXPECT_TRUE(again.ok());
        // A failed open gives nullptr, so the caller has to assert on the result before using it.
        return again ? again.value() : nullptr;
    }

    // Declaration order matters: the folder must exist before the store is configured with it, the
    // store before the records are opened from it, and the records before the services take them.
    // Destruction runs the other way round.
    TemporaryRoots roots;
    std::shared_ptr<daokit::Store> store =
        daokit::Store::forConfiguration(DatabaseHelper::configuration(roots.dataFolder()));
    std::shared_ptr<Records> records = Records::open(store).result().value();
    MessagesService messages{records};
    ArtifactsService artifacts{records};
    PlayedObjectService played{records};
};

TEST(TellerTypeTest, RawValuesReadAndWrite) {
    // Text that is the name of an enumerator is not its raw value: "me" reads as robert.
    for (const char* other : {"#000000", "#ff0303", "#0000FF", "robert", "me", ""})
        EXPECT_EQ(tellerTypeOf(other), TellerType::robert) << other;
}

TEST_F(RecordsTest, UnseenComeByCreationWithTiesInStoreOrder) {
    // Saved out of time order on purpose. "first" and "second" share 10:00:01, so only their order
    // in the store can put "first" ahead, while "late" at 10:00:02 moves from the front to the
    // end.
    ASSERT_TRUE(
        stored(messages.save({message("late", "10:00:02"), message("first", "10:00:01"),
                              message("seen", "09:00:00", true), message("second", "10:00:01")})));
    EXPECT_EQ(idsOf(messages.getUnseen()), (Ids{"first", "second", "late"}));
    EXPECT_EQ(idsOf(messages.getSeen()), (Ids{"seen"}));
    EXPECT_EQ(idsOf(messages.getAll()), (Ids{"seen", "first", "second", "late"}));
}

TEST_F(RecordsTest, SavingASeenCopyMovesAMessageOutOfTheQueue) {
    Message line = message("m", "10:00:00");
    ASSERT_TRUE(stored(messages.save({line, message("n", "10:00:01")})));
    line.haveSeen = true;
    // Saving under an id already stored replaces that message: two remain, not three.
    ASSERT_TRUE(stored(messages.save({line})));
    EXPECT_EQ(idsOf(messages.getUnseen()), (Ids{"n"}));
    EXPECT_EQ(messages.getSeen(), std::vector<Message>{line});
    EXPECT_EQ(messages.getAll().size(), 2u);
}

TEST_F(RecordsTest, AnswersComeInStoreOrderAndGoTogether) {
    ASSERT_TRUE(stored(messages.save({message("r", "10:00:00"),
                                      message("b", "10:00:05", false, TellerType::answer),
                                      message("a", "10:00:01", true, TellerType::answer),
                                      message("me", "10:00:02", true, TellerType::me)})));
    // Unlike the other lists, answers are not sorted by creation: "b" at 10:00:05 stays ahead of
    // "a" at 10:00:01 because it was saved first. Being seen does not leave "a" out.
    EXPECT_EQ(idsOf(messages.getAnswers()), (Ids{"b", "a"}));
    RecordChanges answersGo;
    answersGo.deleteAnswers = true;
    EXPECT_TRUE(stored(records->write(answersGo)));
    EXPECT_TRUE(messages.getAnswers().empty());
    EXPECT_EQ(idsOf(messages.getAll()), (Ids{"r", "me"}));
}

TEST_F(RecordsTest, DeleteAfterKeepsWhatWasCreatedAtTheMoment) {
    // One millisecond either side of the cut shows that it is strict: a record made exactly at
    // 10:00:01 stays and one at 10:00:01.001 goes.
    ASSERT_TRUE(stored(messages.save({message("before", "10:00:00.999"), message("at", "10:00:01"),
                                      message("after", "10:00:01.001")})));
    ASSERT_TRUE(stored(
        artifacts.save({artifact("before", "x", "10:00:00.999"), artifact("at", "y", "10:00:01"),
                        artifact("after", "z", "10:00:01.001")})));
    RecordChanges cut;
    cut.deleteAfter = at("10:00:01");
    EXPECT_TRUE(stored(records->write(cut)));
    EXPECT_EQ(idsOf(messages.getAll()), (Ids{"before", "at"}));
    EXPECT_EQ(idsOf(artifacts.getAll()), (Ids{"before", "at"})) << "one cut for both";
}

TEST_F(RecordsTest, ArtifactsComeByCreation) {
    const std::vector<Artifact> all = {
        artifact("m3", "Music.3", "10:00:03", true), artifact("k", "key", "10:00:01"),
        artifact("m1", "music.1", "10:00:02"), artifact("n", "noise", "10:00:01", true, false)};
    ASSERT_TRUE(stored(artifacts.save(all)));
    // "k" and "n" tie at 10:00:01 and keep their saved order, then come "m1" at 10:00:02 and "m3"
    // at 10:00:03, which gives indexes 1, 3, 2, 0.
    EXPECT_EQ(artifacts.getAll(), (std::vector<Artifact>{all[1], all[3], all[2], all[0]}));
    EXPECT_EQ(idsOf(artifacts.withNameContaining("music")), (Ids{"m1", "m3"}));
    EXPECT_EQ(idsOf(artifacts.getSeen()), (Ids{"n", "m3"}));
    EXPECT_EQ(idsOf(artifacts.getUnseen()), (Ids{"k", "m1"}));
}

TEST_F(RecordsTest, TheEngineFindsArtefactsByNameIgnoringCase) {
    // The latest artefact is saved first, so finding "k" ahead of it shows that matches are sorted
    // by creation. "keyring" must not match, since the whole name is compared, and an artefact
    // whose state is false is still found.
    ASSERT_TRUE(stored(artifacts.save({artifact("later", "KEY", "10:00:05", true, false),
                                       artifact("k", "key", "10:00:01"),
                                       artifact("ring", "keyring", "10:00:00")})));
    auto found = artifacts.withName("Key");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].id, "k");
    EXPECT_EQ(found[0].name, "key");
    EXPECT_TRUE(found[0].state);
    EXPECT_EQ(found[0].createDate, at("10:00:01"));
    EXPECT_EQ(found[1].id, "later");
    EXPECT_FALSE(found[1].state);
    EXPECT_TRUE(artifacts.withName("door").empty());
}

// One artefact node gives several items under one id: all of them are kept, and saving an item
// again replaces only that item.
TEST_F(RecordsTest, ItemsOfOneNodeAreKeptSideBySide) {
    ASSERT_TRUE(stored(artifacts.save({artifact("node", "key", "10:00:01"),
                                       artifact("node", "letter", "10:00:01", false, false)})));
    // Only the seen flag differs from the first save. The item is matched by id and name together,
    // so "letter" under the same id is untouched, and "key" keeps its place in front.
    ASSERT_TRUE(stored(artifacts.save({artifact("node", "key", "10:00:01", true)})));
    auto all = artifacts.getAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "key");
    EXPECT_TRUE(all[0].haveSeen);
    EXPECT_EQ(all[1].name, "letter");
    EXPECT_EQ(artifacts.withName("letter").size(), 1u);
}

// The engine's questions are answered from memory; they must find what the store's own caseless
// queries find, names full of SQL and of other scripts included.
TEST_F(RecordsTest, NamesAreFoundInMemoryExactlyAsTheStoreFindsThem) {
    // The ids follow the position here, a0 to a11, and the cases below refer to them. `%` and `_`
    // are wildcards in SQL's LIKE, so these names show whether they are taken literally.
    const std::vector<std::string> names = {
        "it's",        "say \"hi\"", "a; DROP TABLE artifacts; --",
        "50%",         "5_0",        "50",
        "back\\slash", "Ключ",       "ДНЕВНИК Анны",
        "Straße",      "ǅungla",     "ΣΊΣΥΦΟΣ"};
    std::vector<Artifact> all;
    for (std::size_t i = 0; i < names.size(); ++i)
        all.push_back(artifact("a" + std::to_string(i), names[i], "10:00:00"));
    ASSERT_TRUE(stored(artifacts.save(all)));
    EXPECT_EQ(artifacts.getAll(), all);

    // Reads through the store directly, bypassing the records in memory, so the two answers are
    // reached independently.
    daokit::RecordDAO<Artifact, ArtifactEntry> disk(std::make_shared<ArtifactTranslator>(), store);
    auto fromStore = [&](const daokit::Filter& filter) {
        auto read = disk.fetch(filter).result();
        EXPECT_TRUE(read.ok());
        return read ? idsOf(read.value()) : Ids();
    };
    struct Case {
        std::string asked;
        Ids byName, containing;
    };
    // "50" equals only a5 but is also contained in "50%", hence a3 and a5; "5_0" does not contain
    // it. As a wildcard, "%" would match every name, but only a3 holds the character itself.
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
        {"STRASSE", {}, {}}, // simple case folding: ß stays itself
        {"STRAßE", {"a9"}, {"a9"}},
        {"ǆungla", {"a10"}, {"a10"}},
        {"σίσυφος", {"a11"}, {"a11"}},
    };
    // Every case is put to both sides, in memory and in the store, as a whole name and as a part
    // of one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(idsOf(artifacts.withName(c.asked)), c.byName);
        EXPECT_EQ(idsOf(artifacts.withNameContaining(c.asked)), c.containing);
        EXPECT_EQ(fromStore(daokit::Filter::nameEqualsIgnoringCase(c.asked)), c.byName);
        EXPECT_EQ(fromStore(daokit::Filter::nameContainsIgnoringCase(c.asked)), c.containing);
    }
}

TEST_F(RecordsTest, PlayedObjectsOutliveARestart) {
    // "ID_1" is used for a played object and for a message, so the wipe below has to remove one
    // and leave the other.
    ASSERT_TRUE(stored(played.save({{"ID_1"}, {"ID_2"}})));
    ASSERT_TRUE(stored(messages.save({message("ID_1", "10:00:00")})));
    RecordChanges restart;
    restart.wipe = true;
    ASSERT_TRUE(stored(records->write(restart)));
    EXPECT_TRUE(messages.getAll().empty());
    EXPECT_TRUE(played.wasPlayed("ID_1"));
    EXPECT_FALSE(played.wasPlayed("ID_3"));
    // Played ids are compared with case, unlike artefact names.
    EXPECT_FALSE(played.wasPlayed("id_1"));
    auto again = reread();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->wasPlayed("ID_2"));
}

// Whatever is written, the records in memory are what a launch would read back from the file.
TEST_F(RecordsTest, WhatIsInMemoryIsWhatTheFileHolds) {
    RecordChanges first;
    first.messages = {message("r1", "10:00:00", true), message("r2", "10:00:01"),
                      message("o1", "10:00:02", false, TellerType::answer),
                      message("o2", "10:00:02", false, TellerType::answer)};
    first.artefacts = {artifact("n", "noise", "10:00:01"), artifact("k", "key", "10:00:03")};
    first.played = {{"r1"}};
    DeliveryPlan plan;
    plan.records = {Noda(message("r3", "10:00:04")), Noda(artifact("k2", "ring", "10:00:04"))};
    plan.continueFrom = "next";
    first.plan = plan;
    ASSERT_TRUE(stored(records->write(first)));
    EXPECT_EQ(records->plan()->delivered, 0) << "a new plan starts with nothing delivered";

    // "o1" is among the answers being dropped and is also written anew as the player's line, all
    // in one write.
    RecordChanges answer;
    answer.deleteAnswers = true;
    answer.messages = {message("o1", "10:00:05", true, TellerType::me),
                       message("r2", "10:00:01", true)};
    answer.delivered = 1;
    ASSERT_TRUE(stored(records->write(answer)));

    RecordChanges rewind;
    // The cut takes "o1", now at 10:00:05, and "k" at 10:00:03. "n" is written again in the same
    // change with a new state and stays, as its moment is before the cut.
    rewind.deleteAfter = at("10:00:02");
    rewind.artefacts = {artifact("n", "noise", "10:00:01", true, false)};
    ASSERT_TRUE(stored(records->write(rewind)));

    // Taken before `reread`, which lets these records go.
    const auto messagesNow = records->messages();
    const auto artefactsNow = records->artefacts();
    const auto planNow = records->plan();
    const auto newest = records->newestMoment();
    EXPECT_EQ(idsOf(messagesNow), (Ids{"r1", "r2"}));
    EXPECT_EQ(idsOf(artefactsNow), (Ids{"n"}));
    ASSERT_TRUE(planNow);
    EXPECT_EQ(planNow->delivered, 1);

    auto again = reread();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->messages(), messagesNow);
    EXPECT_EQ(again->artefacts(), artefactsNow);
    ASSERT_TRUE(again->plan());
    EXPECT_EQ(again->plan()->plan, planNow->plan);
    EXPECT_EQ(again->plan()->delivered, planNow->delivered);
    EXPECT_TRUE(again->wasPlayed("r1"));
    EXPECT_EQ(again->newestMoment(), newest);
}

TEST_F(RecordsTest, ObserversHearOfEachWriteWithTheRecordsUpToDate) {
    auto owner = std::make_shared<int>(0);
    std::mutex lock;
    std::vector<std::pair<std::size_t, bool>> heard; // messages in memory, and whether a wipe
    // The callback captures a plain pointer, since a shared one held inside the records' own
    // observer would keep them alive. The lock guards `heard` in case the call comes from another
    // thread.
    records->observe(owner, [&, records = records.get()](const RecordChanges& changes) {
        std::lock_guard guard(lock);
        heard.emplace_back(records->messages().size(), changes.wipe);
    });
    ASSERT_TRUE(stored(messages.save({message("a", "10:00:00"), message("b", "10:00:01")})));
    RecordChanges wipe;
    wipe.wipe = true;
    ASSERT_TRUE(stored(records->write(wipe)));
    // The observer lasts as long as its owner: the save after this must add no third entry to
    // `heard`.
    owner.reset();
    ASSERT_TRUE(stored(messages.save({message("c", "10:00:02")})));
    std::lock_guard guard(lock);
    EXPECT_EQ(heard, (std::vector<std::pair<std::size_t, bool>>{{2, false}, {0, true}}));
}

// A store that cannot be read is not an empty one: it cannot be opened at all. A write that
// cannot be stored changes nothing in memory either.
TEST_F(RecordsTest, AStoreThatCannotBeReadIsNeverTakenForAnEmptyOne) {
    WarningLog log;
    daokit::Configuration folder{roots.data.path() + "/folder/records.sqlite"};
    ASSERT_TRUE(QDir().mkpath(folder.path)); // a folder where the file should be
    auto opened = Records::open(daokit::Store::forConfiguration(folder)).result();
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().kind(), Error::Kind::unavailable);

    ASSERT_TRUE(stored(messages.save({message("m", "10:00:00")})));
    // The store's own statements cannot make this table: the write is refused as it stands.
    ASSERT_TRUE(runSql(store->configuration().path,
                       "DROP TABLE played_objects; CREATE TABLE played_objects (other TEXT)"));
    // The message alone could be stored, but the played object cannot, as its table now has a
    // different column. Both belong to one write, so the message must not appear in memory either.
    RecordChanges both;
    both.messages = {message("n", "10:00:01")};
    both.played = {{"n"}};
    auto refused = awaited(records->write(both));
    ASSERT_TRUE(refused.has_value());
    ASSERT_FALSE(refused->ok());
    EXPECT_EQ(refused->error().kind(), Error::Kind::damaged);
    EXPECT_EQ(idsOf(messages.getAll()), (Ids{"m"})) << "nothing of it is in memory";
    EXPECT_FALSE(played.wasPlayed("n"));
}

} // namespace
