/*
 * Tests the audio player against fake file players and a virtual clock, so fades of several
 * seconds take no real time. The fixture puts an empty file in a temporary folder for each track
 * and sound, and its factory records each fake it opens in created. Tests start music and sounds
 * or flip switches, move the clock to let fade steps run, then read the fakes' state. A track ends
 * only when a test calls finish on its fake.
 */
#include <TemporaryRoots.h>
#include <async/Scheduler.h>
#include <audio/BasicAudioPlayer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace std::chrono_literals;
using vesperholm::BasicAudioPlayer;
using vesperholm::DefaultsSettings;
using vesperholm::Mp3Track;
using vesperholm::SongId;
using vesperholm::async::Scheduler;
using vesperholm::async::VirtualScheduler;

namespace {

// Records what the audio player does to it; the test says when it has played to its end.
class FakeFilePlayer final : public vesperholm::media::AudioFilePlayer {
public:
    // Cuts the folder and extension, so amb 01.mp3 is recorded as amb 01.
    explicit FakeFilePlayer(const QString& path) : name(QFileInfo(path).completeBaseName()) {}

    void play() override {
        playing = true;
        ++plays;
    }
    void stop() override {
        playing = false;
        ++stops;
    }
    bool isPlaying() const override { return playing; }
    float volume() const override { return volume_; }
    // Clamped to the range 0 to 1, so a step that overshoots can't leave a volume outside it.
    void setVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }
    std::optional<vesperholm::media::Duration> duration() const override { return std::nullopt; }

    // Clears playing before it reports, because the report runs the player's handler, which may
    // start the next track.
    void finish(bool successfully = true) {
        playing = false;
        reportFinished(successfully);
    }

    QString name;
    bool playing = false;
    int plays = 0;
    int stops = 0;

private:
    float volume_ = 1.0f;
};

// Three tracks here and five in noise; the index and loop tests count on these lengths.
const std::vector<Mp3Track> ambient = vesperholm::tracks(SongId{"1"});
const std::vector<Mp3Track> noise = vesperholm::tracks(SongId{"2"});

class BasicAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any playback, since each fade step asks for the shared scheduler.
        Scheduler::setShared(clock);
        for (const auto& track : vesperholm::trackCatalogue())
            place(track.audio());
        place(vesperholm::menuTheme().audio());
        place(vesperholm::answerSound().audio());
        place(vesperholm::menuClickSound().audio());
        audio = makeAudio();
    }
    void TearDown() override {
        // The player goes while the virtual clock is still the shared one.
        audio.reset();
        Scheduler::setShared(nullptr);
    }

    void place(const vesperholm::Audio& file) {
        // Opening for writing creates an empty file. That is enough: the player only checks that
        // it exists, and the fake never reads it.
        QFile(path(file.resourceName + "." + file.extensionName)).open(QIODevice::WriteOnly);
    }
    QString path(const std::string& fileName) const {
        return QDir(folder.path()).filePath(QString::fromStdString(fileName));
    }

    std::shared_ptr<BasicAudioPlayer> makeAudio() {
        return BasicAudioPlayer::make(
            settings,
            [this](const QString& path) -> std::shared_ptr<vesperholm::media::AudioFilePlayer> {
                auto player = std::make_shared<FakeFilePlayer>(path);
                // Looked up at each call, so a test can add a name after the player is built. A
                // refused file is not recorded in created.
                if (unopenable.count(player->name)) return nullptr;
                created.push_back(player);
                return player;
            },
            folder.path());
    }

    std::vector<QString> createdNames() const {
        std::vector<QString> names;
        for (const auto& player : created)
            names.push_back(player->name);
        return names;
    }
    std::shared_ptr<vesperholm::media::AudioFilePlayer> currentMusic() const {
        return audio->currentAudioPlayer() ? audio->currentAudioPlayer()->file() : nullptr;
    }

    // Declared before settings, whose initialiser uses its folders.
    TemporaryRoots roots;
    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
    QTemporaryDir folder;
    std::shared_ptr<DefaultsSettings> settings = DefaultsSettings::make(
        vesperholm::settings::DefaultsStore::atPath(roots.data.filePath("Defaults.json")),
        std::make_shared<vesperholm::settings::KeychainStore>(roots.keychainFolder()));
    std::set<QString> unopenable;
    // Strong pointers keep replaced players alive for inspection, in the order they were opened.
    std::vector<std::shared_ptr<FakeFilePlayer>> created;
    std::shared_ptr<BasicAudioPlayer> audio;
};

TEST_F(BasicAudioPlayerTest, AnIndexOutsideThePlaylistDoesNothingAndTheOldPlaylistPlaysOn) {
    audio->play(ambient, 0);
    // The size of noise is 5, the first index past its end.
    for (int index : {static_cast<int>(noise.size()), -1}) {
        audio->play(noise, index);
        clock->advance(5s);
    }
    EXPECT_EQ(createdNames(), std::vector<QString>{"amb 01"});
    EXPECT_EQ(audio->tracks(), ambient);
    EXPECT_EQ(audio->current(), 0);
    EXPECT_TRUE(created[0]->playing);
    EXPECT_FLOAT_EQ(created[0]->volume(), 0.9f);
}

TEST_F(BasicAudioPlayerTest, WithMusicOffANewPlaylistRunsMutedUntilMusicIsSwitchedOn) {
    settings->userMusicOn->setValue(false);
    // Built again with music already off, to test the value taken in make rather than a later
    // change.
    audio = makeAudio();
    audio->play(ambient, 0);
    clock->advance(10s);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(created[0]->playing);
    EXPECT_FLOAT_EQ(created[0]->volume(), 0.0f);
    EXPECT_TRUE(audio->currentAudioPlayer()->isMuted);

    settings->userMusicOn->setValue(true);
    EXPECT_FLOAT_EQ(created[0]->volume(), 0.9f);
    EXPECT_FALSE(audio->currentAudioPlayer()->isMuted);
    // Switching music on raises the volume of the running player; it doesn't start it again.
    EXPECT_EQ(created[0]->plays, 1);
    EXPECT_EQ(created.size(), 1u);

    settings->userMusicOn->setValue(false);
    EXPECT_FLOAT_EQ(created[0]->volume(), 0.0f);
    EXPECT_TRUE(created[0]->playing);
}

TEST_F(BasicAudioPlayerTest, ANewPlaylistTakesOverOnceTheOldOneHasFadedOutOverThreeSeconds) {
    audio->play(ambient, 0);
    const auto old = created[0];
    audio->play(noise, 1);
    ASSERT_EQ(createdNames(), (std::vector<QString>{"amb 01", "noise 02"}));
    const auto next = created[1];
    EXPECT_TRUE(next->playing);
    EXPECT_FLOAT_EQ(next->volume(), 1.0f); // started at 0.9, the first fade step tops it up
    EXPECT_EQ(audio->tracks(), noise);
    EXPECT_EQ(audio->current(), 1);

    // Steps are 300 milliseconds apart and the first runs at once: within one second the volume
    // goes through 0.8, 0.7 and 0.6 to about 0.5.
    clock->advance(1s);
    EXPECT_TRUE(old->playing);
    EXPECT_GT(old->volume(), 0.1f);
    EXPECT_LT(old->volume(), 0.8f);
    EXPECT_EQ(currentMusic(), old);

    clock->advance(2s);
    EXPECT_FALSE(old->playing);
    EXPECT_FLOAT_EQ(old->volume(), 0.0f);
    EXPECT_EQ(currentMusic(), next);
    EXPECT_TRUE(next->playing);
    EXPECT_EQ(next->stops, 0);
}

TEST_F(BasicAudioPlayerTest, ASecondSoundCutsTheFirstAtOnceAndSoundsFollowTheirSwitchAtEachCall) {
    audio->play(ambient, 0);
    audio->playSound(vesperholm::answerSound());
    audio->playSound(vesperholm::menuClickSound());
    ASSERT_EQ(createdNames(), (std::vector<QString>{"amb 01", "answer", "menuClick"}));
    // A fade of no length still goes through the scheduler, so the clock must run even though no
    // time passes.
    clock->advance(0ms);
    EXPECT_FALSE(created[1]->playing);
    EXPECT_FLOAT_EQ(created[1]->volume(), 0.0f);
    EXPECT_TRUE(created[2]->playing);
    EXPECT_FLOAT_EQ(created[2]->volume(), 1.0f);
    EXPECT_EQ(audio->currentSoundAudioPlayer()->file(), created[2]);
    EXPECT_EQ(currentMusic(), created[0]);
    EXPECT_TRUE(created[0]->playing);

    settings->setUserSoundsOn(false);
    audio->playSound(vesperholm::answerSound());
    ASSERT_EQ(created.size(), 4u);
    // With sounds off the file still opens and runs, but silently.
    EXPECT_TRUE(created[3]->playing);
    EXPECT_FLOAT_EQ(created[3]->volume(), 0.0f);
}

TEST_F(BasicAudioPlayerTest, APlaylistLoopsAndOnlyASuccessfulEndOfMusicMovesItOn) {
    audio->play(ambient, 1);
    audio->playSound(vesperholm::answerSound());
    created.back()->finish(); // the sound's end is not the music's
    std::static_pointer_cast<FakeFilePlayer>(currentMusic())->finish(false);
    EXPECT_EQ(createdNames(), (std::vector<QString>{"amb 02", "answer"}));

    for (int i = 0; i < 3; ++i) {
        std::static_pointer_cast<FakeFilePlayer>(currentMusic())->finish();
        // Lets the ended track fade out, so that currentMusic gives its successor in the next
        // round. From index 1 the rounds reach 2, 0 and 1.
        clock->advance(3s);
    }
    EXPECT_EQ(createdNames(),
              (std::vector<QString>{"amb 02", "answer", "amb 03", "amb 01", "amb 02"}));
    EXPECT_EQ(audio->current(), 1);
    EXPECT_EQ(currentMusic(), created.back());
}

TEST_F(BasicAudioPlayerTest, AMissingOrUnopenableFileIsSkippedAndTheMusicGoesOn) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [&] { QFile::remove(path("noise 02.mp3")); }},
        {"unopenable", [&] { unopenable.insert("noise 02"); }},
    };
    for (const auto& [name, breakFile] : cases) {
        SCOPED_TRACE(name);
        // Puts back the file the first case removed, so the second fails only through the factory.
        place({"noise 02", "mp3"});
        unopenable.clear();
        created.clear();
        audio = makeAudio();
        audio->play(ambient, 0);
        // Broken only once the music plays, so there is something the failed track could
        // interrupt.
        breakFile();
        audio->play(noise, 1);
        clock->advance(5s);
        ASSERT_EQ(createdNames(), std::vector<QString>{"amb 01"});
        EXPECT_TRUE(created[0]->playing);
        EXPECT_FLOAT_EQ(created[0]->volume(), 0.9f);
        EXPECT_EQ(currentMusic(), created[0]);
    }
}

TEST_F(BasicAudioPlayerTest, FadeOutStopsTheMusicThenCompletesAndCompletesAtOnceWithoutMusic) {
    int completed = 0;
    // Nothing plays yet, so the completion runs inside the call.
    audio->fadeOut([&] { ++completed; }, 2);
    EXPECT_EQ(completed, 1);

    audio->play(ambient, 0);
    audio->fadeOut([&] { ++completed; }, 2);
    // At 200 milliseconds a step the volume is near 0.3 after one second; the fade ends before
    // two.
    clock->advance(1s);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(created[0]->playing);
    clock->advance(1s);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(created[0]->playing);
    EXPECT_FLOAT_EQ(created[0]->volume(), 0.0f);
}

TEST_F(BasicAudioPlayerTest, MuteSilencesWithoutStoppingAndAMutedTrackGivesWayAtOnce) {
    audio->play(ambient, 0);
    audio->mute();
    EXPECT_FLOAT_EQ(created[0]->volume(), 0.0f);
    EXPECT_TRUE(created[0]->playing);
    audio->unmute();
    EXPECT_FLOAT_EQ(created[0]->volume(), 0.9f);
    EXPECT_TRUE(audio->isMusicOn());

    audio->mute();
    // The muted track skips its fade, so the new one is current without moving the clock. Muting
    // touched only the old player, so the new one is audible.
    audio->play(noise, 0);
    EXPECT_FALSE(created[0]->playing);
    EXPECT_EQ(currentMusic(), created[1]);
    EXPECT_FLOAT_EQ(created[1]->volume(), 1.0f);

    audio->stop();
    EXPECT_FALSE(created[1]->playing);
    // Stopping keeps the list and the index.
    EXPECT_EQ(audio->tracks(), noise);
    EXPECT_EQ(audio->current(), 0);
}

} // namespace
