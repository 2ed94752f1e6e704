// The game in a terminal: the same story, pipeline and chat logic as the windowed game.

#include <terminal/TerminalClient.h>

#include <async/Futures.h>
#include <async/Scheduler.h>
#include <alerts/StorageProblems.h>
#include <mapvault/Mapvault.h>
#include <daokit/Store.h>
#include <dataroot/DataRoot.h>
#include <locator/ServiceLocator.h>
#include <notifications/Authorization.h>
#include <records/DatabaseHelper.h>
#include <settings/DefaultsStore.h>
#include <utilities/Language.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include <unistd.h>

using namespace vesperholm;

namespace {

int fail(const QString& message) {
    QTextStream(stderr) << "vesperholm-terminal: " << message << Qt::endl;
    return 2;
}

// SIGTERM and SIGINT end the game the way "quit" does, so a stop from outside leaves the same
// records as a player quitting. The handler only writes a byte; the main queue reads it and quits.
// A second signal finds the default action back and kills.
int quitPipe[2] = {-1, -1};

void quitOnSignals() {
    if (::pipe(quitPipe) != 0) return;
    auto* notifier =
        new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = [](int) {
        const char byte = 1;
        [[maybe_unused]] auto written = ::write(quitPipe[1], &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vesperholm-terminal"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vesperholm, played in a terminal."));
    parser.addHelpOption();
    QCommandLineOption dataRoot("data-root", "Where the game keeps its records (else $VESPERHOLM_HOME).", "dir");
    QCommandLineOption keychain("keychain", "The keychain folder (else $VESPERHOLM_KEYCHAIN).", "dir");
    QCommandLineOption resources("resources", "The shipped resources (else $VESPERHOLM_RESOURCES).", "dir");
    QCommandLineOption story("story", "Play this story file instead of the game's.", "file");
    QCommandLineOption timeScale("time-scale", "Run story time this many times faster.", "factor", "1");
    QCommandLineOption autopilot("autopilot", "Answer by itself: first or random; no input is read.", "rule");
    QCommandLineOption seed("seed", "Seed for --autopilot random.", "n", "1");
    QCommandLineOption skipOffline("skip-offline", "With --autopilot, do not wait for Robert when he is offline.");
    QCommandLineOption virtualTime("virtual-time", "With --autopilot, run on a virtual clock, as fast as the machine goes.");
    QCommandLineOption maxHours("max-hours", "With --virtual-time, give up after this much story time.", "hours", "72");
    parser.addOptions({dataRoot, keychain, resources, story, timeScale, autopilot, seed, skipOffline,
                       virtualTime, maxHours});
    parser.process(app);
    // The virtual clock runs no event loop to quit; there the signals keep their default action.
    if (!parser.isSet(virtualTime)) quitOnSignals();

    // The environment is read here, once; everything below is handed what it uses.
    ServiceLocator::Options services;
    services.roots = dataroot::Roots::fromEnvironment().overriddenBy(
        {parser.value(dataRoot), parser.value(keychain), parser.value(resources)});
    services.silentAudio =
        qEnvironmentVariable("VESPERHOLM_AUDIO").compare("silent", Qt::CaseInsensitive) == 0;
    if (qEnvironmentVariable("VESPERHOLM_NOTIFICATIONS") == QLatin1String("granted"))
        services.notificationAsker = notifications::fixedAnswer(true);

    terminal::ClientOptions options;
    if (parser.isSet(autopilot)) {
        terminal::Autopilot pilot;
        const QString rule = parser.value(autopilot);
        if (rule == "random")
            pilot.rule = terminal::Autopilot::Rule::random;
        else if (rule != "first")
            return fail("--autopilot takes first or random");
        pilot.seed = parser.value(seed).toUInt();
        pilot.skipOffline = parser.isSet(skipOffline);
        options.autopilot = pilot;
    }
    bool ok = false;
    double scale = parser.value(timeScale).toDouble(&ok);
    if (!ok || scale <= 0) return fail("--time-scale takes a positive number");
    if (parser.isSet(virtualTime) && !options.autopilot) return fail("--virtual-time needs --autopilot");

    if (parser.isSet(story)) {
        QFile file(parser.value(story));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        auto map = std::make_shared<mapvault::Mapvault>(file.readAll().toStdString());
        if (auto error = map->checkLayout())
            return fail(file.fileName() + ": " + QString::fromStdString(error->message));
        services.story = map;
    }
    // The string tables are needed before the services exist, for the messages below.
    const QString dataFolder = services.roots.dataFolder();
    Language::use(services.roots.stringsFolder(), settings::DefaultsStore::standard(dataFolder));
    const auto opened = DatabaseHelper::openOrReset(DatabaseHelper::configuration(dataFolder));
    if (opened.outcome == DatabaseHelper::OpenResult::Outcome::unavailable) {
        // A save out of reach is not started over: it stays as it is for the next launch.
        return fail(
            opened.locked
                ? localized(QStringLiteral("storage.locked")).arg(opened.path)
                : localized(QStringLiteral("storage.unavailable")).arg(opened.path, opened.error));
    }
    // The story clock goes on from the newest stored moment, never back before it.
    const QDateTime storyNow = DatabaseHelper::newestStoredMoment(
        daokit::Store::forConfiguration(DatabaseHelper::configuration(dataFolder)));
    std::shared_ptr<async::VirtualScheduler> clock;
    if (parser.isSet(virtualTime)) {
        const QDateTime wall = QDateTime::currentDateTimeUtc();
        clock = std::make_shared<async::VirtualScheduler>(storyNow.isValid() && storyNow > wall ? storyNow : wall);
        async::Scheduler::setShared(clock);
    } else {
        async::Scheduler::setShared(std::make_shared<async::RealScheduler>(scale, storyNow));
    }
    auto locator = ServiceLocator::make(services);

    QTextStream out(stdout);
    auto client = terminal::TerminalClient::make(locator, options, out);
    if (opened.outcome == DatabaseHelper::OpenResult::Outcome::damagedSetAside)
        locator->storageProblems->report(StorageProblems::Kind::recordsDamaged,
                                         QStringLiteral("kept as ") + opened.keptAs);
    client->onQuit([](int code) {
        // Queued, so that it also ends an event loop about to run.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
            Qt::QueuedConnection);
    });
    int exitCode = 0;
    bool finished = false;
    client->onFinished([&](const std::string& endId) {
        out << "— the end (" << QString::fromStdString(endId) << ") —" << Qt::endl;
        finished = true;
        QCoreApplication::quit();
    });

    if (!options.autopilot) {
        // Lines are read on a thread of their own and handed to the main queue.
        std::weak_ptr<terminal::TerminalClient> weak = client;
        std::thread([weak] {
            std::string line;
            while (std::getline(std::cin, line))
                async::dispatch(true, [weak, text = QString::fromStdString(line)] {
                    if (auto client = weak.lock()) client->handleInput(text);
                });
            async::dispatch(true, [] { QCoreApplication::quit(); });
        }).detach();
    }
    client->start();

    if (clock) {
        const QDateTime giveUp = clock->now().addSecs(qint64(parser.value(maxHours).toDouble() * 3600));
        while (!finished && clock->now() < giveUp && clock->runNext()) {
        }
        if (!finished) {
            out << "— no ending within the time given —" << Qt::endl;
            exitCode = 3;
        }
    } else {
        exitCode = app.exec();
    }
    locator->stopPipeline();
    return exitCode;
}
