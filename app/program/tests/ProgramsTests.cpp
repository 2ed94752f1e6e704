// Every program as a person meets it at the command line: --version and --help answered without a
// display, a wrong command line refused with one line naming the program and status 2, the
// window's --quit-at, and a stop by SIGTERM or Ctrl-C at any moment of a launch.

#include <vesperholm/Version.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString binaries = QStringLiteral(VESPERHOLM_BINARIES);
const QString fixture = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE);

struct Run {
    int exitCode = -1;
    QString out, err;
};

// As started from a terminal with no display at all, unless the test gives the window one.
QProcessEnvironment environment(bool offscreen = false) {
    auto env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VESPERHOLM_HOME",
                             "VESPERHOLM_KEYCHAIN", "VESPERHOLM_RESOURCES"})
        env.remove(name);
    env.insert("VESPERHOLM_AUDIO", "silent");
    env.insert("LANG", "en_US.UTF-8");
    if (offscreen) env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

Run run(const QString& program, const QStringList& arguments, bool offscreen = false) {
    QProcess process;
    process.setProcessEnvironment(environment(offscreen));
    process.start(binaries + "/" + program, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

const QStringList programs{"vesperholm", "vesperholm-terminal", "vesperholm-story",
                           "vesperholm-crashtest", "vesperholm-screenshots"};

TEST(Programs, SayTheirVersionAndHelpWithoutADisplay) {
    for (const QString& program : programs) {
        SCOPED_TRACE(program.toStdString());
        auto version = run(program, {"--version"});
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, program + " " VESPERHOLM_VERSION "\n");
        EXPECT_EQ(version.err, "");
        auto help = run(program, {"--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith("Usage: " + program) ||
                    help.out.startsWith("usage: " + program))
            << help.out.toStdString();
        EXPECT_EQ(help.err, "");
    }
}

// The installed programs' man pages are written by hand: each option --help offers must be in it.
TEST(Programs, ManPagesNameEveryOptionTheirHelpOffers) {
    const QList<std::pair<QString, QString>> pages{{"vesperholm", "vesperholm.6"},
                                                   {"vesperholm-terminal", "vesperholm-terminal.6"},
                                                   {"vesperholm-story", "vesperholm-story.1"}};
    const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[a-z][a-z-]*)"),
                                    QRegularExpression::MultilineOption);
    for (const auto& [program, page] : pages) {
        SCOPED_TRACE(program.toStdString());
        QFile file(QStringLiteral(VESPERHOLM_MAN_PAGES "/") + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString man = QString::fromUtf8(file.readAll());
        const auto help = run(program, {"--help"});
        int offered = 0;
        for (auto it = option.globalMatch(help.out); it.hasNext(); ++offered) {
            const QString name = it.next().captured(1);
            QString escaped = name;
            escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
            EXPECT_TRUE(man.contains(escaped))
                << name.toStdString() << " is not in " << page.toStdString();
        }
        EXPECT_GT(offered, 3) << help.out.toStdString();
    }
}

TEST(Programs, RefuseAWrongCommandLineWithOneLineAndStatusTwo) {
    const QString story = fixture + "/Vesperholm.xml";
    const struct {
        QString program;
        QStringList arguments;
        QString says;
    } cases[] = {
        {"vesperholm", {"--bogus"}, "Unknown option 'bogus'."},
        {"vesperholm", {"--data-root"}, "Missing value after '--data-root'."},
        {"vesperholm", {"stray"}, "unexpected word 'stray'"},
        {"vesperholm",
         {"--quit-at", "bogus"},
         "--quit-at takes quotation, startMenu, intro, game, not 'bogus'"},
        {"vesperholm",
         {"--quit-at", "settingsMenu"},
         "--quit-at takes quotation, startMenu, intro, game"},
        {"vesperholm", {"--time-scale", "fast"}, "--time-scale takes a number from 0.01 to 10000"},
        {"vesperholm",
         {"--resources", "/nowhere/at/all"},
         "--resources: no folder /nowhere/at/all"},
        {"vesperholm", {"--root", "/tmp/a", "--keychain", "/tmp/b"}, "--root already sets"},
        {"vesperholm", {"--story", "/dev/null"}, "/dev/null is not a regular file"},
        {"vesperholm-terminal", {"--bogus"}, "Unknown option 'bogus'."},
        {"vesperholm-terminal", {"--seed"}, "Missing value after '--seed'."},
        {"vesperholm-terminal", {"--seed", "x"}, "--seed takes a whole number"},
        {"vesperholm-terminal",
         {"--resources", "/nowhere/at/all"},
         "--resources: no folder /nowhere/at/all"},
        {"vesperholm-story", {"check", story, "--bogus"}, "unknown option '--bogus' for check"},
        {"vesperholm-story", {"check", story, story}, "one story file at a time"},
        {"vesperholm-story", {"walk", story, "--seed", "abc"}, "--seed needs a number"},
        {"vesperholm-story", {"walk", story, "--runs"}, "--runs needs a number"},
        {"vesperholm-story", {"check", "/dev/null"}, "/dev/null is not a regular file"},
        {"vesperholm-story", {"sideways", story}, "unknown command 'sideways'"},
        {"vesperholm-crashtest", {"--bogus"}, "Unknown option 'bogus'."},
        {"vesperholm-crashtest", {"--seed", "abc"}, "--seed, --kills, --quits"},
        {"vesperholm-crashtest", {"stray"}, "unexpected word 'stray'"},
        {"vesperholm-crashtest",
         {"--resources", "/nowhere/at/all"},
         "--resources: no folder /nowhere/at/all"},
        {"vesperholm-screenshots", {"--bogus"}, "Unknown option 'bogus'."},
        {"vesperholm-screenshots", {"--seed", "abc"}, "--seed takes a whole number"},
        {"vesperholm-screenshots", {"nowhere"}, "no point 'nowhere'"},
        {"vesperholm-screenshots",
         {"--resources", "/nowhere/at/all"},
         "--resources: no folder /nowhere/at/all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.program + " " + c.arguments.join(' ')).toStdString());
        auto result = run(c.program, c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.startsWith(c.program + ": " + c.says)) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_EQ(result.out, "");
    }
}

TEST(Programs, TheWindowQuitsAtTheScreenAskedForPassingThoseThatWait) {
    QTemporaryDir root;
    // A first launch waits at the quotation for a click, then at the start menu: both are passed.
    for (const char* screen : {"quotation", "startMenu", "intro"}) {
        SCOPED_TRACE(screen);
        auto result = run("vesperholm",
                          {"--root", root.path() + "/fresh-" + screen, "--resources", fixture,
                           "--quit-at", screen},
                          true);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, QStringLiteral("vesperholm: at %1\n").arg(screen));
    }
    // Through the intro into the chat.
    auto game = run(
        "vesperholm",
        {"--root", root.path() + "/fresh-game", "--resources", fixture, "--quit-at", "game"}, true);
    EXPECT_EQ(game.exitCode, 0) << game.err.toStdString();
    EXPECT_EQ(game.out, "vesperholm: at game\n");
    // With a story under way the launch goes straight to the game: a screen before it is never
    // reached, and the window says where it went.
    const QString played = root.path() + "/played";
    run("vesperholm-terminal", {"--root", played, "--resources", fixture, "--autopilot", "first",
                                "--virtual-time", "--max-hours", "0.01"});
    auto missed = run("vesperholm",
                      {"--root", played, "--resources", fixture, "--quit-at", "startMenu"}, true);
    EXPECT_EQ(missed.exitCode, 1);
    EXPECT_TRUE(missed.err.endsWith("vesperholm: the launch went to game, not startMenu\n"))
        << missed.err.toStdString();
    EXPECT_EQ(missed.out, "");
}

// The window over a story under way, its answers on screen: the chat's check of each answer is a
// diagnostic, for the log with --verbose only, never for the terminal the game was started from.
TEST(Programs, TheWindowKeepsTheStorysDiagnosticsOutOfTheTerminal) {
    QTemporaryDir root;
    {
        // Played in the terminal up to the first choice, and left there by a quit.
        QProcess terminal;
        terminal.setProcessEnvironment(environment());
        terminal.start(binaries + "/vesperholm-terminal",
                       {"--root", root.path(), "--resources", fixture, "--time-scale", "100"});
        QByteArray said;
        while (!said.contains("] Light it") && terminal.waitForReadyRead(30000))
            said += terminal.readAllStandardOutput();
        ASSERT_TRUE(said.contains("] Light it")) << said.toStdString();
        terminal.terminate();
        ASSERT_TRUE(terminal.waitForFinished(30000));
        EXPECT_EQ(terminal.exitCode(), 0);
    }
    {
        // The quotation, shown once per installation, has been seen: the window opens at the chat.
        QFile defaults(root.path() + "/Defaults.json");
        ASSERT_TRUE(defaults.open(QIODevice::ReadWrite));
        QJsonObject settings = QJsonDocument::fromJson(defaults.readAll()).object();
        settings.insert("quoteScreenKey", true);
        defaults.resize(0);
        defaults.write(QJsonDocument(settings).toJson());
    }
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        QFile::remove(root.path() + "/logs/vesperholm.log");
        QStringList arguments{"--root", root.path(), "--resources", fixture,
                              "--quit-after-first-frame"};
        if (verbose) arguments << "--verbose";
        auto shown = run("vesperholm", arguments, true);
        EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
        QFile log(root.path() + "/logs/vesperholm.log");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        EXPECT_FALSE(shown.out.contains("isCorrectAnswer"));
        EXPECT_EQ(shown.err.contains("isCorrectAnswer"), verbose) << shown.err.toStdString();
        EXPECT_EQ(logged.contains("isCorrectAnswer"), verbose) << logged.toStdString();
    }
}

// A launch that waits in a read that never returns (a named pipe where its settings should be):
// the first SIGTERM or SIGINT ends it.
TEST(Programs, OneSignalEndsALaunchThatIsStuck) {
    const struct {
        QString program;
        int signal;
    } cases[] = {{"vesperholm", SIGTERM},
                 {"vesperholm", SIGINT},
                 {"vesperholm-terminal", SIGTERM},
                 {"vesperholm-terminal", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.program + " " + QString::number(c.signal)).toStdString());
        QTemporaryDir root;
        const QByteArray pipe = QFile::encodeName(root.path() + "/Defaults.json");
        ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
        QProcess process;
        process.setProcessEnvironment(environment(true));
        process.start(binaries + "/" + c.program, {"--root", root.path(), "--resources", fixture});
        ASSERT_TRUE(process.waitForStarted());
        // A writer can open the pipe only once the program has it open for reading: then the
        // program is inside its launch, waiting. The writer stays, so the read never returns.
        int writer = -1;
        for (int tries = 0; writer < 0 && tries < 6000 && process.state() == QProcess::Running;
             ++tries) {
            writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (writer < 0) ::usleep(10000);
        }
        ASSERT_GE(writer, 0) << "the program never opened its settings";
        ::kill(pid_t(process.processId()), c.signal);
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 128 + c.signal);
        ::close(writer);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
}

} // namespace
