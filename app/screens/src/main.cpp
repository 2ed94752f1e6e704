// Vesperholm, the windowed game.

#include <screens/GameWindow.h>
#include <screens/Navigator.h>

#include <async/Scheduler.h>
#include <dataroot/DataRoot.h>
#include <locator/Launch.h>
#include <story/XMLDataProvider.h>
#include <locator/ServiceLocator.h>
#include <settings/DefaultsStore.h>
#include <utilities/Language.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>

#include <cmath>
#include <optional>

using namespace vesperholm;

namespace {

int fail(const QString& message) {
    QTextStream(stderr) << "vesperholm: " << message << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vesperholm"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vesperholm"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vesperholm: a story told as a chat with Robert."));
    parser.addHelpOption();
    QCommandLineOption dataRoot("data-root", "Where the game keeps its records (else $VESPERHOLM_HOME).", "dir");
    QCommandLineOption keychain("keychain", "The keychain folder (else $VESPERHOLM_KEYCHAIN).", "dir");
    QCommandLineOption resources("resources", "The shipped resources (else $VESPERHOLM_RESOURCES).", "dir");
    QCommandLineOption story("story", "Play this story file instead of the game's.", "file");
    QCommandLineOption timeScale("time-scale", "Run story time this many times faster (0.01 to 10000).", "factor", "1");
    // For measuring how long the game takes to show itself.
    QCommandLineOption firstFrame("quit-after-first-frame", "Quit once the game screen has drawn its first frame.");
    // For checking an installation: which screen the launch reaches.
    QCommandLineOption quitAt("quit-at", "Say when this screen (quotation, startMenu, game, ...) is shown, then quit.", "screen");
    QCommandLineOption playBroken("play-broken", "Play a story of your own that the story check finds broken all the same.");
    parser.addOptions({dataRoot, keychain, resources, story, timeScale, firstFrame, quitAt, playBroken});
    parser.process(app);

    for (const auto* folder : {&dataRoot, &keychain, &resources})
        if (parser.isSet(*folder) && parser.value(*folder).trimmed().isEmpty())
            return fail(QStringLiteral("--%1 needs a folder").arg(folder->names().first()));
    bool scaleOk = false;
    const double scale = parser.value(timeScale).toDouble(&scaleOk);
    if (!scaleOk || !std::isfinite(scale) || scale < 0.01 || scale > 10000)
        return fail("--time-scale takes a number from 0.01 to 10000");

    if (parser.isSet(story) && parser.value(story).trimmed().isEmpty()) return fail("--story needs a file");
    // The environment is read here, once; everything below is handed what it uses.
    auto prepared = servicesFor({{parser.value(dataRoot), parser.value(keychain), parser.value(resources)},
                                 parser.value(story), parser.isSet(playBroken)});
    if (!prepared) return fail(QString::fromStdString(prepared.error().message()));
    ServiceLocator::Options services = *prepared;

    const QString dataFolder = services.roots.dataFolder();
    Language::use(services.roots.stringsFolder(), settings::DefaultsStore::standard(dataFolder));
    const RecordsAtLaunch records = openRecordsAtLaunch(dataFolder);
    if (records.failure) return fail(*records.failure);
    services.records = records.records;
    async::Scheduler::setShared(std::make_shared<async::RealScheduler>(scale, records.newestMoment));
    // A story author's changed story file is played by building the services again over it.
    GameSession::Options options;
    options.timeScale = scale;
    options.playBroken = parser.isSet(playBroken);
    for (;;) {
        // An author's changed story file is read again for the relaunch it asked for.
        if (options.relaunch && !parser.isSet(story)) {
            auto opened = XMLDataProvider(services.roots.documentsFolder(), services.roots.resources).open();
            if (!opened) return fail(QString::fromStdString(opened.error().message()));
            auto loaded = opened->shipped ? Result<std::shared_ptr<mapvault::Mapvault>>(opened->store)
                                          : playableStory(opened->bytes, opened->path, true, options.playBroken);
            if (!loaded) return fail(QString::fromStdString(loaded.error().message()));
            services.story = *loaded;
        }
        auto locator = ServiceLocator::make(services);
        QString error;
        auto game = GameWindow::open(locator, options, &error);
        if (!game) return fail(error);
        if (!options.relaunch) reportRecordsAtLaunch(*locator, records);
        if (parser.isSet(firstFrame))
            QObject::connect(game->window(), &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit,
                             Qt::QueuedConnection);
        if (parser.isSet(quitAt)) {
            auto* navigator = game->session()->navigator();
            const QString wanted = parser.value(quitAt);
            auto reached = [navigator, wanted] {
                if (navigator->top() != wanted) return;
                QTextStream(stdout) << "vesperholm: at " << wanted << Qt::endl;
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            };
            QObject::connect(navigator, &Navigator::screensChanged, &app, reached);
            reached(); // the launch may have shown it already
        }
        std::optional<bool> relaunch;
        QObject::connect(game->session().get(), &GameSession::relaunchRequested, &app, [&relaunch](bool restart) {
            relaunch = restart;
            QCoreApplication::exit(0);
        });
        const int code = app.exec();
        game.reset();
        locator->stopPipeline();
        if (!relaunch) return code;
        options.relaunch = true;
        options.restartStory = *relaunch;
    }
}
