// Vesperholm, the windowed game.

#include <screens/GameWindow.h>
#include <screens/Navigator.h>

#include <async/Scheduler.h>
#include <dataroot/DataRoot.h>
#include <locator/Launch.h>
#include <locator/ServiceLocator.h>

#include <program/CommandLine.h>
#include <program/LogFile.h>
#include <program/QuitOnSignals.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <optional>

using namespace vesperholm;

namespace {

// The screens a launch goes through, in their order; --quit-at takes these.
const QStringList launchScreens{QStringLiteral("quotation"), QStringLiteral("startMenu"),
                                QStringLiteral("intro"), QStringLiteral("game")};

// --quit-at: says when the screen is shown and quits. The screens before it that wait for a player
// are passed as a player would pass them (the quotation's button, the start menu's new game, the
// intro's skip), so that a fresh data root reaches any of them; a launch that goes elsewhere (a
// story under way opens at the game) ends with status 1 and says where it went.
class QuitAt : public QObject {
public:
    QuitAt(Navigator* navigator, QString wanted, QObject* parent)
        : QObject(parent), navigator_(navigator), wanted_(std::move(wanted)) {
        connect(navigator_, &Navigator::screensChanged, this, &QuitAt::look);
        // The screens pass on only once they are ready for it (their items made, their guards
        // against double taps over): nudged until they go.
        nudge_.setInterval(250);
        connect(&nudge_, &QTimer::timeout, this, &QuitAt::passOn);
        nudge_.start();
        look();
    }

private:
    void look() {
        const QString top = navigator_->top();
        if (top.isEmpty() || done_) return;
        if (top == wanted_) return finish(0, QStringLiteral("vesperholm: at %1").arg(wanted_));
        const auto at = launchScreens.indexOf(top), wanted = launchScreens.indexOf(wanted_);
        if (at < 0 || at > wanted)
            finish(1,
                   QStringLiteral("vesperholm: the launch went to %1, not %2").arg(top, wanted_));
    }
    void passOn() {
        if (done_) return;
        const QString top = navigator_->top();
        const auto controllers = navigator_->controllers();
        if (controllers.isEmpty()) return;
        QObject* screen = controllers.last();
        if (top == QLatin1String("quotation"))
            QMetaObject::invokeMethod(screen, "proceed");
        else if (top == QLatin1String("startMenu"))
            QMetaObject::invokeMethod(screen, "tap", Q_ARG(int, 0));
        else if (top == QLatin1String("intro"))
            QMetaObject::invokeMethod(screen, "close", Q_ARG(QString, QStringLiteral("skip")),
                                      Q_ARG(double, 0.0));
    }
    void finish(int code, const QString& said) {
        done_ = true;
        nudge_.stop();
        QTextStream(code == 0 ? stdout : stderr) << said << Qt::endl;
        QMetaObject::invokeMethod(
            qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    }

    Navigator* navigator_;
    const QString wanted_;
    QTimer nudge_;
    bool done_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    program::quitOnSignals::install();
    program::CommandLine line(QStringLiteral("vesperholm"),
                              QStringLiteral("Vesperholm: a story told as a chat with Robert."));
    const LaunchOptions launch;
    QCommandLineOption verbose(
        "verbose", "Write the story's diagnostics to logs/vesperholm.log under the data "
                   "root, and everything logged to standard error too.");
    // For measuring how long the game takes to show itself.
    QCommandLineOption firstFrame("quit-after-first-frame",
                                  "Quit once the game screen has drawn its first frame.");
    // For checking an installation: which screen the launch reaches.
    QCommandLineOption quitAt(
        "quit-at",
        "Say when this screen is shown, then quit: " + launchScreens.join(", ") +
            " (screens before it that wait for a player are passed on).",
        "screen");
    line.add(launch.all());
    line.add({verbose, firstFrame, quitAt});
    if (auto status = line.read(argc, argv)) return *status;
    auto fail = [&line](const QString& message) { return line.fail(message); };

    // Every option is judged before anything is read or written, and before a display is needed.
    // The environment is read here, once; everything below is handed what it uses.
    auto request = launch.request(
        line.parser(), ProgramEnvironment::from(QProcessEnvironment::systemEnvironment()));
    if (!request) return fail(QString::fromStdString(request.error().message()));
    if (line.isSet(quitAt) && !launchScreens.contains(line.value(quitAt)))
        return fail(QStringLiteral("--quit-at takes %1, not '%2'")
                        .arg(launchScreens.join(", "), line.value(quitAt)));

    // The story is read and checked before the window is made, so that a bad one is said without
    // a display.
    auto prepared = servicesFor(*request);
    if (!prepared) return fail(QString::fromStdString(prepared.error().message()));
    ServiceLocator::Options services = *prepared;

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vesperholm"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vesperholm"));

    // Diagnostics and library messages go to the log, not to the terminal the game was started
    // from.
    auto log = program::LogFile::open(services.roots.dataFolder(), QStringLiteral("vesperholm"),
                                      line.isSet(verbose));
    log->install();
    // The string tables and the records serve every relaunch too.
    const RecordsAtLaunch records = prepareLaunch(services);
    if (records.failure) return fail(*records.failure);
    async::Scheduler::setShared(
        std::make_shared<async::RealScheduler>(request->timeScale, records.newestMoment));
    // A story author's changed story file is played by building the services again over it.
    GameSession::Options options;
    options.timeScale = request->timeScale;
    options.playBroken = request->playBroken;
    options.platform = AppDelegate::desktop(request->environment.productAnalyticsKey);
    for (;;) {
        // An author's changed story file is read again for the relaunch it asked for.
        if (options.relaunch && request->storyFile.isEmpty()) {
            auto story = storyFor(*request, services.roots);
            if (!story) return fail(QString::fromStdString(story.error().message()));
            services.story = story->story;
            services.storyTexts = story->storyTexts;
        }
        auto locator = ServiceLocator::make(services);
        QString error;
        auto game = GameWindow::open(locator, options, &error);
        if (!game) return fail(error);
        if (!options.relaunch) reportRecordsAtLaunch(*locator, records);
        if (line.isSet(firstFrame))
            QObject::connect(game->window(), &QQuickWindow::frameSwapped, &app,
                             &QCoreApplication::quit, Qt::QueuedConnection);
        if (line.isSet(quitAt) && !options.relaunch)
            new QuitAt(game->session()->navigator(), line.value(quitAt), game->window());
        std::optional<bool> relaunch;
        QObject::connect(game->session().get(), &GameSession::relaunchRequested, &app,
                         [&relaunch](bool restart) {
                             relaunch = restart;
                             QCoreApplication::exit(0);
                         });
        program::quitOnSignals::quitThroughLoop();
        const int code = app.exec();
        game.reset();
        locator->stopPipeline();
        if (!relaunch) return code;
        options.relaunch = true;
        options.restartStory = *relaunch;
    }
}
