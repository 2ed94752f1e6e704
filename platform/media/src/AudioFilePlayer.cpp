#include "media/AudioFilePlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

namespace vesperholm::media {

namespace {
bool silentForced() {
    return qEnvironmentVariable("VESPERHOLM_AUDIO")
               .compare(QLatin1String("silent"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool hasAudioOutput() {
    if (!QCoreApplication::instance()) return false;
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::shared_ptr<AudioFilePlayer> makeAudioFilePlayer(const QString& path) {
    // Without an output device some back ends crash rather than fail, so they are not tried.
    if (silentForced() || !hasAudioOutput()) return makeSilentAudioFilePlayer(path);
    if (backEndDecodes(path)) return makeQtAudioFilePlayer(path);
    // No decoder here: the music keeps its timing at least.
    return makeSilentAudioFilePlayer(path);
}

} // namespace vesperholm::media
