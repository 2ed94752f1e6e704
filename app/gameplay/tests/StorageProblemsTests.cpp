/*
 * Proves that a storage problem is told once for each kind, to the player as an alert and to the
 * log as a line, however often it is reported. The fixture hands a recording presenter to a
 * StorageProblems reporter. One test calls the reporter from several threads, one switches the
 * language first, and one lets QueuePusher run into a failing disk. Each settles the clock before
 * it reads the recorded alerts, because presenting happens on the main thread and not inside
 * report().
 */
#include <PipelineTesting.h>

#include <alerts/AlertPresenter.h>
#include <gameplay/QueuePusher.h>
#include <alerts/StorageProblems.h>
#include <utilities/Language.h>

#include <FaultyDisk.h>
#include <StoreTesting.h>

#include <atomic>
#include <thread>

using namespace pipeline_testing;
using Kind = vesperholm::StorageProblems::Kind;

namespace {

// Keeps the alerts it is asked to show, on the main thread.
class Alerts final : public AlertPresenter {
public:
    void present(std::shared_ptr<AlertViewModel> alert) override { shown.push_back(alert); }
    std::vector<std::shared_ptr<AlertViewModel>> shown;
};

class StorageProblemsTest : public PipelineTest {
protected:
    StorageProblemsTest() {
        // The language source is shared by the whole process, so English is pinned here and the
        // destructor puts an empty source back. The check for the button text "OK" relies on it.
        Language::setPreferredLanguagesSource([] { return QStringList{"en"}; });
    }
    ~StorageProblemsTest() override { Language::setPreferredLanguagesSource({}); }

    std::shared_ptr<Alerts> alerts = std::make_shared<Alerts>();
    std::shared_ptr<StorageProblems> problems =
        std::make_shared<StorageProblems>(alerts);
};

const Kind allKinds[] = {Kind::recordsDamaged, Kind::recordsFailing, Kind::endingNotSaved,
                         Kind::endingsDamaged};

TEST_F(StorageProblemsTest, EachKindIsLoggedAndShownOnceWhateverTheThread) {
    WarningLog log;
    std::vector<std::thread> threads;
    // Four threads, fifty rounds and four kinds make 800 reports with differing details, which
    // must shrink to four log lines and four alerts.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < 50; ++i)
                for (Kind kind : allKinds)
                    problems->report(kind, QStringLiteral("failure %1 of thread %2").arg(i).arg(t));
        });
    for (auto& thread : threads)
        thread.join();
    // The recording list has no lock, so it is read only after the threads are joined and the main
    // thread has worked off what they posted.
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
    // The threads race, so the order of the alerts is not fixed; each kind is looked up among the
    // texts instead of by position. A localized text equal to its key would mean that the table
    // has no entry for it.
    for (Kind kind : allKinds) {
        EXPECT_TRUE(problems->hasReported(kind));
        const QString key = StorageProblems::textKey(kind);
        EXPECT_NE(localized(key), key) << "in the interface table: " << key.toStdString();
        EXPECT_TRUE(texts.contains(localized(key))) << key.toStdString();
    }
    for (const auto& line : log.lines())
        EXPECT_TRUE(line.startsWith("storage: ")) << line.toStdString();
}

TEST_F(StorageProblemsTest, TheAlertSpeaksThePlayersLanguage) {
    // The reporter was built by the fixture before this switch, so the text must be chosen at the
    // report or later, not at construction.
    Language::setCurrent(Language::russian);
    problems->report(Kind::recordsFailing, "disk full");
    clock->settle();
    ASSERT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(alerts->shown[0]->text, localized(StorageProblems::textKey(Kind::recordsFailing)));
    // The fixed Russian words guard against both sides of the comparison above falling back to the
    // same text.
    EXPECT_TRUE(alerts->shown[0]->text.contains(QStringLiteral("прогресс")));
    EXPECT_EQ(alerts->shown[0]->okButton->text, QStringLiteral("Понятно"));
}

// A disk that fills up (or a file that turns read-only) while the story is delivered: every
// delivery fails, the story moves on, and the player and the log hear of it once.
TEST_F(StorageProblemsTest, DeliveriesOnAFailingDiskAreOneAlertAndTheSaveStaysWhole) {
    struct Case {
        const char* label;
        FaultyDisk::Fault fault;
    };
    const Case cases[] = {{"disk full", FaultyDisk::Fault::full},
                          {"read-only file", FaultyDisk::Fault::readOnlyFile}};
    const std::vector<Message> saved = {message("m1", TellerType::robert, "earlier"),
                                        message("m2", TellerType::me, "mine")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FaultyDisk disk; // under the save's connections from the start
        // The label names the file, so each case gets a save of its own and the second does not
        // meet records of the first.
        const daokit::Configuration save{roots.data.path() + "/" + c.label + ".sqlite"};
        auto services = this->services();
        auto open = [&] {
            auto store = daokit::Store::forConfiguration(save);
            services.messages = std::make_shared<MessagesService>(store);
            services.artifacts = std::make_shared<ArtifactsService>(store);
        };
        open();
        ASSERT_EQ(awaited(services.messages->save(saved)), true);
        ASSERT_EQ(awaited(services.artifacts->save({artefact("a1", "key")})), true);
        if (c.fault == FaultyDisk::Fault::readOnlyFile) {
            // A read-only file is met by the connections opened after it became so.
            services.messages.reset();
            services.artifacts.reset();
            disk.set(c.fault);
            open();
        } else {
            disk.set(c.fault); // the disk fills up under the open save
        }
        // A reporter tells each kind once, so a reporter kept from the first case would stay
        // silent in the second. The alert list is shared and is emptied for the same reason.
        auto reporter = std::make_shared<StorageProblems>(alerts);
        services.storageProblems = reporter;
        alerts->shown.clear();
        QueuePusher queue(services);
        WarningLog log;
        std::atomic<int> done{0};
        for (int round = 0; round < 3; ++round) {
            const std::string n = std::to_string(round);
            queue.push({message("r" + n, TellerType::robert, "Hello?"),
                        message("s" + n, TellerType::system, "x"), artefact("n" + n, "noise"),
                        artefact("k" + n, "lamp"), message("a" + n, TellerType::answer, "Yes")},
                       [&] { done.fetch_add(1); });
        }
        // The virtual time has to outlast the delays of all three rounds, or the count of finished
        // deliveries would fall short.
        clock->advance(300s);

        EXPECT_EQ(done.load(), 3) << "the story moves on";
        clock->settle();
        ASSERT_EQ(alerts->shown.size(), 1u);
        EXPECT_EQ(alerts->shown[0]->text,
                  localized(StorageProblems::textKey(Kind::recordsFailing)));
        // The reporter's line and one per store operation that failed; none per delivery.
        auto lines = log.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const QString& l) { return l.startsWith("storage: "); }),
                  1);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const QString& l) { return l.startsWith("daokit: persist"); }),
                  2)
            << "messages and artefacts";
        for (const auto& line : lines)
            EXPECT_FALSE(line.startsWith("push: ")) << line.toStdString();

        // Equality with the first two messages shows both that reading still works and that none
        // of the nine pushed messages got in. For artefacts a failed read counts as an empty list,
        // which fails the check for one.
        EXPECT_EQ(services.messages->dao.fetchNowOrFail(), saved) << "the save stays whole";
        EXPECT_EQ(services.artifacts->dao.fetchNowOrFail().value_or(std::vector<Artifact>()).size(),
                  1u);
    }
}

} // namespace
