/*
 * Pushes batches of story records through a QueuePusher in virtual time and checks when each is
 * stored, what it switches on the way and when the batch completes. A batch becomes a row of
 * pushers that run one after another, so each record's moment is the sum of the waits before it,
 * and the tests compare exact milliseconds. Cancelling drops what still waits but lets the batch
 * complete. The last test swaps in a store on a faulty disk to show that a delivery holds back
 * those behind it until it is stored.
 */
#include <PipelineTesting.h>

#include <gameplay/ArtefactPushers.h>
#include <gameplay/MessagePushers.h>
#include <gameplay/QueuePusher.h>

#include <QTemporaryDir>

#include <FaultyDisk.h>
#include <sqlite3.h>

#include <StoreTesting.h>

#include <atomic>
#include <map>

using namespace pipeline_testing;

namespace {

class PushersTest : public PipelineTest {
protected:
    // Pushes the batch; the completion notes the virtual moment it ran.
    void push(const std::vector<Noda>& batch) {
        queue.push(batch, [this] {
            completions.fetch_add(1);
            completedAt.store(elapsed());
        });
    }

    // Stored record id → moment of storing, in milliseconds since the test began.
    std::map<std::string, qint64> storedTimes() const {
        // Messages and artefacts share one map, so a test that uses it must give them distinct
        // ids, or one moment hides the other.
        std::map<std::string, qint64> times;
        for (const auto& m : storedMessages())
            times[m.id] = elapsedAt(m.createDate);
        for (const auto& a : storedArtefacts())
            times[a.id] = elapsedAt(a.createDate);
        return times;
    }

    // The distance is in seconds; rounding to whole milliseconds lets it be compared with stored
    // moments exactly.
    qint64 typing(const Message& m) const {
        return std::llround(timeDistance->messageDistance(m) * 1000.0);
    }

    QueuePusher queue{services()};
    std::atomic<int> completions{0};
    // Stays -1 until a batch completes, as 0 would be a valid moment.
    std::atomic<qint64> completedAt{-1};
};

TEST_F(PushersTest, MixedBatchKeepsEveryDelayAndStoresAnswersLast) {
    auto robert = message("r", TellerType::robert, "Is anyone reading this?");
    auto answerA = message("a", TellerType::answer, "Yes");
    auto answerB = message("b", TellerType::answer, "Who is this?");
    auto automatic = message("auto", TellerType::answer, "<auto>");
    std::vector<Noda> batch = {robert,
                               message("s", TellerType::system, "Robert is online"),
                               answerA,
                               answerB,
                               automatic,
                               artefact("n", "noise"),
                               artefact("o", "offline"),
                               artefact("m", "music.3")};
    push(batch);
    ASSERT_EQ(queue.pushers().size(), 7u); // the two plain answers share one pusher

    const qint64 r = typing(robert);
    // The system line is stored at r + 1000 and the auto-answer takes the next second, so the
    // noise has its turn at r + 2000 and switches at r + 5000. Stopping one millisecond short
    // proves it is not early.
    clock->advance(std::chrono::milliseconds(r + 5000 - 1));
    EXPECT_FALSE(gameplay->isNoise->value()) << "noise switches 3 s after its turn comes";
    clock->advance(1ms);
    EXPECT_TRUE(gameplay->isNoise->value());
    EXPECT_EQ(storedTimes().count("n"), 0u) << "and is stored 3 s later";

    clock->advance(60s);
    // From its turn at r + 2000 the noise needs 6 s, which gives r + 8000, and the offline flag
    // another 6 s, which gives r + 14000. The music and the two answers add no wait, so they share
    // that moment, although the answers stood before the noise in the batch.
    const std::map<std::string, qint64> expected = {
        {"r", r},         {"s", r + 1000},  {"n", r + 8000}, {"o", r + 14000},
        {"m", r + 14000}, {"a", r + 14000}, {"b", r + 14000}};
    EXPECT_EQ(storedTimes(), expected) << "the auto-answer is never stored";
    EXPECT_EQ(completions.load(), 1);
    EXPECT_EQ(completedAt.load(), r + 14000);

    auto pending = gameplay->autoAnswerOptions->value();
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->message.id, "auto");
    // Due once the player has had the reading time of the two plain options.
    const qint64 reading = std::llround(timeDistance->answersDistance({answerA, answerB}) * 1000.0);
    EXPECT_EQ(elapsedAt(pending->date), r + 2000 + reading);

    ASSERT_EQ(audio->calls.size(), 1u);
    EXPECT_EQ(audio->calls[0].what, "play 0");
    auto good = tracks(SongId{"3"});
    auto played = audio->calls[0].tracks;
    // The tracks may be played in any order, so only their set is compared; the four-iterator form
    // also fails on a different length.
    EXPECT_TRUE(std::is_permutation(played.begin(), played.end(), good.begin(), good.end()));

    // Answers come back in store order, after everything else of the batch.
    auto stored = storedMessages();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[2].id, "a");
    EXPECT_EQ(stored[3].id, "b");
}

TEST_F(PushersTest, LoneAutoAnswerWaitsTheShortestReadingTime) {
    // The marker need not be the whole text: an answer that merely contains it is treated as
    // automatic too.
    push({message("auto", TellerType::answer, "Say nothing <auto>")});
    ASSERT_EQ(queue.pushers().size(), 1u);
    clock->advance(1s);
    auto pending = gameplay->autoAnswerOptions->value();
    ASSERT_TRUE(pending.has_value());
    // One second for its own turn plus five of reading time, the least there is when no plain
    // option stands beside it.
    EXPECT_EQ(elapsedAt(pending->date), 6000);
    EXPECT_TRUE(storedMessages().empty());
    EXPECT_EQ(completions.load(), 1);
}

// The completion is reported by a batch's last pusher. With no pusher there is nobody to report,
// so a caller that waits for the completion must not push an empty batch.
TEST_F(PushersTest, EmptyBatchMakesNoPusherAndNeverCompletes) {
    push({});
    clock->advance(10s);
    EXPECT_TRUE(queue.pushers().empty());
    EXPECT_EQ(completions.load(), 0);
}

TEST_F(PushersTest, FastModesShortenRobertToOneSecond) {
    struct Case {
        const char* name;
        bool debugFast, userFast, playedBefore, forwarding;
    };
    // The player's fast mode shortens a line only if it was played before, and then counts as
    // forwarding. The debug mode shortens even a new line, but without forwarding.
    const Case cases[] = {
        {"first time", false, true, false, false},
        {"replay in the player's fast mode", false, true, true, true},
        {"replay with the player's fast mode off", false, false, true, false},
        {"debug fast mode", true, false, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A line of its own each time: what was played stays played.
        auto line = message("r" + std::to_string(++n), TellerType::robert,
                            std::string(200, 'x')); // 8 s when typed
        settings->setFastMode(c.debugFast);
        settings->setUserFastMode(c.userFast);
        if (c.playedBefore) {
            ASSERT_TRUE(stored(played->save({PlayedObject{line.id}})));
        }
        // Removes the previous case's line, so that the single stored message below is this
        // case's; the played marks survive it.
        ASSERT_TRUE(wipe());
        QDateTime began = clock->now();
        queue.push({line}, {});
        // Half a second in, even the shortened wait of one second is still running, which is when
        // the forwarding flag has to be looked at.
        clock->advance(500ms);
        EXPECT_EQ(gameplay->isForwardingNow->value(), c.forwarding);
        clock->advance(20s);
        auto stored = storedMessages();
        ASSERT_EQ(stored.size(), 1u);
        qint64 expected = c.forwarding || c.debugFast ? 1000 : 8000;
        EXPECT_EQ(began.msecsTo(stored[0].createDate), expected);
    }
}

TEST_F(PushersTest, CancellingStopsWhatWaitsButStillCompletes) {
    push({message("r", TellerType::robert, "A long line that takes a while to type out"),
          message("s", TellerType::system, "Robert is online"), artefact("p", "photo1"),
          message("a", TellerType::answer, "Yes"), message("b", TellerType::answer, "No")});
    // Must stay shorter than the typing time of the first line, or that line would be stored
    // before the cancel.
    clock->advance(200ms); // Robert is typing
    queue.queue().cancelAll();
    clock->advance(60s);
    EXPECT_TRUE(storedMessages().empty()) << "neither the waiting line nor the rest is stored";
    EXPECT_TRUE(storedArtefacts().empty());
    EXPECT_EQ(completions.load(), 1) << "the last pusher still reports back";
}

TEST_F(PushersTest, CancellingWhilePlainLineWaitsDropsIt) {
    push({message("s", TellerType::system, "Robert is online"),
          message("h", TellerType::hidden, "x")});
    // Half of the system line's one-second wait.
    clock->advance(500ms);
    queue.queue().cancelAll();
    clock->advance(10s);
    EXPECT_TRUE(storedMessages().empty());
    EXPECT_EQ(completions.load(), 1);
}

TEST_F(PushersTest, AFlagWaitingWhenTheQueueIsCancelledIsDropped) {
    // Only a restart or a rewind cancels the queue, and both wipe the story the flag belonged to:
    // stored afterwards it would start the next story with noise on.
    struct Case {
        const char* name;
        std::chrono::milliseconds cancelAfter;
        bool noiseOnAfter;
    };
    // The noise switches 3 s after its turn and is stored after 6 s, so 1 s falls before the
    // switch and 4 s between the two. In the second case the noise stays on: cancelling drops the
    // record but does not undo a switch already made.
    const Case cases[] = {
        {"before the noise starts", 1s, false},
        {"after it started, before it is stored", 4s, true},
    };
    int expectedCompletions = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameplay->isNoise->setValue(false);
        push({artefact("n", "noise"), message("a", TellerType::answer, "Yes")});
        clock->advance(c.cancelAfter);
        queue.queue().cancelAll();
        clock->advance(10s);
        EXPECT_TRUE(storedArtefacts().empty());
        EXPECT_TRUE(storedMessages().empty()) << "the answers had not started";
        EXPECT_EQ(gameplay->isNoise->value(), c.noiseOnAfter);
        // The counter runs on across the cases, so each cancelled batch has to complete exactly
        // once.
        EXPECT_EQ(completions.load(), ++expectedCompletions);
    }
}

TEST_F(PushersTest, ArtefactNamesChooseTheirDelivery) {
    struct Case {
        std::string name;
        bool state;
        qint64 storedAfter;
        std::optional<bool> noiseAfter; // isNoise once delivered, when it switches
        std::string audioCall;          // empty: the music is not touched
    };
    // Names match exactly. The flags noise and offline take 6 s, while Noise with a capital is an
    // ordinary artefact stored at once. Music needs the dot, so musicbox leaves the audio alone;
    // music.7 and music.x stop what plays instead of starting something.
    const Case cases[] = {
        {"noise", true, 6000, true, ""},
        {"noise", false, 6000, false, ""},
        {"offline", true, 6000, std::nullopt, ""},
        {"Noise", true, 0, std::nullopt, ""},
        {"photo3", true, 0, std::nullopt, ""},
        {"musicbox", true, 0, std::nullopt, ""},
        {"music.3", true, 0, std::nullopt, "play 0"},
        {"music.7", true, 0, std::nullopt, "stop"},
        {"music.x", true, 0, std::nullopt, "stop"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (c.state ? " on" : " off"));
        // Starts from the opposite of the artefact's state, so that a switch is visible and a
        // missing one leaves !c.state behind, which is what the check below falls back to.
        gameplay->isNoise->setValue(!c.state);
        audio->calls.clear();
        std::string id = "art" + std::to_string(++n);
        QDateTime began = clock->now();
        queue.push({artefact(id, c.name, c.state)}, {});
        clock->advance(10s);
        std::vector<Artifact> stored;
        // Artefacts of earlier cases are still in the store, so this case's record is picked by
        // its id.
        for (const auto& a : storedArtefacts())
            if (a.id == id) stored.push_back(a);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(began.msecsTo(stored[0].createDate), c.storedAfter);
        EXPECT_EQ(gameplay->isNoise->value(), c.noiseAfter.value_or(!c.state));
        if (c.audioCall.empty()) {
            EXPECT_TRUE(audio->calls.empty());
        } else {
            ASSERT_EQ(audio->calls.size(), 1u);
            EXPECT_EQ(audio->calls[0].what, c.audioCall);
        }
    }
}

TEST_F(PushersTest, FlagArtefactReportsItsDelivery) {
    queue.push({artefact("f1", "photo2")}, {});
    clock->advance(1s);
    auto logged = events.take();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, "pushArtifact");
    // The event carries the name and the id, but not the artefact's state.
    tallykit::Parameters expected{{QStringLiteral("name"), QStringLiteral("photo2")},
                                  {QStringLiteral("id"), QStringLiteral("f1")}};
    EXPECT_EQ(logged[0].second, expected);
}

// A delivery is stored before the next one starts, however long its storage fails: while it may
// clear (a full disk here), each waits its turn and then all are stored in order; one that cannot
// be stored at all holds the queue, told once, as the story cannot go past it.
TEST_F(PushersTest, NoDeliveryIsLostOrOvertakenWhileStorageFails) {
    QTemporaryDir other;
    FaultyDisk disk; // under every connection of the store opened next
    auto records = openRecords(other.path());
    ASSERT_TRUE(records);
    // Only the services that reach the records are replaced, all four by ones over the same store;
    // a service left on the fixture's store would write past the faulty disk.
    auto failing = services();
    failing.messages = std::make_shared<MessagesService>(records);
    failing.artifacts = std::make_shared<ArtifactsService>(records);
    failing.playedObjects = std::make_shared<PlayedObjectService>(records);
    failing.records = records;
    QueuePusher waitingQueue(failing);
    std::atomic<int> done{0};
    const std::vector<Noda> batch = {
        message("r", TellerType::robert, "Hello"), message("s", TellerType::system, "x"),
        artefact("p", "photo1"), artefact("m", "music.1"), message("a", TellerType::answer, "Yes")};
    disk.set(FaultyDisk::Fault::full);
    waitingQueue.push(batch, [&] { done.fetch_add(1); });
    clock->advance(60s);
    EXPECT_EQ(done.load(), 0) << "the first line is not stored: nothing after it is";
    EXPECT_TRUE(records->messages().empty());
    // One pusher for each of the five records: the first is still trying, the other four have not
    // had their turn.
    EXPECT_EQ(waitingQueue.queue().operationCount(), 5u) << "every pusher waits its turn";

    disk.set(FaultyDisk::Fault::none);
    clock->advance(60s);
    EXPECT_EQ(done.load(), 1);
    std::vector<std::string> ids;
    // Sorted by creation, so the ids show the order of delivery: the batch's order without its two
    // artefacts.
    for (const auto& m : byCreation(records->messages()))
        ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"r", "s", "a"}));
    EXPECT_EQ(records->artefacts().size(), 2u);
    const auto messagesNow = records->messages();
    // Equal moments are allowed, since deliveries without a wait of their own can share one.
    for (std::size_t i = 1; i < messagesNow.size(); ++i)
        EXPECT_LE(messagesNow[i - 1].createDate, messagesNow[i].createDate)
            << "story moments only go forward";

    // A table the records cannot be written into: the line waits for good, and says so once.
    ASSERT_TRUE(runSql(records->store()->configuration().path,
                       "DROP TABLE messages; CREATE TABLE messages (other TEXT)"));
    WarningLog warnings;
    waitingQueue.push(
        {message("r2", TellerType::robert, "Still there?"), message("s2", TellerType::system, "y")},
        [&] { done.fetch_add(1); });
    clock->advance(60s);
    // Still the 1 of the first batch: the second has not completed, and both its pushers remain in
    // the queue.
    EXPECT_EQ(done.load(), 1);
    EXPECT_EQ(waitingQueue.queue().operationCount(), 2u);
    auto lines = warnings.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& line) { return line.contains("cannot be stored"); }),
              1);
    // These two would not finish by themselves, and their completion refers to done, which is
    // destroyed before the queue, so they are cancelled while it exists.
    waitingQueue.queue().cancelAll();
}

} // namespace
