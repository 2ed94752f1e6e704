/*
 * Runs the intro film's screen around a player that lives elsewhere: it signals when to start the
 * film, toggles the skip button, and reports times in whole seconds. The sound is faded and muted
 * before startVideo and comes back in close. close only asks for the screen to go; the completion
 * waits for dismissed, which runs it at most once.
 */
#include "menus/VideoIntroViewController.h"

#include <audio/AudioPlayerProtocol.h>
#include <tallykit/Tracker.h>
#include <utilities/BlockInteraction.h>
#include <utilities/StringTables.h>

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QtDebug>

#include <cmath>
#include <utility>

namespace vesperholm {

namespace {

// Reported when the film's time is unknown.
constexpr qint64 unknownTime = 999;
// Against a double tap toggling the button straight back.
constexpr double skipBlockSeconds = 0.12;

qint64 wholeSeconds(double seconds) {
    // The range is checked before the cast, because converting NaN or a double too large for
    // qint64 is undefined. So 3.7 gives 3, while -1, NaN and infinity give 999.
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= 1e15) return unknownTime;
    return qint64(seconds);
}

} // namespace

VideoIntroViewController::VideoIntroViewController(std::shared_ptr<const StringTables> strings,
                                                   std::shared_ptr<tallykit::Tracker> tracker,
                                                   std::shared_ptr<AudioPlayerProtocol> audioPlayer,
                                                   QObject* parent)
    : QObject(parent), strings_(std::move(strings)), tracker_(std::move(tracker)),
      audioPlayer_(std::move(audioPlayer)) {}

void VideoIntroViewController::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    emit enabledChanged();
}

QString VideoIntroViewController::skipTitle() const {
    return strings_->localized(QStringLiteral("video.skip"));
}

void VideoIntroViewController::appeared() {
    tracker_->recordEvent(QStringLiteral("WatchVideoIntro"));
    // The fade may end after this screen is gone. The player is held by its own shared pointer and
    // is muted regardless, while the signal is sent only if the screen still exists.
    QPointer<VideoIntroViewController> self = this;
    auto audio = audioPlayer_;
    audioPlayer_->fadeOut(
        [self, audio] {
            audio->mute();
            if (self) emit self->startVideo();
        },
        1.0);
}

void VideoIntroViewController::showSkipButton(double currentTimeSeconds) {
    if (!enabled_) return;
    tracker_->recordEvent(
        QStringLiteral("ShowSkipVideo"),
        tallykit::Parameters{{QStringLiteral("currentTime"), wholeSeconds(currentTimeSeconds)}});
    // For 0.12 s the screen is disabled, and the enabled_ check above then drops a second tap
    // before it is recorded or toggles anything.
    blockInteraction(this, skipBlockSeconds);
    skipShown_ = !skipShown_;
    emit skipShownChanged();
}

void VideoIntroViewController::close(const QString& type, double currentTimeSeconds) {
    if (closed_) return;
    closed_ = true;
    tracker_->recordEvent(
        QStringLiteral("CloseVideo"),
        tallykit::Parameters{{QStringLiteral("type"), type},
                             {QStringLiteral("currentTime"), wholeSeconds(currentTimeSeconds)}});
    // Lifts the mute set once the fade in appeared had ended.
    audioPlayer_->unmute();
    emit closeRequested();
}

void VideoIntroViewController::dismissed() {
    // Taken out first: the completion may start what destroys this screen.
    if (auto completion = std::exchange(completion_, nullptr)) completion();
}

QString VideoIntroViewController::introVideoPath(const QString& resourcesFolder) {
    const QString path = QDir(resourcesFolder).filePath(QStringLiteral("media/intro.mov"));
    if (QFileInfo::exists(path)) return path;
    qWarning() << "intro video not found";
    return {};
}

} // namespace vesperholm
