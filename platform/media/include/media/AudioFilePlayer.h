#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vesperholm::media {

using Duration = std::chrono::milliseconds;

// One audio file, loaded for playing, like the phone's audio file player. Volume runs from 0 to 1.
// When the file has played to its end the finished handler is called on the main thread with
// true; when playing broke off (the back end could not decode it) with false. Stopping reports
// nothing. Used on the main thread only.
class AudioFilePlayer {
public:
    using Finished = std::function<void(bool successfully)>;

    virtual ~AudioFilePlayer() = default;

    // Plays from the beginning, also after stop() or after it finished.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual float volume() const = 0;
    // Clamped to 0…1.
    virtual void setVolume(float volume) = 0;
    // The file's length as far as it can be told; nothing when it cannot.
    virtual std::optional<Duration> duration() const = 0;

    void setFinishedHandler(Finished handler) { finished_ = std::move(handler); }

protected:
    void reportFinished(bool successfully) {
        // A copy: the handler may drop this player and, with it, the handler itself.
        if (auto handler = finished_) handler(successfully);
    }

private:
    Finished finished_;
};

// The player this machine can give for the file: QtMultimedia when there is an audio output and a
// decoder for the file's kind, else a silent one that keeps the timing. Nothing when the file
// cannot be opened, so that the caller can skip it.
std::shared_ptr<AudioFilePlayer> makeAudioFilePlayer(const QString& path);

// Plays nothing for as long as the file lasts (its mp3 frames tell; else a fixed minute) on the
// program's scheduler, then reports finished. Nothing when the file cannot be read or is empty.
std::shared_ptr<AudioFilePlayer> makeSilentAudioFilePlayer(const QString& path);

// QMediaPlayer into the default audio output. Nothing when the file cannot be read or the media
// back end has no decoder for its kind (mp3 by its suffix, else any).
std::shared_ptr<AudioFilePlayer> makeQtAudioFilePlayer(const QString& path);

// Whether the machine has an audio output device; false without an application object.
bool hasAudioOutput();
// Whether the QtMultimedia back end can decode files of this kind; false without an application
// object.
bool backEndDecodes(const QString& path);

} // namespace vesperholm::media
