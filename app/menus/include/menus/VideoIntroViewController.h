#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class AudioPlayerProtocol;
class StringTables;

// The intro film before a new story: the music fades and goes silent while it plays, a tap shows
// or hides the skip button, and closing it (at its end or skipped) brings the sound back. Main
// thread.
class VideoIntroViewController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool skipShown READ skipShown NOTIFY skipShownChanged)
    // While false the screen takes no taps.
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString skipTitle READ skipTitle CONSTANT)

public:
    // The skip button's text comes from `strings`; the film's start, taps and close are
    // reported to `tracker`.
    VideoIntroViewController(std::shared_ptr<const StringTables> strings,
                             std::shared_ptr<tallykit::Tracker> tracker,
                             std::shared_ptr<AudioPlayerProtocol> audioPlayer,
                             QObject* parent = nullptr);

    bool skipShown() const { return skipShown_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    QString skipTitle() const;

    // Runs once the screen has gone after closing.
    void setCompletion(std::function<void()> completion) { completion_ = std::move(completion); }

    // Fades the music out and mutes, then asks for the film.
    Q_INVOKABLE void appeared();
    // A tap on the film: the skip button shows or hides. The time is where the film stands, or
    // negative when there is no player.
    Q_INVOKABLE void showSkipButton(double currentTimeSeconds);
    // The film ended ("finished") or was skipped ("skip"). Once only.
    Q_INVOKABLE void close(const QString& type, double currentTimeSeconds);
    // The screen has gone.
    Q_INVOKABLE void dismissed();

    // The film among the resources; empty, with a warning, when it is missing, and QML then takes
    // the film as finished at once.
    static QString introVideoPath(const QString& resourcesFolder);

signals:
    void skipShownChanged();
    void enabledChanged();
    // QML plays the film.
    void startVideo();
    // QML dismisses the screen, then calls dismissed().
    void closeRequested();

private:
    std::shared_ptr<const StringTables> strings_;
    std::shared_ptr<tallykit::Tracker> tracker_;
    std::shared_ptr<AudioPlayerProtocol> audioPlayer_;
    std::function<void()> completion_;
    bool skipShown_ = false;
    bool enabled_ = true;
    bool closed_ = false;
};

} // namespace vesperholm
