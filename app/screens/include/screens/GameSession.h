#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <locator/AppDelegate.h>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickWindow;
class QUrl;

namespace panekit {
class DialogHost;
}

namespace vesperholm {

class AppRouter;
class ChatViewController;
class Navigator;
class ScreenSaverInhibitor;
class StoryReload;
class FilesScreenController;
class GameScreenController;
class ServiceLocator;
class Strings;

// One window's game over the program's services: the launch and its first screen, the screens and
// their routes (menus, side screens, the game screen with its chat and files, the gallery), the
// alerts, the window's life cycle and the story file an author may change under it.
class GameSession final : public QObject, public std::enable_shared_from_this<GameSession> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the session")
    Q_PROPERTY(QObject* chat READ chatObject CONSTANT)
    Q_PROPERTY(QObject* game READ gameObject CONSTANT)
    Q_PROPERTY(QObject* files READ filesObject CONSTANT)
    Q_PROPERTY(QObject* navigator READ navigatorObject CONSTANT)
    // The shipped resources' folder, for pictures and the video.
    Q_PROPERTY(QString resources READ resourcesUrl CONSTANT)

public:
    struct Options {
        // How many times faster than the player's clock the story clock runs.
        double timeScale = 1.0;
        // Analytics, advertising id and screen saver; the desktop's when not given.
        std::optional<AppDelegate::Platform> platform;
        // The desktop's link and mail handler when not given.
        std::function<bool(const QUrl&)> openUrl;
        // A relaunch over a changed story: the platform services are up already, and the story
        // may start over at once.
        bool relaunch = false;
        bool restartStory = false;
        // An author's story file that the story check finds broken is played all the same.
        bool playBroken = false;
    };
    static std::shared_ptr<GameSession> make(std::shared_ptr<ServiceLocator> locator,
                                             Options options);
    ~GameSession() override;

    // Once the window is up: dialogs go over it, the launch shows the first screen, and the
    // window's showing and hiding become the game's life cycle.
    void start(QQuickWindow* window, QQmlEngine* engine);

    std::shared_ptr<ChatViewController> chat() const { return chat_; }
    std::shared_ptr<GameScreenController> game() const { return game_; }
    std::shared_ptr<FilesScreenController> files() const { return files_; }
    std::shared_ptr<panekit::DialogHost> dialogs() const { return dialogs_; }
    std::shared_ptr<ServiceLocator> locator() const { return locator_; }
    std::shared_ptr<AppRouter> router() const { return router_; }
    std::shared_ptr<AppDelegate> delegate() const { return delegate_; }
    Navigator* navigator() const { return navigator_; }

    // A new story from the beginning, then the game screen (what the start menu's intro leads to).
    void startNewStory();
    // Opens the developers' settings (a key combination).
    Q_INVOKABLE void openDebugSettings();
    // Every screen's texts in the language now in force.
    void languageChanged();
    // Looks at the story file now; `done` runs once the player has the outcome.
    void checkStoryFile(std::function<void()> done);

    QObject* chatObject() const;
    QObject* gameObject() const;
    QObject* filesObject() const;
    QObject* navigatorObject() const;
    QString resourcesUrl() const;

signals:
    // The hint for an ending, shown as a paper: its name ("Hint11"), the keys of its title and
    // text, and its picture, looked up in the language in force while it shows.
    void hintRequested(const QString& name, const QString& titleKey, const QString& imageAsset,
                       const QString& textKey);
    // The services are to be built again over the changed story; `restart` begins it anew.
    void relaunchRequested(bool restart);

private:
    GameSession(std::shared_ptr<ServiceLocator> locator, Options options);
    class Router;
    class Alerts;
    class RatingSheet;
    void showFirstScreen(FirstScreen screen);
    void showGame();
    void watchWindow(QQuickWindow* window);
    void offerStory(bool asked, std::function<void()> done);

    std::shared_ptr<ServiceLocator> locator_;
    Options options_;
    std::shared_ptr<ChatViewController> chat_;
    std::shared_ptr<GameScreenController> game_;
    std::shared_ptr<FilesScreenController> files_;
    std::shared_ptr<panekit::DialogHost> dialogs_;
    Navigator* navigator_ = nullptr;
    std::shared_ptr<AppRouter> router_;
    std::shared_ptr<AppDelegate> delegate_;
    ScreenSaverInhibitor* screenSaver_ = nullptr;
    StoryReload* storyReload_ = nullptr;
    // The window's texts for QML, told when the language changes.
    QPointer<Strings> strings_;
    bool chatStarted_ = false;
};

} // namespace vesperholm
