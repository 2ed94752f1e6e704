#pragma once

#include "audio/AudioPlayerProtocol.h"
#include "audio/NewAVAudioPlayer.h"

#include <media/AudioFilePlayer.h>
#include <preferences/DefaultsSettings.h>

#include <QString>

#include <functional>
#include <memory>

namespace vesperholm {

// The game's music and sound player: a looping playlist that cross-fades into the next one, and
// one interface sound at a time. Music follows the player's music switch (a muted track runs on,
// so switching music on makes it audible at once); sounds read the sound switch at each call.
// Main thread only; fades step on the program's scheduler.
class BasicAudioPlayer final : public AudioPlayerProtocol,
                               public std::enable_shared_from_this<BasicAudioPlayer> {
public:
    // Gives the player for a file, or nothing when it cannot be opened.
    using FilePlayerFactory =
        std::function<std::shared_ptr<media::AudioFilePlayer>(const QString& path)>;

    // Files are looked up as "<resourceName>.<extensionName>" in the folder (the shipped audio).
    static std::shared_ptr<BasicAudioPlayer>
    make(std::shared_ptr<DefaultsSettings> defaultsSettings, FilePlayerFactory factory,
         QString folder);

    void stop() override;
    void play(const std::vector<Mp3Track>& tracks, int index) override;
    void playSound(const Mp3Sound& sound) override;
    void fadeOut(std::function<void()> completion, double duration) override;
    void unmute() override;
    void mute() override;

    const std::shared_ptr<NewAVAudioPlayer>& currentAudioPlayer() const {
        return currentAudioPlayer_;
    }
    const std::shared_ptr<NewAVAudioPlayer>& currentSoundAudioPlayer() const {
        return currentSoundAudioPlayer_;
    }
    const std::vector<Mp3Track>& tracks() const { return tracks_; }
    int current() const { return current_; }
    bool isMusicOn() const { return isMusicOn_; }

private:
    BasicAudioPlayer(std::shared_ptr<DefaultsSettings> defaultsSettings, FilePlayerFactory factory,
                     QString folder);

    void startTrack(const Mp3Track& track);
    std::shared_ptr<NewAVAudioPlayer> startPlayer(const Audio& audio, bool audible);
    void playerDidFinishPlaying(const std::shared_ptr<NewAVAudioPlayer>& player, bool successfully);

    static void fadeIn(const std::shared_ptr<NewAVAudioPlayer>& player, double duration);
    static void fadeOutPlayer(const std::shared_ptr<NewAVAudioPlayer>& player, double duration,
                              std::function<void()> completion);

    std::shared_ptr<NewAVAudioPlayer> currentAudioPlayer_;
    std::shared_ptr<NewAVAudioPlayer> currentSoundAudioPlayer_;
    std::vector<Mp3Track> tracks_;
    int current_ = -1;
    std::shared_ptr<DefaultsSettings> defaultsSettings_;
    bool isMusicOn_ = true;

    FilePlayerFactory factory_;
    QString folder_;
};

} // namespace vesperholm
