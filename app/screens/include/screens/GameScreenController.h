#pragma once

#include <chat/ChatViewProtocols.h>
#include <utilities/Language.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>

namespace vesperholm {

class AudioPlayerProtocol;
class ChatPresenter;
class DefaultsSettings;
class GameplayService;
class StorageProblems;
class StringTables;

// The game screen around the chat: passes the story's noise and new-file flags on to QML (which
// draws the transitions), offers the chat the white flash, says when Robert is back while he is
// away, and opens the menu and the files. Main thread; the flags may change on any thread.
class GameScreenController final : public QObject,
                                   public GameViewControlllerDelegate,
                                   public std::enable_shared_from_this<GameScreenController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game makes the game screen")
    Q_PROPERTY(bool reduceFlashing READ reduceFlashing WRITE setReduceFlashing NOTIFY
                   reduceFlashingChanged)
    Q_PROPERTY(QString backAt READ backAt NOTIFY backAtChanged)
    Q_PROPERTY(bool newFiles READ newFiles NOTIFY newFilesChanged)
    // While saving waits on the storage: the calm status saying so; else empty.
    Q_PROPERTY(QString storageStatus READ storageStatus NOTIFY storageStatusChanged)
    // The white-noise animation; empty when the resource is missing.
    Q_PROPERTY(QUrl noiseImage READ noiseImage CONSTANT)

public:
    struct Parts {
        std::shared_ptr<GameplayService> gameplay;
        std::shared_ptr<AudioPlayerProtocol> audio;
        std::shared_ptr<DefaultsSettings> settings;
        // How many times faster than the player's clock the story clock runs.
        double timeScale = 1.0;
        QString resourcesFolder;
        std::shared_ptr<StorageProblems> storageProblems;
        // The note of Robert's return, in the language in force.
        std::shared_ptr<const StringTables> strings;
    };
    static std::shared_ptr<GameScreenController> make(Parts parts);

    // Starts listening to the story's flags; the noise flag is applied at once.
    void viewDidLoad();
    // The chat whose offline periods the screen announces.
    void setChat(std::weak_ptr<ChatPresenter> chat);

    bool reduceFlashing() const;
    void setReduceFlashing(bool on);
    // "Robert is back at 21:40" while he is away, in the language in force; else empty.
    QString backAt() const { return backAt_; }
    bool newFiles() const;
    QString storageStatus() const { return storageStatus_; }
    QUrl noiseImage() const;

    // The menu button: its click, then the menu.
    Q_INVOKABLE void menuTapped();
    // QML has turned the screen fully white for the flash with this number.
    Q_INVOKABLE void flashCovered(int flash, bool finished);
    // Reads the chat's state again (QML asks once a second, and on a language change).
    Q_INVOKABLE void refreshBackAt();

    // GameViewControlllerDelegate: may be called from any thread.
    void flashWhite(std::function<void(bool)> action) override;

signals:
    // True starts the noise transition, false the return to normal.
    void noiseRequested(bool on);
    void dotBlinkRequested();
    void dotFadeRequested();
    // The screen turns white for the flash with this number; QML calls flashCovered when it is.
    void flashRequested(int flash);
    void menuRequested();
    void reduceFlashingChanged();
    void backAtChanged();
    void newFilesChanged();
    void storageStatusChanged();

private:
    explicit GameScreenController(Parts parts);

    Parts parts_;
    std::weak_ptr<ChatPresenter> chat_;
    std::map<int, std::function<void(bool)>> flashes_;
    int nextFlash_ = 1;
    // The files button's dot is on.
    bool dotShown_ = false;
    QString backAt_;
    QString storageStatus_;
};

// "21:40": when Robert is back, on the player's clock and in the language's own time format.
QString backAtTime(const QDateTime& storyBack, const QDateTime& storyNow, double timeScale,
                   Language language);

} // namespace vesperholm
