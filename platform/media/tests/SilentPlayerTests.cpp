/*
 * Checks how long the silent player plays and when it reports, without waiting in real time. The
 * fixture installs a VirtualScheduler as the shared scheduler, on which play() schedules the end,
 * so playing time passes only through clock->advance(). Audio files are built in memory and
 * written to a temporary folder, since the players are made from a path.
 */
#include <async/Scheduler.h>
#include <media/AudioFilePlayer.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using vesperholm::async::Scheduler;
using vesperholm::async::VirtualScheduler;
using vesperholm::media::AudioFilePlayer;
using vesperholm::media::Duration;

namespace {

// MPEG 1 layer III, 128 kbit/s, 44.1 kHz: 417 bytes and 1152 samples a frame. Silent frames are
// enough, the player never decodes them. An ID3v2 tag in front holds bytes that look like a frame.
QByteArray mp3Frames(int count) {
    // The length is passed because the literal holds zero bytes and would otherwise end at the
    // first. Its last byte, 8, is the size of the tag's body and must match the bytes appended
    // next.
    QByteArray data("ID3\x04\x00\x00\x00\x00\x00\x08", 10);
    data += QByteArray("\xFF\xF3\x18\x00\x00\x00\x00\x00", 8);
    for (int i = 0; i < count; ++i) {
        QByteArray frame(417, '\0');
        frame[0] = char(0xFF), frame[1] = char(0xFB), frame[2] = char(0x90);
        data += frame;
    }
    return data;
}

class SilentPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::setShared(clock); }
    void TearDown() override { Scheduler::setShared(nullptr); }

    QString write(const QString& name, const QByteArray& content) {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
    QTemporaryDir folder;
};

TEST_F(SilentPlayerTest, PlaysForTheFileLengthInVirtualTimeThenReportsFinished) {
    struct Case {
        const char* name;
        QByteArray content;
        std::optional<Duration> duration;
        // Differs from duration when the length is unknown: duration() then gives nothing, yet
        // playing takes the fallback of 60 s.
        Duration lasts;
    };
    const Case cases[] = {
        {"hundred frames.mp3", mp3Frames(100), 2612ms, 2612ms}, // 100 × 1152 / 44100 s
        {"not audio.mp3", "plain text", std::nullopt, 60s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = vesperholm::media::makeSilentAudioFilePlayer(write(c.name, c.content));
        ASSERT_TRUE(player);
        EXPECT_EQ(player->duration(), c.duration);
        std::vector<bool> finished;
        player->setFinishedHandler([&](bool successfully) { finished.push_back(successfully); });

        player->play();
        clock->advance(c.lasts - 1ms);
        EXPECT_TRUE(finished.empty());
        EXPECT_TRUE(player->isPlaying());
        clock->advance(1ms);
        EXPECT_EQ(finished, std::vector<bool>{true});
        EXPECT_FALSE(player->isPlaying());

        // Stopped before its end, it reports nothing; played again, it starts over.
        player->play();
        // The first run's end stays scheduled after stop(). For 2612 ms it falls due 1306 ms into
        // the second run, within the 2611 ms advanced below, and only the changed run number keeps
        // it from being reported.
        clock->advance(c.lasts / 2);
        player->stop();
        player->play();
        clock->advance(c.lasts - 1ms);
        EXPECT_EQ(finished.size(), 1u);
        clock->advance(1ms);
        EXPECT_EQ(finished.size(), 2u);
    }
}

TEST_F(SilentPlayerTest, AFileThatCannotBeOpenedGivesNoPlayer) {
    const QString paths[] = {
        QDir(folder.path()).filePath("missing.mp3"),
        write("empty.mp3", {}),
        folder.path(),
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(vesperholm::media::makeSilentAudioFilePlayer(path));
        EXPECT_FALSE(vesperholm::media::makeSilentAudioFilePlayer(path));
        // An unreadable file is turned away before the back end is asked for its codecs, so this
        // result does not depend on an audio output.
        EXPECT_FALSE(vesperholm::media::makeQtAudioFilePlayer(path));
    }
}

} // namespace
