#pragma once

#include <audio/Audio.h>
#include <audio/AudioPlayerProtocol.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace test_support {

// Records what the game asked of the audio player.
class FakeAudioPlayer final : public vesperholm::AudioPlayerProtocol {
public:
    struct Call {
        std::string what;
        std::vector<vesperholm::Mp3Track> tracks;
    };
    void stop() override { note({"stop", {}}); }
    void play(const std::vector<vesperholm::Mp3Track>& tracks, int index) override {
        note({"play " + std::to_string(index), tracks});
    }
    void playSound(const vesperholm::Mp3Sound& sound) override {
        note({"sound " + sound.resourceName, {}});
    }
    void fadeOut(std::function<void()> completion, double) override {
        note({"fadeOut", {}});
        if (completion) completion();
    }
    void unmute() override { note({"unmute", {}}); }
    void mute() override { note({"mute", {}}); }

    std::vector<Call> calls;
    // Told of every call as it comes.
    std::function<void(const Call&)> onCall;

private:
    // The pipeline's pushers call from their own thread.
    void note(Call call) {
        {
            std::lock_guard guard(lock_);
            calls.push_back(call);
        }
        if (onCall) onCall(call);
    }
    std::mutex lock_;
};

} // namespace test_support
