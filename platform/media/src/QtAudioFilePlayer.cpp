#include "media/AudioFilePlayer.h"

#include "Mp3Frames.h"

#include <async/Scheduler.h>

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <cstdint>

namespace vesperholm::media {

namespace {

// A local file that has not moved on for this long is not going to, whatever the back end's
// reason; nobody should wait on it for ever.
constexpr Duration stallLimit = std::chrono::seconds(15);

class QtAudioFilePlayer final : public AudioFilePlayer,
                                public std::enable_shared_from_this<QtAudioFilePlayer> {
public:
    QtAudioFilePlayer(const QString& path, std::optional<Duration> length)
        : name_(QFileInfo(path).fileName()), length_(length) {
        player_.setAudioOutput(&output_);
        status_ = QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                                   [this](QMediaPlayer::MediaStatus status) {
                                       if (status == QMediaPlayer::EndOfMedia) end(true);
                                       if (status == QMediaPlayer::InvalidMedia) end(false);
                                   });
        error_ = QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                                  [this](QMediaPlayer::Error, const QString& message) {
                                      qWarning("Audio %s cannot be played: %s",
                                               qUtf8Printable(name_), qUtf8Printable(message));
                                      end(false);
                                  });
        player_.setSource(QUrl::fromLocalFile(path));
    }

    ~QtAudioFilePlayer() override {
        // The player may still signal while it is torn down; this object is half gone by then.
        QObject::disconnect(status_);
        QObject::disconnect(error_);
    }

    bool isAvailable() const { return player_.isAvailable(); }

    void play() override {
        if (playing_) return;
        playing_ = true;
        ++run_;
        // A file that failed while loading may never signal again: report it rather than wait.
        if (failed_) return end(false);
        player_.play();
        watch(run_, player_.position());
    }

    void stop() override {
        playing_ = false;
        ++run_;
        player_.stop();
    }

    bool isPlaying() const override { return playing_; }
    float volume() const override { return volume_; }
    void setVolume(float volume) override {
        // Kept here as set: the output may round it, and fades step on the value they set.
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        output_.setVolume(volume_);
    }

    std::optional<Duration> duration() const override {
        if (player_.duration() > 0) return Duration(player_.duration());
        return length_;
    }

private:
    // Reported from the main queue, not from inside QMediaPlayer's signal: the handler may
    // destroy this player.
    void end(bool successfully) {
        if (!successfully) failed_ = true;
        if (!playing_) return;
        playing_ = false;
        const auto run = run_;
        std::weak_ptr<QtAudioFilePlayer> weak = weak_from_this();
        async::Scheduler::shared().after(Duration(0), weak, [weak, run, successfully] {
            auto self = weak.lock();
            if (self && self->run_ == run) self->reportFinished(successfully);
        });
    }

    void watch(std::uint64_t run, qint64 lastPosition) {
        std::weak_ptr<QtAudioFilePlayer> weak = weak_from_this();
        async::Scheduler::shared().after(stallLimit, weak, [weak, run, lastPosition] {
            auto self = weak.lock();
            if (!self || self->run_ != run || !self->playing_) return;
            const qint64 position = self->player_.position();
            if (position != lastPosition) return self->watch(run, position);
            qWarning("Audio %s stopped making progress", qUtf8Printable(self->name_));
            self->player_.stop();
            self->end(false);
        });
    }

    QString name_;
    std::optional<Duration> length_;
    QAudioOutput output_;
    QMediaPlayer player_;
    QMetaObject::Connection status_;
    QMetaObject::Connection error_;
    float volume_ = 1.0f;
    bool playing_ = false;
    bool failed_ = false;
    std::uint64_t run_ = 0;
};

} // namespace

bool backEndDecodes(const QString& path) {
    if (!QCoreApplication::instance()) return false;
    const auto codecs = QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode);
    if (QFileInfo(path).suffix().compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0)
        return codecs.contains(QMediaFormat::AudioCodec::MP3);
    return !codecs.isEmpty();
}

std::shared_ptr<AudioFilePlayer> makeQtAudioFilePlayer(const QString& path) {
    const auto facts = inspectAudioFile(path);
    if (!facts.readable) return nullptr;
    // Without the plugins it needs, the GStreamer back end of Qt 6.4 hangs in QAudioOutput's
    // constructor; what it can decode tells whether they are there.
    if (!backEndDecodes(path)) return nullptr;
    auto player = std::make_shared<QtAudioFilePlayer>(path, facts.length);
    if (!player->isAvailable()) return nullptr;
    return player;
}

} // namespace vesperholm::media
