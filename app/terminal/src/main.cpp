// The game in a terminal: the same story, pipeline and chat logic as the windowed game.

#include <terminal/TerminalClient.h>

#include <program/CommandLine.h>
#include <program/LogFile.h>
#include <program/QuitOnSignals.h>

#include <async/Futures.h>
#include <async/Scheduler.h>
#include <dataroot/DataRoot.h>
#include <locator/AppDelegate.h>
#include <locator/Launch.h>
#include <locator/ServiceLocator.h>
#include <utilities/StringTables.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include <sys/ioctl.h>
#include <unistd.h>

using namespace vesperholm;

namespace {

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
    program::quitOnSignals::install();
    program::CommandLine line(QStringLiteral("vesperholm-terminal"),
                              QStringLiteral("Vesperholm, played in a terminal."));
    const LaunchOptions launch;
    QCommandLineOption autopilot("autopilot",
                                 "Answer by itself: first or random; no input is read.", "rule");
    QCommandLineOption seed(
        "seed", "With --autopilot random, the seed of its choices (0 to 4294967295).", "n", "1");
    QCommandLineOption skipOffline("skip-offline",
                                   "With --autopilot, do not wait for Robert when he is offline.");
    QCommandLineOption letTimeRunOut(
        "let-time-run-out", "With --autopilot, leave a choice that answers itself to do so.");
    QCommandLineOption virtualTime(
        "virtual-time", "With --autopilot, run on a virtual clock, as fast as the machine goes.");
    QCommandLineOption maxHours(
        "max-hours", "With --virtual-time, give up after this much story time (exit status 3).",
        "hours", "72");
    QCommandLineOption verbose(
        "verbose", "Write the story's diagnostics to logs/vesperholm-terminal.log under the "
                   "data root, and everything logged to standard error too.");
    line.add(launch.all());
    line.add({autopilot, seed, skipOffline, letTimeRunOut, virtualTime, maxHours, verbose});
    if (auto status = line.read(argc, argv)) return *status;
    auto fail = [&line](const QString& message) { return line.fail(message); };

    // Every option is judged before anything is read or written.
    // The environment is read here, once; everything below is handed what it uses.
    auto request = launch.request(
        line.parser(), ProgramEnvironment::from(QProcessEnvironment::systemEnvironment()));
    if (!request) return fail(QString::fromStdString(request.error().message()));
    bool seedOk = false;
    const quint32 seedValue = line.value(seed).toUInt(&seedOk);
    if (!seedOk) return fail("--seed takes a whole number from 0 to 4294967295");
    const auto hours = numberWithin(line.value(maxHours), 0.001, 100000);
    if (!hours) return fail("--max-hours takes a number of hours from 0.001 to 100000");
    std::optional<terminal::Autopilot> pilot;
    if (line.isSet(autopilot)) {
        pilot.emplace();
        const QString rule = line.value(autopilot);
        if (rule == "random")
            pilot->rule = terminal::Autopilot::Rule::random;
        else if (rule != "first")
            return fail("--autopilot takes first or random");
        pilot->seed = seedValue;
        pilot->skipOffline = line.isSet(skipOffline);
        pilot->letTimeRunOut = line.isSet(letTimeRunOut);
    } else {
        for (const auto* scripted : {&seed, &skipOffline, &letTimeRunOut, &virtualTime})
            if (line.isSet(*scripted))
                return fail(
                    QStringLiteral("--%1 needs --autopilot").arg(scripted->names().first()));
    }
    if (line.isSet(maxHours) && !line.isSet(virtualTime))
        return fail("--max-hours needs --virtual-time");

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vesperholm-terminal"));
    auto prepared = servicesFor(*request);
    if (!prepared) return fail(QString::fromStdString(prepared.error().message()));
    ServiceLocator::Options services = *prepared;

    terminal::ClientOptions options;
    options.width = terminalWidth();
    options.autopilot = pilot;
    // The virtual clock has no real time to speak of: there the story's own times stand.
    options.timeScale = line.isSet(virtualTime) ? 1.0 : request->timeScale;

    // From here on, diagnostics and library messages go to the log, never into the chat.
    auto log = program::LogFile::open(services.roots.dataFolder(),
                                      QStringLiteral("vesperholm-terminal"), line.isSet(verbose));
    log->install();
    const RecordsAtLaunch records = prepareLaunch(services);
    if (records.failure) return fail(*records.failure);
    const auto strings = services.strings;
    const QDateTime storyNow = records.newestMoment;
    std::shared_ptr<async::VirtualScheduler> clock;
    if (line.isSet(virtualTime)) {
        const QDateTime wall = QDateTime::currentDateTimeUtc();
        clock = std::make_shared<async::VirtualScheduler>(
            storyNow.isValid() && storyNow > wall ? storyNow : wall);
        async::Scheduler::setShared(clock);
    } else {
        async::Scheduler::setShared(
            std::make_shared<async::RealScheduler>(request->timeScale, storyNow));
    }
    auto locator = ServiceLocator::make(services);
    // No window: the platform services and the quit are all the life cycle there is.
    AppDelegate::Platform platform = AppDelegate::desktop(request->environment.productAnalyticsKey);
    platform.keepScreenAwake = [](bool) {};
    auto delegate = AppDelegate::make(locator, platform);
    delegate->startServices();

    // The launch is over: nothing below waits on a file, and the first line is about to be said,
    // after which a stop from outside is a quit (scripts/crash-test relies on it).
    if (clock)
        program::quitOnSignals::markOnly();
    else
        program::quitOnSignals::quitThroughLoop();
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
        out << strings->localized(QStringLiteral("terminal.theEnd"))
                   .arg(QString::fromStdString(endId))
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
        while (!finished && !program::quitOnSignals::stopRequested() && clock->now() < giveUp &&
               clock->runNext()) {
        }
        if (!finished && !program::quitOnSignals::stopRequested()) {
            out << strings->localized(QStringLiteral("terminal.noEnding")) << Qt::endl;
            exitCode = 3;
        }
    } else {
        exitCode = app.exec();
    }
    // The shell's prompt comes on a line of its own, not after "Robert is typing…".
    client->leave();
    // Robert's return is still told after the player has left.
    delegate->willTerminate();
    locator->stopPipeline();
    return exitCode;
}
