/*
 * Gives each test a complete pipeline that runs on virtual time. Building the fixture creates the
 * services over one store and makes its clock the shared scheduler. A test then pushes records,
 * advances the clock and reads the results from the store, the audio player's calls or the event
 * log. The clock is advanced by hand, so delays of many seconds cost no real time and can be
 * checked to the millisecond.
 */
#pragma once

// What pipeline tests share: a temporary data root, virtual time that waits for the record store
// and the operation queues, the real services over a fresh database, and fakes for the audio
// player and the analytics hub.

#include <TemporaryRoots.h>
#include <async/Scheduler.h>
#include <audio/AudioPlayerProtocol.h>
#include <daokit/Store.h>
#include <preferences/DefaultsSettings.h>
#include <gameplay/GameplayService.h>
#include <gameplay/Pusher.h>
#include <gameplay/TimeDistance.h>
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/DeliveryPlanService.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <tallykit/Tracker.h>
#include <utilities/Language.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pipeline_testing {

using namespace vesperholm;
using namespace std::chrono_literals;

// Records what the game asked of the audio player.
class FakeAudioPlayer final : public AudioPlayerProtocol {
public:
    struct Call {
        std::string what;
        std::vector<Mp3Track> tracks;
    };
    void stop() override { calls.push_back({"stop", {}}); }
    void play(const std::vector<Mp3Track>& tracks, int index) override {
        // The start index becomes part of the name, so a test can compare it as "play 0".
        calls.push_back({"play " + std::to_string(index), tracks});
    }
    void playSound(const Mp3Sound& sound) override { calls.push_back({"sound " + sound.resourceName, {}}); }
    void fadeOut(std::function<void()> completion, double) override {
        calls.push_back({"fadeOut", {}});
        // Calls back at once instead of after the fade, so code that waits for its end goes on
        // without the clock.
        if (completion) completion();
    }
    void unmute() override { calls.push_back({"unmute", {}}); }
    void mute() override { calls.push_back({"mute", {}}); }
    std::vector<Call> calls;
};

// Keeps the analytics events, from any thread.
class EventLog final : public tallykit::Provider {
public:
    // The tracker is shared by the whole process, so the log is installed once, on first use, and
    // serves all tests.
    static EventLog& installed() {
        static std::shared_ptr<EventLog> log = [] {
            auto made = std::make_shared<EventLog>();
            tallykit::Tracker::shared().install({made});
            return made;
        }();
        return *log;
    }
    void reportLaunch(const tallykit::LaunchOptions&) override {}
    void identifyUser(const std::optional<QString>&) override {}
    void setUserProperties(const tallykit::UserProperties&) override {}
    void recordEvent(const QString& name, const std::optional<tallykit::Parameters>& parameters) override {
        // Events may be recorded on one thread while a test takes them on another.
        std::lock_guard guard(lock);
        // An event without parameters is kept with an empty set, so tests need not tell the two
        // apart.
        events.push_back({name, parameters.value_or(tallykit::Parameters{})});
    }
    // Hands over the events and empties the log in one step under the lock, so none is lost or
    // seen twice.
    std::vector<std::pair<QString, tallykit::Parameters>> take() {
        std::lock_guard guard(lock);
        return std::exchange(events, {});
    }

private:
    std::mutex lock;
    std::vector<std::pair<QString, tallykit::Parameters>> events;
};

class PipelineTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the clock and the settings exist by now. Taking the
    // events drops whatever an earlier test left in the shared log.
    PipelineTest() {
        async::Scheduler::setShared(clock);
        Language::use(roots.roots().stringsFolder(), settings->defaults);
        events.take();
    }
    ~PipelineTest() override {
        // Has to come first: work still pending needs the scheduler, which the next line takes
        // away. The members of a derived fixture are already destroyed here.
        clock->settle();
        async::Scheduler::setShared(nullptr);
        Language::use({}, nullptr);
    }

    // Virtual time since the test began, in milliseconds.
    qint64 elapsed() const { return start.msecsTo(clock->now()); }
    qint64 elapsedAt(const QDateTime& moment) const { return start.msecsTo(moment); }

    // The date is left unset; the pusher stamps it on delivery, and a test that stores the message
    // directly has to do so itself.
    static Message message(const std::string& id, TellerType type, const std::string& text) {
        Message m{id, id, text, "", false, true, QDateTime()};
        m.setType(type);
        return m;
    }
    // The state defaults to true, which for a noise artefact means switched on.
    static Artifact artefact(const std::string& id, const std::string& name, bool state = true) {
        return Artifact{id, id, name, state, false, QDateTime()};
    }

    std::vector<Message> storedMessages() const { return messages->dao.fetchNow(); }
    std::vector<Artifact> unseenArtefacts() const {
        // A failed read counts as no artefacts.
        return artifacts->getUnseenNow().value_or(std::vector<Artifact>());
    }
    std::vector<Artifact> storedArtefacts() const { return artifacts->dao.fetchNow(); }

    // Declared first and so destroyed last, after the store and the settings that work in its
    // folders. The members below depend on the same order, as each uses only those above it.
    TemporaryRoots roots;
    std::shared_ptr<async::VirtualScheduler> clock = std::make_shared<async::VirtualScheduler>();
    // Taken before any test advances the clock, so elapsed times count from zero.
    QDateTime start = clock->now();
    std::shared_ptr<daokit::Store> store =
        daokit::Store::forConfiguration(DatabaseHelper::configuration(roots.dataFolder()));
    std::shared_ptr<MessagesService> messages = std::make_shared<MessagesService>(store);
    std::shared_ptr<ArtifactsService> artifacts = std::make_shared<ArtifactsService>(store);
    std::shared_ptr<PlayedObjectService> played = std::make_shared<PlayedObjectService>(store);
    std::shared_ptr<DeliveryPlanService> plans = std::make_shared<DeliveryPlanService>(store);
    std::shared_ptr<DefaultsSettings> settings =
        DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder());
    std::shared_ptr<GameplayService> gameplay = GameplayService::make(artifacts);
    std::shared_ptr<TimeDistance> timeDistance = std::make_shared<TimeDistance>();
    std::shared_ptr<FakeAudioPlayer> audio = std::make_shared<FakeAudioPlayer>();
    EventLog& events = EventLog::installed();

    PipelineServices services() const {
        // Filled by position, so the order must follow the struct. The last service is null, which
        // sends failed saves to the log, where a test can find them.
        return {messages, artifacts, played, settings, gameplay, timeDistance, audio, plans, nullptr};
    }
};

} // namespace pipeline_testing
