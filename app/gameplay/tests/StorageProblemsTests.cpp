/*
 * Checks what the player and the log are told when storage fails. Reported problems are told once
 * per kind, as one log line and one alert, from whichever thread they come. Writes that can still
 * succeed later take another path: the store's health observer hands its state to the reporter,
 * which shows a waiting status and no alert until the writes go through. The tests let the virtual
 * clock run before reading the alerts or the status.
 */
#include <PipelineTesting.h>

#include <alerts/AlertPresenter.h>
#include <alerts/StorageProblems.h>
#include <gameplay/QueuePusher.h>

#include <FaultyDisk.h>
#include <StoreTesting.h>

#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace pipeline_testing;
using Kind = vesperholm::StorageProblems::Kind;

namespace {

// Keeps the alerts it is asked to show, on the main thread.
class Alerts final : public AlertPresenter {
public:
    void present(std::shared_ptr<AlertViewModel> alert) override { shown.push_back(alert); }
    // Not locked: it is filled on the main thread and read there after the clock has settled.
    std::vector<std::shared_ptr<AlertViewModel>> shown;
};

class StorageProblemsTest : public PipelineTest {
protected:
    QString localized(const QString& key) const { return strings->localized(key); }

    std::shared_ptr<Alerts> alerts = std::make_shared<Alerts>();
    // Must stay declared after alerts, since members are initialised in that order and this one is
    // built from it.
    std::shared_ptr<StorageProblems> problems = std::make_shared<StorageProblems>(alerts, strings);
};

// A kind missing here goes untested; the counts of four in the first test go with this list.
const Kind allKinds[] = {Kind::recordsDamaged, Kind::recordsFailing, Kind::endingNotSaved,
                         Kind::endingsDamaged};

TEST_F(StorageProblemsTest, EachKindIsLoggedAndShownOnceWhateverTheThread) {
    WarningLog log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t] {
            // Every thread goes through all the kinds, so they compete to be first with each: 4
            // threads, 50 rounds and 4 kinds make 800 reports, of which four may be told.
            for (int i = 0; i < 50; ++i)
                for (Kind kind : allKinds)
                    problems->report(kind, QStringLiteral("failure %1 of thread %2").arg(i).arg(t));
        });
    for (auto& thread : threads)
        thread.join();
    // The reports came from other threads; the alerts reach the presenter when the main thread's
    // pending work runs.
    clock->settle();

    EXPECT_EQ(log.lines().size(), 4u);
    ASSERT_EQ(alerts->shown.size(), 4u);
    QStringList texts;
    for (const auto& alert : alerts->shown) {
        texts << alert->text;
        ASSERT_TRUE(alert->okButton.has_value());
        EXPECT_EQ(alert->okButton->text, "OK");
        EXPECT_FALSE(alert->cancelButton.has_value());
    }
    for (Kind kind : allKinds) {
        EXPECT_TRUE(problems->hasReported(kind));
        const QString key = StorageProblems::textKey(kind);
        // A key missing from the table comes back as itself, so a text that differs from its key
        // proves there is an entry.
        EXPECT_NE(localized(key), key) << "in the interface table: " << key.toStdString();
        // Which thread reports a kind first is open, so the texts are looked up without regard to
        // order.
        EXPECT_TRUE(texts.contains(localized(key))) << key.toStdString();
    }
    for (const auto& line : log.lines())
        EXPECT_TRUE(line.startsWith("storage: ")) << line.toStdString();
}

TEST_F(StorageProblemsTest, TheAlertSpeaksThePlayersLanguage) {
    strings->setCurrent(Language::russian);
    problems->report(Kind::recordsFailing, "disk full");
    clock->settle();
    ASSERT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(alerts->shown[0]->text, localized(StorageProblems::textKey(Kind::recordsFailing)));
    // The comparison above would also pass if both sides fell back to another language; a Russian
    // word rules that out.
    EXPECT_TRUE(alerts->shown[0]->text.contains(QStringLiteral("прогресс")));
    EXPECT_EQ(alerts->shown[0]->okButton->text, QStringLiteral("Понятно"));
}

// A disk that fills up (or a file that turns read-only) while the story is delivered: every
// delivery fails, the story moves on, and the player and the log hear of it once.
// Storage that fails in a way that may clear costs no line and puts up no alert: the deliveries
// wait, one calm status says so while they do, and once the fault is gone they are all stored,
// in order, and the status goes.
TEST_F(StorageProblemsTest, DeliveriesWaitOnAFailingDiskWithOneCalmStatusAndNoAlert) {
    struct Case {
        const char* label;
        FaultyDisk::Fault fault;
        Error::Kind kind;
        bool metOnOpening; // a fault met by connections opened after it, not by an open one
    };
    const Case cases[] = {
        {"disk full", FaultyDisk::Fault::full, Error::Kind::full, false},
        {"read-only file", FaultyDisk::Fault::readOnlyFile, Error::Kind::readOnly, true}};
    const std::vector<Message> saved = {message("m1", TellerType::robert, "earlier"),
                                        message("m2", TellerType::me, "mine")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir folder;
        FaultyDisk disk; // under the save's connections from the start
        ASSERT_TRUE(stored(MessagesService(openRecords(folder.path())).save(saved)));
        // The read-only fault is met by connections opened after it, so it has to be set before
        // the records are opened below. The earlier save is already done by then.
        if (c.metOnOpening) disk.set(c.fault);
        auto services = this->services();
        auto records = openRecords(folder.path());
        ASSERT_TRUE(records);
        services.messages = std::make_shared<MessagesService>(records);
        services.artifacts = std::make_shared<ArtifactsService>(records);
        services.playedObjects = std::make_shared<PlayedObjectService>(records);
        services.records = records;
        // A reporter for each case: one that has told of a kind does not tell of it again, which
        // would hide a repeated alert in the second case.
        auto reporter = std::make_shared<StorageProblems>(alerts, strings);
        services.storageProblems = reporter;
        // Called with the error while writes wait and with nothing once they succeed, which is
        // what sets and clears the status checked below.
        records->store()->observeHealth(
            [reporter](const std::optional<Error>& on) { reporter->writesWait(on); });
        alerts->shown.clear();
        disk.set(c.fault);
        QueuePusher queue(services);
        WarningLog log;
        std::atomic<int> done{0};
        for (int round = 0; round < 3; ++round) {
            // The round's number keeps the ids distinct, so the order across rounds can be checked
            // as well.
            const std::string n = std::to_string(round);
            queue.push({message("r" + n, TellerType::robert, "Hello?"),
                        message("s" + n, TellerType::system, "x"), artefact("n" + n, "noise"),
                        artefact("k" + n, "lamp"), message("a" + n, TellerType::answer, "Yes")},
                       [&] { done.fetch_add(1); });
        }
        clock->advance(300s);
        EXPECT_EQ(done.load(), 0) << "the story waits for its first line";
        EXPECT_TRUE(alerts->shown.empty());
        EXPECT_EQ(reporter->waiting->value(), localized(StorageProblems::waitingKey(c.kind)));
        EXPECT_NE(localized(StorageProblems::waitingKey(c.kind)),
                  StorageProblems::waitingKey(c.kind))
            << "the status has words of its own";
        auto lines = log.lines();
        // Fifteen records are waiting and the first is tried again and again, yet the log gets a
        // single line.
        EXPECT_EQ(lines.size(), 1u) << "one line for the wait, none per try or per delivery";

        disk.set(FaultyDisk::Fault::none);
        clock->advance(300s);
        EXPECT_EQ(done.load(), 3);
        EXPECT_EQ(reporter->waiting->value(), std::nullopt);
        EXPECT_TRUE(alerts->shown.empty());
        std::vector<std::string> ids;
        for (const auto& m : byCreation(records->messages()))
            ids.push_back(m.id);
        // The two lines saved before the fault come first, then the rounds one after another; the
        // artefacts are counted separately, two in each of three rounds.
        EXPECT_EQ(ids, (std::vector<std::string>{"m1", "m2", "r0", "s0", "a0", "r1", "s1", "a1",
                                                 "r2", "s2", "a2"}));
        EXPECT_EQ(records->artefacts().size(), 6u);
    }
}

} // namespace
