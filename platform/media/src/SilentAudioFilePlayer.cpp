#include "media/AudioFilePlayer.h"

#include "Mp3Frames.h"

#include <async/Scheduler.h>

#include <algorithm>
#include <cstdint>

namespace vesperholm::media {

namespace {

// What an unreadable length counts as: long enough for a piece of music, short enough that a
// playlist still moves on.
constexpr Duration unknownLength = std::chrono::seconds(60);

class SilentAudioFilePlayer final : public AudioFilePlayer,
                                    public std::enable_shared_from_this<SilentAudioFilePlayer> {
public:
    explicit SilentAudioFilePlayer(std::optional<Duration> length) : length_(length) {}

    void play() override {
        if (playing_) return;
        playing_ = true;
        const auto run = ++run_;
        std::weak_ptr<SilentAudioFilePlayer> weak = weak_from_this();
        async::Scheduler::shared().after(length_.value_or(unknownLength), weak, [weak, run] {
            auto self = weak.lock();
            if (!self || !self->playing_ || self->run_ != run) return;
            self->playing_ = false;
            self->reportFinished(true);
        });
    }

    void stop() override {
        playing_ = false;
        ++run_; // the pending end belongs to a run that is over
    }

    bool isPlaying() const override { return playing_; }
    float volume() const override { return volume_; }
    void setVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }
    std::optional<Duration> duration() const override { return length_; }

private:
    std::optional<Duration> length_;
    float volume_ = 1.0f;
    bool playing_ = false;
    std::uint64_t run_ = 0;
};

} // namespace

std::shared_ptr<AudioFilePlayer> makeSilentAudioFilePlayer(const QString& path) {
    const auto facts = inspectAudioFile(path);
    if (!facts.readable) return nullptr;
    return std::make_shared<SilentAudioFilePlayer>(facts.length);
}

} // namespace vesperholm::media
