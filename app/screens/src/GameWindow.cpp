/*
 * Opens the game's window: loads the fonts, builds the session and the QML engine, loads Main.qml
 * and starts the session on the window that comes out of it. The session is made before the engine
 * loads because the QML receives it as a property, and it is started afterwards because it needs
 * the window. If no window results, the caller gets null and, if it asked for one, an error text.
 */
#include "screens/GameWindow.h"

#include "screens/Strings.h"
#include "screens/Typeface.h"

#include <locator/ServiceLocator.h>
#include <utilities/ScreenLength.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VesperholmPlugin)

namespace vesperholm {

QString qmlModulesFolder() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../lib/vesperholm/qml"));
    // The qmldir file serves as proof of an installed tree; without it the folder fixed at build
    // time is used.
    if (QFileInfo::exists(installed + QStringLiteral("/Panekit/qmldir")))
        return QDir::cleanPath(installed);
    return QStringLiteral(VESPERHOLM_BUILD_QML_DIR);
}

std::unique_ptr<GameWindow> GameWindow::open(std::shared_ptr<ServiceLocator> locator,
                                             GameSession::Options options, QString* error) {
    auto game = std::unique_ptr<GameWindow>(new GameWindow);
    Typeface::load(QDir(locator->roots.resources).filePath(QStringLiteral("fonts")));
    game->session_ = GameSession::make(locator, options);
    game->engine_ = std::make_unique<QQmlApplicationEngine>();
    game->engine_->addImportPath(qmlModulesFolder());
    Strings::install(*game->engine_, locator->strings);
    // Has to come before load, since initial properties are applied while the root object is being
    // created.
    game->engine_->setInitialProperties(
        {{QStringLiteral("session"), QVariant::fromValue<QObject*>(game->session_.get())}});
    QStringList warnings;
    // Only while loading: the list is gone once this returns, and later warnings go to the log.
    const auto collecting =
        QObject::connect(game->engine_.get(), &QQmlApplicationEngine::warnings, game->engine_.get(),
                         [&warnings](const QList<QQmlError>& list) {
                             for (const auto& w : list)
                                 warnings << w.toString();
                         });
    game->engine_->load(QUrl(QStringLiteral("qrc:/Vesperholm/Main.qml")));
    QObject::disconnect(collecting);
    const auto roots = game->engine_->rootObjects();
    game->window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    // Covers both a failed load, which leaves no root object, and a root that is not a window.
    if (!game->window_) {
        if (error)
            *error = warnings.isEmpty() ? QStringLiteral("the game's window could not be made")
                                        : warnings.join('\n');
        return nullptr;
    }
    // The size source is global and can be asked after the window is gone; the QPointer is null
    // then and the default size is given.
    QPointer<QQuickWindow> window = game->window_;
    ScreenAspect::setScreenSizeSource([window]() -> QSizeF {
        return window ? QSizeF(window->size()) : ScreenAspect::defaultScreenSize;
    });
    game->session_->start(game->window_, game->engine_.get());
    return game;
}

GameWindow::~GameWindow() {
    ScreenAspect::setScreenSizeSource({});
}

} // namespace vesperholm
