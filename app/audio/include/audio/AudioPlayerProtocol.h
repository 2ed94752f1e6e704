#pragma once

#include "audio/Audio.h"

#include <functional>
#include <vector>

namespace vesperholm {

// The game's one music and sound player. Called on the main thread only.
class AudioPlayerProtocol {
public:
    virtual ~AudioPlayerProtocol() = default;
    // Stops the music; the playlist stays.
    virtual void stop() = 0;
    // Plays the playlist from the index, looping; an index outside it does nothing.
    virtual void play(const std::vector<Mp3Track>& tracks, int index) = 0;
    virtual void playSound(const Mp3Sound& sound) = 0;
    // Fades the music out over `duration` seconds, stops it, then calls the completion (at once
    // when nothing plays).
    virtual void fadeOut(std::function<void()> completion, double duration) = 0;
    virtual void unmute() = 0;
    virtual void mute() = 0;
};

} // namespace vesperholm
