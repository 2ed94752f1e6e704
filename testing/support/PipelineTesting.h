#pragma once

// What pipeline tests share: a temporary data root, virtual time that waits for the record store
// and the operation queues, the real services over a fresh database, and fakes for the audio
// player and the analytics hub.

#include <AnalyticsLog.h>
#include <FakeAudioPlayer.h>
#include <OpenedRecords.h>
#include <TemporaryRoots.h>
#include <async/Scheduler.h>
#include <daokit/RecordDAO.h>
#include <daokit/Store.h>
#include <gameplay/GameplayService.h>
#include <gameplay/Pusher.h>
#include <gameplay/TimeDistance.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactTranslator.h>
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/MessageTranslator.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <records/Records.h>
#include <utilities/StringTables.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pipeline_testing {

using namespace vesperholm;
using namespace std::chrono_literals;

using test_support::FakeAudioPlayer;
using EventLog = test_support::AnalyticsLog;

class PipelineTest : public ::testing::Test {
protected:
    PipelineTest() {
        async::Scheduler::setShared(clock);
        events.take();
    }
    ~PipelineTest() override {
        clock->settle();
        async::Scheduler::setShared(nullptr);
    }

    // Virtual time since the test began, in milliseconds.
    qint64 elapsed() const { return start.msecsTo(clock->now()); }
    qint64 elapsedAt(const QDateTime& moment) const { return start.msecsTo(moment); }

    static Message message(const std::string& id, TellerType type, const std::string& text) {
        Message m{id, id, text, "", false, true, QDateTime()};
        m.setType(type);
        return m;
    }
    static Artifact artefact(const std::string& id, const std::string& name, bool state = true) {
        return Artifact{id, id, name, state, false, QDateTime()};
    }

    // Waits for a write; the test fails when it was not stored.
    static bool stored(const async::Future<Result<Done>>& write) {
        auto done = write.result();
        EXPECT_TRUE(done.ok()) << (done ? std::string() : done.error().message());
        return done.ok();
    }
    // Everything of the playthrough goes, as at a restart.
    bool wipe() const {
        RecordChanges changes;
        changes.wipe = true;
        return stored(records->write(changes));
    }

    template <class Record, class Entry>
    static std::vector<Record> fromDisk(const daokit::RecordDAO<Record, Entry>& dao) {
        auto read = dao.fetch().result();
        EXPECT_TRUE(read.ok()) << (read ? std::string() : read.error().message());
        return read ? read.value() : std::vector<Record>();
    }

    // What the database file holds, read from it (not from the records in memory), in store
    // order.
    std::vector<Message> storedMessages() const {
        return fromDisk(
            daokit::RecordDAO<Message, MessageEntry>(std::make_shared<MessageTranslator>(), store));
    }
    std::vector<Artifact> storedArtefacts() const {
        return fromDisk(daokit::RecordDAO<Artifact, ArtifactEntry>(
            std::make_shared<ArtifactTranslator>(), store));
    }
    std::vector<Artifact> unseenArtefacts() const { return artifacts->getUnseen(); }

    TemporaryRoots roots;
    std::shared_ptr<async::VirtualScheduler> clock = std::make_shared<async::VirtualScheduler>();
    QDateTime start = clock->now();
    std::shared_ptr<daokit::Store> store =
        daokit::Store::forConfiguration(DatabaseHelper::configuration(roots.dataFolder()));
    std::shared_ptr<Records> records = openRecords(roots.dataFolder());
    std::shared_ptr<MessagesService> messages = std::make_shared<MessagesService>(records);
    std::shared_ptr<ArtifactsService> artifacts = std::make_shared<ArtifactsService>(records);
    std::shared_ptr<PlayedObjectService> played = std::make_shared<PlayedObjectService>(records);
    std::shared_ptr<DefaultsSettings> settings =
        DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder());
    // The shipped tables; a player who prefers english, whatever the machine's language.
    std::shared_ptr<StringTables> strings = std::make_shared<StringTables>(
        roots.roots().stringsFolder(), settings->defaults, [] { return QStringList{"en"}; });
    std::shared_ptr<tallykit::Tracker> tracker = EventLog::tracker();
    std::shared_ptr<GameplayService> gameplay = GameplayService::make(artifacts);
    std::shared_ptr<TimeDistance> timeDistance = std::make_shared<TimeDistance>();
    std::shared_ptr<FakeAudioPlayer> audio = std::make_shared<FakeAudioPlayer>();
    EventLog& events = EventLog::installed();

    PipelineServices services() const {
        return {messages,     artifacts, played,  settings, gameplay,
                timeDistance, audio,     records, nullptr,  tracker};
    }
};

} // namespace pipeline_testing
