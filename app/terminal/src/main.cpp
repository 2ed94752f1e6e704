// The game in a terminal: the same story, pipeline and chat logic as the windowed game.

#include <terminal/LogFile.h>
#include <terminal/TerminalClient.h>

#include <async/Futures.h>
#include <async/Scheduler.h>
#include <dataroot/DataRoot.h>
#include <locator/AppDelegate.h>
#include <locator/Launch.h>
#include <locator/ServiceLocator.h>
#include <settings/DefaultsStore.h>
#include <utilities/Language.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <cmath>
#include <csignal>
#include <optional>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include <sys/ioctl.h>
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

// The terminal's width in columns; 0 when the output is not a terminal (a pipe, a file), which is
// then written unwrapped for whatever reads it.
int terminalWidth() {
    if (!::isatty(STDOUT_FILENO)) return 0;
    struct winsize size {};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    bool ok = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
    return ok && columns > 0 ? columns : 80;
}

// A finite number within the bounds the clock's arithmetic takes; nothing for anything else
// ("inf", "nan", "1e308", "fast").
std::optional<double> numberWithin(const QString& text, double lowest, double highest) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < lowest || value > highest) return std::nullopt;
    return value;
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
    QCommandLineOption letTimeRunOut("let-time-run-out", "With --autopilot, leave a choice that answers itself to do so.");
    QCommandLineOption virtualTime("virtual-time", "With --autopilot, run on a virtual clock, as fast as the machine goes.");
    QCommandLineOption maxHours("max-hours", "With --virtual-time, give up after this much story time.", "hours", "72");
    QCommandLineOption verbose("verbose",
                               "Diagnostics and library messages to standard error too (they "
                               "always go to logs/vesperholm-terminal.log under the data root).");
    QCommandLineOption playBroken("play-broken", "Play a story of your own that the story check finds broken all the same.");
    parser.addOptions({dataRoot, keychain, resources, story, timeScale, autopilot, seed,
                       skipOffline, letTimeRunOut, virtualTime, maxHours, verbose, playBroken});
    parser.process(app);
    // The virtual clock runs no event loop to quit; there the signals keep their default action.
    if (!parser.isSet(virtualTime)) quitOnSignals();

    // A folder given as empty would quietly mean the default one.
    for (const auto* folder : {&dataRoot, &keychain, &resources})
        if (parser.isSet(*folder) && parser.value(*folder).trimmed().isEmpty())
            return fail(QStringLiteral("--%1 needs a folder").arg(folder->names().first()));

    if (parser.isSet(story) && parser.value(story).trimmed().isEmpty()) return fail("--story needs a file");
    // The environment is read here, once; everything below is handed what it uses.
    auto prepared = servicesFor({{parser.value(dataRoot), parser.value(keychain), parser.value(resources)},
                                 parser.value(story), parser.isSet(playBroken)});
    if (!prepared) return fail(QString::fromStdString(prepared.error().message()));
    ServiceLocator::Options services = *prepared;

    terminal::ClientOptions options;
    options.width = terminalWidth();
    if (parser.isSet(autopilot)) {
        terminal::Autopilot pilot;
        const QString rule = parser.value(autopilot);
        if (rule == "random")
            pilot.rule = terminal::Autopilot::Rule::random;
        else if (rule != "first")
            return fail("--autopilot takes first or random");
        bool seedOk = false;
        pilot.seed = parser.value(seed).toUInt(&seedOk);
        if (!seedOk) return fail("--seed takes a whole number from 0 to 4294967295");
        pilot.skipOffline = parser.isSet(skipOffline);
        pilot.letTimeRunOut = parser.isSet(letTimeRunOut);
        options.autopilot = pilot;
    }
    const auto scale = numberWithin(parser.value(timeScale), 0.01, 10000);
    if (!scale) return fail("--time-scale takes a number from 0.01 to 10000");
    const auto hours = numberWithin(parser.value(maxHours), 0.001, 100000);
    if (!hours) return fail("--max-hours takes a number of hours from 0.001 to 100000");
    if (parser.isSet(virtualTime) && !options.autopilot) return fail("--virtual-time needs --autopilot");
    // The virtual clock has no real time to speak of: there the story's own times stand.
    options.timeScale = parser.isSet(virtualTime) ? 1.0 : *scale;

    // The string tables are needed before the services exist, for the messages below.
    const QString dataFolder = services.roots.dataFolder();
    // From here on, diagnostics and library messages go to the log, never into the chat.
    auto log = terminal::LogFile::open(dataFolder, parser.isSet(verbose));
    log->install();
    Language::use(services.roots.stringsFolder(), settings::DefaultsStore::standard(dataFolder));
    const RecordsAtLaunch records = openRecordsAtLaunch(dataFolder);
    if (records.failure) return fail(*records.failure);
    services.records = records.records;
    const QDateTime storyNow = records.newestMoment;
    std::shared_ptr<async::VirtualScheduler> clock;
    if (parser.isSet(virtualTime)) {
        const QDateTime wall = QDateTime::currentDateTimeUtc();
        clock = std::make_shared<async::VirtualScheduler>(storyNow.isValid() && storyNow > wall ? storyNow : wall);
        async::Scheduler::setShared(clock);
    } else {
        async::Scheduler::setShared(std::make_shared<async::RealScheduler>(*scale, storyNow));
    }
    auto locator = ServiceLocator::make(services);
    // No window: the platform services and the quit are all the life cycle there is.
    AppDelegate::Platform platform = AppDelegate::desktop();
    platform.keepScreenAwake = [](bool) {};
    auto delegate = AppDelegate::make(locator, platform);
    delegate->startServices();

    QTextStream out(stdout);
    auto client = terminal::TerminalClient::make(locator, options, out);
    reportRecordsAtLaunch(*locator, records);
    client->onQuit([](int code) {
        // Queued, so that it also ends an event loop about to run.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
            Qt::QueuedConnection);
    });
    int exitCode = 0;
    bool finished = false;
    // Only scripted play finishes (the client decides); a player stays at the end.
    client->onFinished([&](const std::string& endId) {
        out << localized(QStringLiteral("terminal.theEnd")).arg(QString::fromStdString(endId))
            << Qt::endl;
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
        const QDateTime giveUp = clock->now().addSecs(qint64(*hours * 3600));
        while (!finished && clock->now() < giveUp && clock->runNext()) {
        }
        if (!finished) {
            out << localized(QStringLiteral("terminal.noEnding")) << Qt::endl;
            exitCode = 3;
        }
    } else {
        exitCode = app.exec();
    }
    // Robert's return is still told after the player has left.
    delegate->willTerminate();
    locator->stopPipeline();
    return exitCode;
}
