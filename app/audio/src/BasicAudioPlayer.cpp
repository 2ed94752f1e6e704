/*
 * Plays a looping list of music tracks and, beside it, short sounds, with one current player for
 * each. Both play and the successful end of a track lead to startTrack, which has startPlayer open
 * and start the file and then cross-fades from the old player. playSound does the same with a fade
 * of no length. Fades are chains of scheduled steps that hold the fading player weakly and check
 * isMuted at each step. The object must be owned by a shared_ptr, because its callbacks use
 * weak_from_this.
 */
#include "audio/BasicAudioPlayer.h"

#include <async/Scheduler.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace vesperholm {

namespace {

constexpr float audibleVolume = 0.9f;

// A fade moves the volume by a tenth each step, a tenth of the duration apart.
async::Duration fadeStep(double duration) {
    // A negative duration counts as zero. Three seconds give 300, so the steps are 300
    // milliseconds apart.
    return async::Duration(std::llround(std::max(0.0, duration) * 0.1 * 1000.0));
}

} // namespace

std::shared_ptr<BasicAudioPlayer> BasicAudioPlayer::make(std::shared_ptr<DefaultsSettings> settings,
                                                         FilePlayerFactory factory,
                                                         QString folder) {
    std::shared_ptr<BasicAudioPlayer> player(
        new BasicAudioPlayer(std::move(settings), std::move(factory), std::move(folder)));
    // The desktop has no audio session to configure: other programs' sound mixes with ours anyway.

    std::weak_ptr<BasicAudioPlayer> weak = player;
    // Fires at once with the stored switch, so isMusicOn_ is set before the first play, and again
    // on each change. The weak pointer keeps the binding from holding the player alive.
    player->defaultsSettings_->userMusicOn->bindAndFire([weak](bool on) {
        auto self = weak.lock();
        if (!self) return;
        self->isMusicOn_ = on;
        if (const auto& music = self->currentAudioPlayer_) {
            music->isMuted = !on;
            music->setVolume(on ? audibleVolume : 0.0f);
        }
    });
    return player;
}

BasicAudioPlayer::BasicAudioPlayer(std::shared_ptr<DefaultsSettings> defaultsSettings,
                                   FilePlayerFactory factory, QString folder)
    : defaultsSettings_(std::move(defaultsSettings)), factory_(std::move(factory)),
      folder_(std::move(folder)) {}

void BasicAudioPlayer::stop() {
    if (currentAudioPlayer_) currentAudioPlayer_->stop();
}

void BasicAudioPlayer::play(const std::vector<Mp3Track>& tracks, int index) {
    // Checked before anything changes, so a bad index leaves the old list, index and music as they
    // were.
    if (index < 0 || index >= static_cast<int>(tracks.size())) return;
    tracks_ = tracks;
    current_ = index;
    startTrack(tracks_[index]);
}

void BasicAudioPlayer::startTrack(const Mp3Track& track) {
    auto player = startPlayer(track.audio(), isMusicOn_);
    if (!player) return;
    if (auto old = currentAudioPlayer_) {
        // The old track stays current until it has faded out.
        fadeIn(player, 5);
        std::weak_ptr<BasicAudioPlayer> weak = weak_from_this();
        // The completion's strong pointer keeps the new player alive until it becomes current.
        fadeOutPlayer(old, 3, [weak, player] {
            if (auto self = weak.lock()) self->currentAudioPlayer_ = player;
        });
    } else {
        currentAudioPlayer_ = player;
    }
}

void BasicAudioPlayer::playSound(const Mp3Sound& sound) {
    // The sound switch is read afresh for each sound; unlike music, a sound already playing
    // doesn't follow later changes.
    auto player = startPlayer(sound.audio(), defaultsSettings_->userSoundsOn());
    if (!player) return;
    if (auto old = currentSoundAudioPlayer_) {
        fadeIn(player, 0);
        std::weak_ptr<BasicAudioPlayer> weak = weak_from_this();
        fadeOutPlayer(old, 0, [weak, player] {
            if (auto self = weak.lock()) self->currentSoundAudioPlayer_ = player;
        });
    } else {
        currentSoundAudioPlayer_ = player;
    }
}

std::shared_ptr<NewAVAudioPlayer> BasicAudioPlayer::startPlayer(const Audio& audio, bool audible) {
    // Missing or unreadable files are skipped without a word: whatever plays goes on.
    const QString path = QDir(folder_).filePath(
        QString::fromStdString(audio.resourceName + "." + audio.extensionName));
    if (!QFileInfo(path).isFile()) return nullptr;
    auto file = factory_ ? factory_(path) : nullptr;
    if (!file) return nullptr;

    auto player = std::make_shared<NewAVAudioPlayer>(file);
    // Both pointers are weak: the player is built on the file, so a strong one in the file's own
    // handler would form a cycle.
    std::weak_ptr<BasicAudioPlayer> weakSelf = weak_from_this();
    std::weak_ptr<NewAVAudioPlayer> weakPlayer = player;
    file->setFinishedHandler([weakSelf, weakPlayer](bool successfully) {
        auto self = weakSelf.lock();
        auto finished = weakPlayer.lock();
        if (self && finished) self->playerDidFinishPlaying(finished, successfully);
    });
    // Set before start, so a muted file isn't heard at its beginning.
    player->isMuted = !audible;
    player->setVolume(audible ? audibleVolume : 0.0f);
    player->start();
    return player;
}

void BasicAudioPlayer::playerDidFinishPlaying(const std::shared_ptr<NewAVAudioPlayer>& player,
                                              bool successfully) {
    if (!successfully) return;
    if (player == currentSoundAudioPlayer_) return;
    current_ += 1;
    // With three tracks, index 2 becomes 3 and wraps to 0.
    if (current_ >= static_cast<int>(tracks_.size())) current_ = 0;
    if (tracks_.empty()) return;
    startTrack(tracks_[current_]);
}

void BasicAudioPlayer::fadeIn(const std::shared_ptr<NewAVAudioPlayer>& player, double duration) {
    // A player started at 0.9 is already past 0.8 and goes straight to 1.0. A muted one keeps its
    // volume.
    if (player->volume() < 0.8f && !player->isMuted) {
        player->setVolume(player->volume() + 0.1f);
        std::weak_ptr<NewAVAudioPlayer> weak = player;
        async::Scheduler::shared().after(fadeStep(duration), weak, [weak, duration] {
            if (auto player = weak.lock()) fadeIn(player, duration);
        });
    } else if (!player->isMuted) {
        player->setVolume(1.0f);
    }
}

void BasicAudioPlayer::fadeOutPlayer(const std::shared_ptr<NewAVAudioPlayer>& player,
                                     double duration, std::function<void()> completion) {
    // From 0.9 the first step sets 0.8 at once; timed steps follow down to about 0.1, when the
    // player is cut to zero and stopped. A muted player skips the steps, so its completion runs
    // before this returns.
    if (player->volume() > 0.1f && !player->isMuted) {
        player->setVolume(player->volume() - 0.1f);
        std::weak_ptr<NewAVAudioPlayer> weak = player;
        async::Scheduler::shared().after(fadeStep(duration), weak,
                                         [weak, duration, completion = std::move(completion)] {
                                             if (auto player = weak.lock())
                                                 fadeOutPlayer(player, duration, completion);
                                         });
    } else {
        player->setVolume(0.0f);
        player->stop();
        if (completion) completion();
    }
}

// The stopped player stays current. While its volume is zero, a next track replaces it without
// waiting.
void BasicAudioPlayer::fadeOut(std::function<void()> completion, double duration) {
    if (currentAudioPlayer_)
        fadeOutPlayer(currentAudioPlayer_, duration, std::move(completion));
    else if (completion)
        completion(); // nothing plays; a caller waiting for the fade would otherwise wait for ever
}

void BasicAudioPlayer::unmute() {
    if (!currentAudioPlayer_) return;
    currentAudioPlayer_->isMuted = false;
    currentAudioPlayer_->setVolume(audibleVolume);
}

// Acts on the current player only and leaves isMusicOn_ alone, so the next track follows the music
// switch again.
void BasicAudioPlayer::mute() {
    if (!currentAudioPlayer_) return;
    currentAudioPlayer_->isMuted = true;
    currentAudioPlayer_->setVolume(0.0f);
}

} // namespace vesperholm
