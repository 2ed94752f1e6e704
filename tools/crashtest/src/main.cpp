// vesperholm-crashtest: plays a story through the terminal client, stops the client at seeded
// moments (SIGKILL, or SIGTERM, which the client takes as "quit") and starts it again on the same
// records until the story ends; then compares what is stored with an uninterrupted run of the
// same seed on a fresh data root.

#include "StoredChat.h"

#include <program/CommandLine.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace vesperholm::crashtest;

namespace {

QTextStream out(stdout);

// What a stop waits for in the client's output before its delay starts.
enum class Anchor { start, line, typing, answer, end };

const char* describe(Anchor anchor) {
    switch (anchor) {
    case Anchor::start:
        return "after launch";
    case Anchor::line:
        return "after a new chat line";
    case Anchor::typing:
        return "after \"Robert is typing\"";
    case Anchor::answer:
        return "after an answer";
    case Anchor::end:
        return "between the ending and the gallery";
    }
    return "";
}

struct Stop {
    bool kill = true; // else a plain quit
    Anchor anchor = Anchor::start;
    int realMs = 0;          // delay in real time (at launch the clock is not the story's yet)
    double storySeconds = 0; // delay in story time, run faster by the time scale
};

struct Settings {
    QString client, resources, story, work;
    quint32 seed = 1;
    int kills = 50, quits = 20;
    double timeScale = 50;
    double idleSeconds = 600; // story time without output that counts as stalled
    bool clean = false;

    int delayMs(const Stop& stop) const {
        return stop.realMs + int(std::lround(stop.storySeconds * 1000 / timeScale));
    }
};

// The stops of one crash run, shuffled by the seed. The last one is kept for the ending, which
// comes once: it is taken whenever the ending shows while it is still unused.
struct Plan {
    std::vector<Stop> stops;
    std::optional<Stop> atEnd;
};

Plan makePlan(const Settings& s) {
    QRandomGenerator random(s.seed * 2654435761u + 97);
    std::vector<char> kinds(std::size_t(s.kills), true); // true: a kill
    kinds.insert(kinds.end(), std::size_t(s.quits), char(false));
    for (std::size_t i = kinds.size(); i > 1; --i)
        std::swap(kinds[i - 1], kinds[random.bounded(quint32(i))]);
    Plan plan;
    auto between = [&](double low, double high) {
        return low + random.generateDouble() * (high - low);
    };
    if (!kinds.empty()) {
        plan.atEnd = Stop{bool(kinds.back()), Anchor::end, 0, between(0, 1.8)};
        kinds.pop_back();
    }
    for (char kill : kinds) {
        Stop stop{bool(kill)};
        const int roll = int(random.bounded(100u));
        // Each launch goes a line or two further, so that the stops spread over the whole story.
        if (roll < 15) {
            stop.anchor = Anchor::start; // launch, history, resuming
            stop.realMs = int(random.bounded(500u));
        } else if (roll < 55) {
            stop.anchor = Anchor::line; // inside messages of several parts, noise, offline
            stop.storySeconds = between(0, 6);
        } else if (roll < 85) {
            stop.anchor = Anchor::typing; // a line on its way
            stop.storySeconds = between(0, 6);
        } else {
            stop.anchor = Anchor::answer; // the answer shown, stored, the story going on
            stop.storySeconds = between(0, 3);
        }
        plan.stops.push_back(stop);
    }
    return plan;
}

// Chat lines as the client prints them: Robert's, the player's, system lines.
bool isChatLine(const QString& line) {
    return line.startsWith(QLatin1String("Robert: ")) ||
           line.startsWith(QLatin1String("   You: ")) ||
           (line.startsWith(QLatin1String("      · ")) && line.endsWith(QLatin1String(" ·")));
}

struct Outcome {
    enum class Kind { finished, stopped, failed, stalled } kind = Kind::failed;
    std::optional<Stop> stop; // the stop made
    bool quitUnclean = false; // a quit that ended in a crash, a non-zero status, or not at all
    qint64 stoppedAfterMs = 0;
    QString lastLine;
    QString detail;
};

// One launch of the client on the root; stops it at the stop's moment, or at the ending with the
// end stop, or lets it finish. Its output goes to <logBase>.out and .err.
Outcome play(const Settings& s, const QString& root, const QString& logBase,
             std::optional<Stop> stop, std::optional<Stop> atEnd) {
    Outcome outcome;
    const int baseline = std::max(0, shownLineCount(root + "/home"));
    QProcess client;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VESPERHOLM_AUDIO", "silent");
    environment.insert("LANG", "en_US.UTF-8");
    environment.remove("LC_ALL");
    environment.remove("VESPERHOLM_PRODUCT_ANALYTICS_KEY");
    client.setProcessEnvironment(environment);
    client.setStandardErrorFile(logBase + ".err");
    QStringList arguments{"--data-root",
                          root + "/home",
                          "--keychain",
                          root + "/keychain",
                          "--resources",
                          s.resources,
                          "--autopilot",
                          "random",
                          "--seed",
                          QString::number(s.seed),
                          "--skip-offline",
                          "--time-scale",
                          QString::number(s.timeScale)};
    if (!s.story.isEmpty()) arguments << "--story" << s.story;
    QFile log(logBase + ".out");
    log.open(QIODevice::WriteOnly);
    client.start(s.client, arguments);
    if (!client.waitForStarted()) {
        outcome.detail = "cannot start " + s.client + ": " + client.errorString();
        return outcome;
    }

    QElapsedTimer clock, quiet;
    clock.start();
    quiet.start();
    const qint64 idleMs = std::max<qint64>(5000, qint64(s.idleSeconds * 1000 / s.timeScale));
    std::optional<qint64> deadline;
    std::optional<Stop> chosen;
    if (stop && stop->anchor == Anchor::start) {
        chosen = stop;
        deadline = s.delayMs(*stop);
    }
    int printed = 0; // chat lines, the first `baseline` of them shown again from the records
    QByteArray pending, all;
    auto take = [&] {
        QByteArray chunk = client.readAllStandardOutput();
        if (chunk.isEmpty()) return;
        log.write(chunk);
        log.flush();
        all += chunk;
        pending += chunk;
        quiet.restart();
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (!line.trimmed().isEmpty()) outcome.lastLine = line;
            std::optional<Anchor> mark;
            if (isChatLine(line)) {
                if (++printed > baseline) mark = Anchor::line;
            } else if (line.contains(QLatin1String("Robert is typing"))) {
                mark = Anchor::typing;
            } else if (line.startsWith(QLatin1String("  > "))) {
                mark = Anchor::answer;
            } else if (line.startsWith(QLatin1String("   [e1] "))) {
                mark = Anchor::end;
            }
            // The ending comes once, so its stop goes before any other still waiting.
            if (mark == Anchor::end && atEnd && (!chosen || chosen->anchor != Anchor::end)) {
                chosen = atEnd;
                deadline = clock.elapsed() + s.delayMs(*atEnd);
            } else if (!chosen && stop && mark == stop->anchor) {
                chosen = stop;
                deadline = clock.elapsed() + s.delayMs(*stop);
            }
        }
    };

    while (client.state() != QProcess::NotRunning) {
        client.waitForReadyRead(5);
        take();
        // SIGTERM is a quit only once the client's handler is in place, which is before its first
        // line.
        const bool canQuit = chosen && (chosen->kill || !all.isEmpty());
        if (deadline && clock.elapsed() >= *deadline && canQuit &&
            client.state() != QProcess::NotRunning) {
            outcome.kind = Outcome::Kind::stopped;
            outcome.stop = chosen;
            outcome.stoppedAfterMs = clock.elapsed();
            if (chosen->kill) {
                client.kill();
                client.waitForFinished(-1);
            } else {
                client.terminate();
                // A guard against a quit that never ends, far beyond any story step.
                if (!client.waitForFinished(int(std::max<qint64>(30000, idleMs)))) {
                    outcome.quitUnclean = true;
                    outcome.detail = "the client did not quit; killed";
                    client.kill();
                    client.waitForFinished(-1);
                } else if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
                    outcome.quitUnclean = true;
                    outcome.detail =
                        client.exitStatus() == QProcess::NormalExit
                            ? QStringLiteral("quit with status %1").arg(client.exitCode())
                            : QStringLiteral("crashed while quitting");
                }
            }
            take();
            return outcome;
        }
        if (quiet.elapsed() > idleMs) {
            outcome.kind = Outcome::Kind::stalled;
            outcome.detail = QStringLiteral("no output for %1 s; killed").arg(idleMs / 1000.0);
            client.kill();
            client.waitForFinished(-1);
            take();
            return outcome;
        }
    }
    take();
    const bool reachedEnd = all.contains("— the end (");
    if (client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0 && reachedEnd) {
        outcome.kind = Outcome::Kind::finished;
    } else {
        outcome.kind = Outcome::Kind::failed;
        outcome.detail = client.exitStatus() == QProcess::NormalExit
                             ? QStringLiteral("exited with status %1").arg(client.exitCode())
                             : QStringLiteral("crashed");
    }
    return outcome;
}

struct Totals {
    int runs = 0, kills = 0, quits = 0, failed = 0, stalled = 0, uncleanQuits = 0;
    int byAnchor[5] = {};
    bool finished = false;
    double seconds = 0;
};

// Plays the root until the story ends, with the plan's stops; one line per launch in stops.txt.
Totals playThrough(const Settings& s, const QString& root, Plan plan) {
    Totals totals;
    QElapsedTimer clock;
    clock.start();
    QDir().mkpath(root + "/runs");
    QFile journal(root + "/stops.txt");
    journal.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream lines(&journal);
    std::size_t next = 0;
    int troubleInARow = 0;
    const int mostRuns = int(plan.stops.size()) + 25;
    while (totals.runs < mostRuns) {
        const int run = ++totals.runs;
        std::optional<Stop> stop;
        if (next < plan.stops.size()) stop = plan.stops[next];
        Outcome outcome =
            play(s, root, QStringLiteral("%1/runs/%2").arg(root).arg(run, 3, 10, QChar('0')), stop,
                 plan.atEnd);
        QString line = QStringLiteral("run %1: ").arg(run, 3);
        switch (outcome.kind) {
        case Outcome::Kind::stopped: {
            const Stop& made = *outcome.stop;
            if (made.anchor == Anchor::end)
                plan.atEnd.reset();
            else
                ++next;
            ++(made.kill ? totals.kills : totals.quits);
            ++totals.byAnchor[int(made.anchor)];
            totals.uncleanQuits += outcome.quitUnclean;
            line += QStringLiteral("%1 %2").arg(made.kill ? "kill" : "quit", describe(made.anchor));
            line += QStringLiteral(" + %1 ms, %2 ms after launch")
                        .arg(s.delayMs(made))
                        .arg(outcome.stoppedAfterMs);
            break;
        }
        case Outcome::Kind::finished:
            line += QStringLiteral("reached the ending and finished");
            totals.finished = true;
            break;
        case Outcome::Kind::failed:
            ++totals.failed;
            line += QStringLiteral("ended by itself without finishing");
            break;
        case Outcome::Kind::stalled:
            ++totals.stalled;
            line += QStringLiteral("stalled");
            break;
        }
        if (!outcome.detail.isEmpty()) line += " — " + outcome.detail;
        if (!outcome.lastLine.isEmpty()) line += "; last output: " + outcome.lastLine.trimmed();
        lines << line << Qt::endl;
        if (totals.finished) break;
        // A client that fails again and again on these records will not finish the story.
        troubleInARow = outcome.kind == Outcome::Kind::stopped ? 0 : troubleInARow + 1;
        if (troubleInARow >= 3) break;
        if (run % 10 == 0) out << '.' << Qt::flush;
    }
    totals.seconds = clock.elapsed() / 1000.0;
    return totals;
}

QString endingsText(const QStringList& endings) {
    return endings.isEmpty() ? QStringLiteral("none") : endings.join(QLatin1String(", "));
}

} // namespace

int main(int argc, char* argv[]) {
    vesperholm::program::CommandLine parser(
        QStringLiteral("vesperholm-crashtest"),
        QStringLiteral("Stops the terminal client again and again while it plays a story, and compares the stored "
                       "chat, artefacts and endings with an uninterrupted run of the same seed."));
    QCommandLineOption client("client", "The terminal client.", "file", VESPERHOLM_TERMINAL_CLIENT);
    QCommandLineOption resources("resources", "The resources folder the client plays from.", "dir",
                                 VESPERHOLM_RESOURCES);
    QCommandLineOption story("story", "Play this story file instead of the resources' one.",
                             "file");
    QCommandLineOption seed("seed", "Seed for the player's answers and for the stops.", "n", "1");
    QCommandLineOption kills("kills", "Stops by SIGKILL.", "n", "50");
    QCommandLineOption quits("quits", "Plain quits (SIGTERM, taken by the client as \"quit\").",
                             "n", "20");
    QCommandLineOption timeScale("time-scale", "Story time runs this many times faster.", "factor",
                                 "50");
    QCommandLineOption idle("idle",
                            "Story seconds without output after which a launch counts as stalled.",
                            "seconds", "600");
    QCommandLineOption work(
        "work", "Folder for the data roots and the client logs (else a new one).", "dir");
    QCommandLineOption clean("clean", "Remove the work folder when nothing differs.");
    parser.add({client, resources, story, seed, kills, quits, timeScale, idle, work, clean});
    if (auto status = parser.read(argc, argv)) return *status;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vesperholm-crashtest"));

    Settings s;
    s.client = parser.value(client);
    s.resources = QDir(parser.value(resources)).absolutePath();
    if (parser.isSet(story)) s.story = QFileInfo(parser.value(story)).absoluteFilePath();
    bool ok[5];
    s.seed = parser.value(seed).toUInt(&ok[0]);
    s.kills = parser.value(kills).toInt(&ok[1]);
    s.quits = parser.value(quits).toInt(&ok[2]);
    s.timeScale = parser.value(timeScale).toDouble(&ok[3]);
    s.idleSeconds = parser.value(idle).toDouble(&ok[4]);
    s.clean = parser.isSet(clean);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || s.kills < 0 ||
        s.quits < 0 || s.timeScale <= 0 || s.idleSeconds <= 0) {
        return parser.fail("--seed, --kills, --quits take whole numbers, --time-scale and --idle positive ones");
    }
    if (!QFileInfo(s.resources).isDir()) return parser.fail("--resources: no folder " + parser.value(resources));
    if (parser.isSet(work)) {
        s.work = QDir(parser.value(work)).absolutePath();
        if (QDir(s.work).exists() && !QDir(s.work).isEmpty()) {
            return parser.fail(s.work + " is not empty");
        }
    } else {
        QTemporaryDir made(QDir::temp().filePath(QStringLiteral("vesperholm-crash-XXXXXX")));
        made.setAutoRemove(false);
        s.work = made.path();
    }
    QDir().mkpath(s.work);

    out << "crash test: seed " << s.seed << ", " << s.kills << " kills and " << s.quits
        << " quits, time scale " << s.timeScale << Qt::endl;
    out << "work folder: " << s.work << " (client logs in uninterrupted/runs and stopped/runs)"
        << Qt::endl;

    out << "uninterrupted run… " << Qt::flush;
    Totals reference = playThrough(s, s.work + "/uninterrupted", Plan{});
    out << QString::number(reference.seconds, 'f', 1) << " s" << Qt::endl;
    if (!reference.finished || reference.runs != 1) {
        out << "crash test: the uninterrupted run did not reach an ending in one launch; see "
            << s.work + "/uninterrupted/stops.txt" << Qt::endl;
        return 2;
    }
    out << "stopped runs… " << Qt::flush;
    Totals stopped = playThrough(s, s.work + "/stopped", makePlan(s));
    out << ' ' << QString::number(stopped.seconds, 'f', 1) << " s" << Qt::endl;

    QString error;
    auto expected =
        readStoredChat(s.work + "/uninterrupted/home", s.work + "/uninterrupted/keychain", error);
    if (!expected) {
        out << "crash test: cannot read the uninterrupted run's records: " << error << Qt::endl;
        return 2;
    }
    auto actual = readStoredChat(s.work + "/stopped/home", s.work + "/stopped/keychain", error);
    if (!actual) {
        out << "crash test: cannot read the stopped run's records: " << error << Qt::endl;
        return 1;
    }
    const Differences lines = compare(expected->lines, actual->lines);
    const Differences artefacts = compare(expected->artefacts, actual->artefacts);
    const bool sameEnding = expected->endings == actual->endings;

    out << "uninterrupted: " << expected->lines.size() << " lines, " << expected->artefacts.size()
        << " artefacts, endings " << endingsText(expected->endings) << Qt::endl;
    out << "stopped:       " << actual->lines.size() << " lines, " << actual->artefacts.size()
        << " artefacts, endings " << endingsText(actual->endings) << "; " << stopped.runs
        << " launches, " << stopped.kills << " kills and " << stopped.quits << " quits made ("
        << stopped.byAnchor[int(Anchor::start)] << " after launch, "
        << stopped.byAnchor[int(Anchor::line)] << " after a line, "
        << stopped.byAnchor[int(Anchor::typing)] << " while typing, "
        << stopped.byAnchor[int(Anchor::answer)] << " after an answer, "
        << stopped.byAnchor[int(Anchor::end)] << " at the ending)" << Qt::endl;
    out << "lines lost: " << lines.lost << Qt::endl;
    out << "lines doubled: " << lines.doubled << Qt::endl;
    out << "lines out of order: " << lines.outOfOrder << Qt::endl;
    out << "lines not in the uninterrupted run: " << lines.foreign << Qt::endl;
    out << "line ids changed: " << lines.idsChanged << Qt::endl;
    out << "lines left unseen: " << actual->unseenMessages << " (uninterrupted "
        << expected->unseenMessages << ")" << Qt::endl;
    out << "artefacts lost: " << artefacts.lost << Qt::endl;
    out << "artefacts doubled: " << artefacts.doubled << Qt::endl;
    out << "artefacts out of order: " << artefacts.outOfOrder << Qt::endl;
    out << "artefacts not in the uninterrupted run: " << artefacts.foreign << Qt::endl;
    out << "ending: " << (sameEnding ? "same" : "different") << Qt::endl;
    out << "launches that ended by themselves: " << stopped.failed << Qt::endl;
    out << "launches that stalled: " << stopped.stalled << Qt::endl;
    out << "quits that did not end cleanly: " << stopped.uncleanQuits << Qt::endl;
    if (!stopped.finished) out << "the stopped run never finished the story" << Qt::endl;
    if (lines.firstDifference && *lines.firstDifference < expected->lines.size())
        out << "first difference at line " << *lines.firstDifference + 1 << ": "
            << QString::fromStdString(expected->lines[*lines.firstDifference].shown) << Qt::endl;
    for (const auto& example : lines.examples)
        out << "  " << QString::fromStdString(example) << Qt::endl;
    for (const auto& example : artefacts.examples)
        out << "  artefact " << QString::fromStdString(example) << Qt::endl;
    if (!sameEnding)
        out << "  endings: uninterrupted " << endingsText(expected->endings) << ", stopped "
            << endingsText(actual->endings) << Qt::endl;

    const bool same = lines.none() && artefacts.none() && sameEnding && stopped.finished &&
                      !stopped.failed && !stopped.stalled && !stopped.uncleanQuits &&
                      actual->unseenMessages == expected->unseenMessages;
    if (same) {
        out << "same: nothing lost, nothing doubled, same order, same ending" << Qt::endl;
        if (s.clean) QDir(s.work).removeRecursively();
        return 0;
    }
    QStringList what;
    auto add = [&](int n, const char* text) {
        if (n) what << QString::number(n) + " " + text;
    };
    add(lines.lost, "lines lost");
    add(lines.doubled, "lines doubled");
    add(lines.outOfOrder, "lines out of order");
    add(lines.foreign, "lines not in the uninterrupted run");
    add(lines.idsChanged, "line ids changed");
    add(artefacts.lost + artefacts.doubled + artefacts.outOfOrder + artefacts.foreign +
            artefacts.idsChanged,
        "artefact differences");
    if (!sameEnding) what << "a different ending";
    add(stopped.failed, "launches ended by themselves");
    add(stopped.stalled, "launches stalled");
    add(stopped.uncleanQuits, "quits not clean");
    if (!stopped.finished) what << "no ending reached";
    if (actual->unseenMessages != expected->unseenMessages) what << "unseen lines differ";
    out << "different: " << what.join(", ") << "; see " << s.work << Qt::endl;
    return 1;
}
