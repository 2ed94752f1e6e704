#pragma once

#include "screens/GameSession.h"

#include <QString>

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace vesperholm {

class ServiceLocator;

// The game's window over the program's services: the shipped font, the QML scene and its
// session, started. The window sizes the screen-proportional lengths.
class GameWindow {
public:
    // Null, with the reason in `error`, when the scene cannot be made.
    static std::unique_ptr<GameWindow> open(std::shared_ptr<ServiceLocator> locator,
                                            GameSession::Options options, QString* error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    QQuickWindow* window() const { return window_; }
    std::shared_ptr<GameSession> session() const { return session_; }
    QQmlApplicationEngine& engine() const { return *engine_; }

private:
    GameWindow() = default;
    std::shared_ptr<GameSession> session_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};

// Where the QML modules built with the program are: beside it when installed, else the build's.
QString qmlModulesFolder();

} // namespace vesperholm
