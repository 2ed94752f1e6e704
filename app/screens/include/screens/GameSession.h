#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace panekit {
class DialogHost;
}

namespace vesperholm {

class ChatViewController;
class FilesScreenController;
class GameScreenController;
class ServiceLocator;

// One window's game: the game screen, its chat and the files, over the program's services, with
// the screens the chat opens (the ending found, a hint) and the alerts it asks for.
class GameSession final : public QObject, public std::enable_shared_from_this<GameSession> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the session")
    Q_PROPERTY(QObject* chat READ chatObject CONSTANT)
    Q_PROPERTY(QObject* game READ gameObject CONSTANT)
    Q_PROPERTY(QObject* files READ filesObject CONSTANT)

public:
    struct Options {
        // How many times faster than the player's clock the story clock runs.
        double timeScale = 1.0;
    };
    static std::shared_ptr<GameSession> make(std::shared_ptr<ServiceLocator> locator, Options options);
    ~GameSession() override;

    // Once the window is up: dialogs go over `root`, the chat starts.
    void start(QQuickItem* root, QQmlEngine* engine);

    std::shared_ptr<ChatViewController> chat() const { return chat_; }
    std::shared_ptr<GameScreenController> game() const { return game_; }
    std::shared_ptr<FilesScreenController> files() const { return files_; }
    std::shared_ptr<panekit::DialogHost> dialogs() const { return dialogs_; }
    std::shared_ptr<ServiceLocator> locator() const { return locator_; }

    QObject* chatObject() const;
    QObject* gameObject() const;
    QObject* filesObject() const;

signals:
    // The hint for an ending, shown as a paper.
    void hintRequested(const QString& title, const QUrl& image, const QString& text);

private:
    GameSession(std::shared_ptr<ServiceLocator> locator, Options options);
    class Router;
    class Alerts;

    std::shared_ptr<ServiceLocator> locator_;
    Options options_;
    std::shared_ptr<ChatViewController> chat_;
    std::shared_ptr<GameScreenController> game_;
    std::shared_ptr<FilesScreenController> files_;
    std::shared_ptr<panekit::DialogHost> dialogs_;
};

} // namespace vesperholm
