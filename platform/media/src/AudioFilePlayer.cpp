#include "media/AudioFilePlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

namespace vesperholm::media {

bool hasAudioOutput() {
    if (!QCoreApplication::instance()) return false;
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::shared_ptr<AudioFilePlayer> makeAudioFilePlayer(const QString& path) {
    // Without an output device some back ends crash rather than fail, so they are not tried.
    if (!hasAudioOutput()) return makeSilentAudioFilePlayer(path);
    if (backEndDecodes(path)) return makeQtAudioFilePlayer(path);
    // No decoder here: the music keeps its timing at least.
    return makeSilentAudioFilePlayer(path);
}

} // namespace vesperholm::media
