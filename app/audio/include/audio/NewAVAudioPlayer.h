#pragma once

#include <media/AudioFilePlayer.h>

#include <memory>

namespace vesperholm {

// A file player with the game's mute flag. Starting it sets the volume from the flag (0 when
// muted, else 0.9) and plays.
class NewAVAudioPlayer {
public:
    explicit NewAVAudioPlayer(std::shared_ptr<media::AudioFilePlayer> file)
        : file_(std::move(file)) {}

    bool isMuted = false;

    void start() {
        file_->setVolume(isMuted ? 0.0f : 0.9f);
        file_->play();
    }
    void stop() { file_->stop(); }
    float volume() const { return file_->volume(); }
    void setVolume(float volume) { file_->setVolume(volume); }

    const std::shared_ptr<media::AudioFilePlayer>& file() const { return file_; }

private:
    std::shared_ptr<media::AudioFilePlayer> file_;
};

} // namespace vesperholm
