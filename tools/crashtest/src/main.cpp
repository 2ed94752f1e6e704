// vesperholm-crashtest: plays a story through the terminal client, stops the client at seeded
// moments (SIGKILL, or SIGTERM, which the client takes as "quit"), some of them inside Robert's
// offline waits, puts it through storage faults of seeded spans (another program holding the
// database, a full disk, a read-only data root) and starts it again on the same records until
// the story ends; checks at every launch that it goes on from where the last one stopped, and
// in the end compares what is stored with an uninterrupted run of the same seed.

#include "Checks.h"
#include "Faults.h"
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
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

using namespace vesperholm::crashtest;

namespace {

// Buffered by QTextStream, so progress meant to show during a run is flushed explicitly.
QTextStream out(stdout);

// What a stop or a fault waits for in the client's output before its delay starts.
enum class Anchor { start, line, typing, answer, end, offline, choice };
constexpr int anchorKinds = 7;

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
    case Anchor::offline:
        return "inside an offline wait";
    case Anchor::choice:
        return "as answers are offered";
    }
    return "";
}

struct Stop {
    bool kill = true; // else a plain quit
    Anchor anchor = Anchor::start;
    int realMs = 0;          // delay in real time (at launch the clock is not the story's yet)
    double storySeconds = 0; // delay in story time, run faster by the time scale
};

// One fault: due once the chat has shown `dueAtLine` lines, it begins at its anchor and delay
// and lasts `seconds` of real time, as a fault outside the game does; a stop may come inside it.
struct Span {
    Fault fault = Fault::lock;
    int dueAtLine = 0;
    Anchor anchor = Anchor::line;
    double storySeconds = 0;
    double seconds = 0;
    std::optional<Stop> stopWithin;
    double stopAt = 0.5; // of the span
};

struct Settings {
    QString client, resources, story, work, shim;
    quint32 seed = 1;
    int kills = 50, quits = 20, offlineStops = 5;
    double timeScale = 50;
    double idleSeconds = 600; // story time without output that counts as stalled
    double settleSeconds = 5; // real time, beyond the story's own delay, to go on after a fault
    std::vector<Fault> faults;
    int spansEach = 1;
    std::optional<std::pair<double, double>> spanSeconds;
    bool expectKeptAside = false, expectAlerts = false, expectNewStory = false;
    bool clean = false;
    bool letTimeRunOut = false; // the client leaves choices that answer themselves to do so
    StorageTexts texts;

    int delayMs(const Stop& stop) const {
        return stop.realMs + int(std::lround(stop.storySeconds * 1000 / timeScale));
    }
    int storyMs(double storySeconds) const {
        return int(std::lround(storySeconds * 1000 / timeScale));
    }
};

// The stops of one crash run, shuffled by the seed. The last one is kept for the ending, which
// comes once: it is taken whenever the ending shows while it is still unused.
struct Plan {
    std::vector<Stop> stops;
    std::optional<Stop> atEnd;
    std::vector<Span> spans;
};

// A lock must outlast the store's own wait for a lock (10 s) to be more than a slow write.
std::pair<double, double> spanRange(const Settings& s, Fault fault) {
    if (s.spanSeconds) return *s.spanSeconds;
    return fault == Fault::lock ? std::pair{12.0, 24.0} : std::pair{3.0, 15.0};
}

Plan makePlan(const Settings& s, int referenceLines) {
    QRandomGenerator random(s.seed * 2654435761u + 97);
    auto between = [&](double low, double high) {
        return low + random.generateDouble() * (high - low);
    };
    std::vector<char> kinds(std::size_t(s.kills), true); // true: a kill
    kinds.insert(kinds.end(), std::size_t(s.quits), char(false));
    for (std::size_t i = kinds.size(); i > 1; --i)
        std::swap(kinds[i - 1], kinds[random.bounded(quint32(i))]);
    Plan plan;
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
    // Stops inside offline waits, taken by launches that wait for Robert; half of them are
    // followed by one more launch that waits on and is stopped again.
    for (int i = 0; i < s.offlineStops; ++i) {
        const auto at = std::size_t(random.bounded(quint32(plan.stops.size() + 1)));
        std::vector<Stop> chain{Stop{random.bounded(2u) == 0, Anchor::offline, 0, between(0, 90)}};
        if (random.bounded(2u) == 0)
            chain.push_back(Stop{random.bounded(2u) == 0, Anchor::offline, 0, between(0, 60)});
        plan.stops.insert(plan.stops.begin() + std::ptrdiff_t(at), chain.begin(), chain.end());
    }
    // Fault spans in a seeded order, due at seeded points spread over the first four fifths of
    // the story, so that each is made before the ending.
    std::vector<Fault> faults;
    for (Fault fault : s.faults)
        for (int i = 0; i < s.spansEach; ++i)
            faults.push_back(fault);
    for (std::size_t i = faults.size(); i > 1; --i)
        std::swap(faults[i - 1], faults[random.bounded(quint32(i))]);
    for (std::size_t i = 0; i < faults.size(); ++i) {
        Span span;
        span.fault = faults[i];
        const double share =
            0.1 + 0.7 * (double(i) + random.generateDouble()) / double(faults.size());
        span.dueAtLine = std::max(1, int(share * referenceLines));
        const int roll = int(random.bounded(3u));
        span.anchor = roll == 0 ? Anchor::line : roll == 1 ? Anchor::typing : Anchor::choice;
        span.storySeconds = between(0, 3);
        const auto [low, high] = spanRange(s, span.fault);
        span.seconds = between(low, high);
        if (random.bounded(3u) == 0) {
            span.stopWithin = Stop{random.bounded(2u) == 0, span.anchor};
            span.stopAt = between(0.1, 0.9);
        }
        plan.spans.push_back(span);
    }
    return plan;
}

// The faults of one crash run on one clock across its launches, and what they leave to check:
// after a span ends, the client (this launch or the next) must show a new chat line within the
// settling time plus the story's own delay before that line in the uninterrupted run.
class FaultRun {
public:
    FaultRun(const Settings& s, const QString& root, std::vector<qint64> gaps)
        : s_(s), database_(root + "/home/records.sqlite"), shim_(root + "/fault-now"),
          gaps_(std::move(gaps)) {
        clock_.start();
        journal_.setFileName(root + "/faults.txt");
        journal_.open(QIODevice::WriteOnly | QIODevice::Text);
        QString ignored;
        shim_.set(std::nullopt, ignored);
    }

    bool active() const { return bool(active_); }
    bool watching() const { return bool(watch_); }
    // A fault under way or the check after it still open.
    bool open() const { return active() || watching(); }
    qint64 now() const { return clock_.elapsed(); }
    int spansMade() const { return made_; }
    int leftWaiting() const { return leftWaiting_; }
    const QStringList& problems() const { return problems_; }

    void note(const QString& text) {
        QTextStream(&journal_) << QStringLiteral("%1 s  ").arg(now() / 1000.0, 8, 'f', 3) << text
                               << Qt::endl;
    }

    void begin(const Span& span, const QString& where) {
        QString error;
        bool on =
            span.fault == Fault::lock ? lock_.take(database_, error) : shim_.set(span.fault, error);
        ++made_;
        active_ = span.fault;
        endsAt_ = now() + qint64(span.seconds * 1000);
        note(QStringLiteral("%1 begins, for %2 s: %3")
                 .arg(nameOf(span.fault))
                 .arg(span.seconds, 0, 'f', 1)
                 .arg(where));
        if (!on) {
            problems_ << QStringLiteral("the %1 fault could not be made: %2")
                             .arg(nameOf(span.fault), error);
            note("  it could not be made: " + error);
        }
    }

    // Ends the fault once its time is up; `shown` is the chat lines the running client has shown
    // (or, between launches, what is stored).
    void tick(int shown) {
        if (!active_ || now() < endsAt_) return;
        end(QStringLiteral("ends"));
        watch_ = Watch{now(), boundMs(shown), shown};
        if (shown < 0)
            note(QStringLiteral("  no client is running; the next launch must show a new line"));
        else
            note(QStringLiteral("  the client has shown %1 lines; the next must show within %2 s")
                     .arg(shown)
                     .arg(watch_->boundMs / 1000.0, 0, 'f', 1));
    }

    // The story finished or the run gave up while a fault held: it is cleared at once.
    void finish() {
        if (active_) end(QStringLiteral("is cleared as the run ends"));
        watch_.reset();
    }

    // A launch begins while a check is open: it is given the bound from its start.
    void launched(int shown) {
        if (!watch_) return;
        watch_->since = std::max(watch_->since, now());
        watch_->boundMs = std::max(watch_->boundMs, boundMs(shown));
    }

    // A new chat line (or the ending) after the fault cleared.
    void progressed(const QString& what) {
        if (!watch_) return;
        note(QStringLiteral("  went on after %1 s: %2")
                 .arg((now() - watch_->since) / 1000.0, 0, 'f', 1)
                 .arg(what));
        watch_.reset();
    }

    // True once the client has waited too long after a fault cleared; the check is closed.
    bool leftWaitingNow(const QString& lastLine) {
        if (!watch_ || now() - watch_->since <= watch_->boundMs) return false;
        ++leftWaiting_;
        const QString what =
            QStringLiteral("left waiting: no new chat line %1 s after the fault cleared (%2 lines "
                           "shown; last output: %3)")
                .arg((now() - watch_->since) / 1000.0, 0, 'f', 1)
                .arg(watch_->shown)
                .arg(lastLine.trimmed());
        note("  " + what);
        problems_ << what;
        watch_.reset();
        return true;
    }

    void waitForTheEnd() {
        while (active_) {
            QThread::msleep(20);
            tick(-1);
        }
    }

private:
    struct Watch {
        qint64 since;
        qint64 boundMs;
        int shown;
    };

    qint64 boundMs(int shown) const {
        const qint64 own = shown >= 0 && std::size_t(shown) < gaps_.size() ? gaps_[shown] : 0;
        return qint64(s_.settleSeconds * 1000) + own;
    }

    void end(const QString& how) {
        if (*active_ == Fault::lock) {
            lock_.release();
        } else {
            QString error;
            if (!shim_.set(std::nullopt, error)) problems_ << "the fault shim: " + error;
        }
        note(QStringLiteral("%1 %2").arg(nameOf(*active_), how));
        active_.reset();
    }

    const Settings& s_;
    QString database_;
    ShimControl shim_;
    DatabaseLock lock_;
    QFile journal_;
    QElapsedTimer clock_;
    std::vector<qint64> gaps_;
    std::optional<Fault> active_;
    qint64 endsAt_ = 0;
    std::optional<Watch> watch_;
    int made_ = 0, leftWaiting_ = 0;
    QStringList problems_;
};

struct Outcome {
    enum class Kind {
        finished,
        stopped,
        failed,
        stalled,
        refused,
        leftWaiting
    } kind = Kind::failed;
    std::optional<Stop> stop; // the stop made
    bool quitUnclean = false; // a quit that ended in a crash, a non-zero status, or not at all
    QStringList faultsBegun;
    bool stopWithinSpan = false;   // the stop made was the one inside the fault span
    bool offlineStopTaken = false; // the offline stop took over the launch's stop
    qint64 stoppedAfterMs = 0;
    QString lastLine;
    QString detail;
    std::vector<std::string> printed;
    std::vector<qint64> lineTimes; // ms after launch at which each new chat line came
    std::vector<int> offlineAt;    // chat lines shown when Robert went offline
    int newStories = 0;
    QStringList alerts;
};

struct LaunchSetup {
    int shown = 0; // chat lines stored, which the launch shows again first
    std::optional<Stop> stop;
    std::optional<Stop> atEnd;
    bool skipOffline = true;
    // A stop that the first offline wait takes over, in a launch that waits for Robert.
    std::optional<Stop> offlineStop;
    // The fault spans still to make, from the first; each is made in this launch once due.
    const std::vector<Span>* spans = nullptr;
    std::size_t* nextSpan = nullptr;
};

QProcessEnvironment clientEnvironment(const Settings& s, const QString& root) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VESPERHOLM_AUDIO", "silent");
    environment.insert("LANG", "en_US.UTF-8");
    environment.remove("LC_ALL");
    environment.remove("VESPERHOLM_PRODUCT_ANALYTICS_KEY");
    // The client's own log stays writable: it is the run's evidence of what the game did.
    if (!s.faults.empty())
        preloadShim(environment, s.shim, root + "/fault-now", {root + "/home", root + "/keychain"},
                    root + "/home/logs");
    return environment;
}

// One launch of the client on the root; stops it at the stop's moment, or at the ending with the
// end stop, or lets it finish; makes the fault span when it is due. Its output goes to
// <logBase>.out and .err.
Outcome play(const Settings& s, const QString& root, const QString& logBase, LaunchSetup setup,
             FaultRun* faults) {
    Outcome outcome;
    const int baseline = setup.shown;
    QProcess client;
    client.setProcessEnvironment(clientEnvironment(s, root));
    client.setStandardErrorFile(logBase + ".err");
    QStringList arguments{"--data-root",           root + "/home", "--keychain",
                          root + "/keychain",      "--resources",  s.resources,
                          "--autopilot",           "random",       "--seed",
                          QString::number(s.seed), "--time-scale", QString::number(s.timeScale)};
    if (setup.skipOffline) arguments << "--skip-offline";
    if (s.letTimeRunOut) arguments << "--let-time-run-out";
    if (!s.story.isEmpty()) arguments << "--story" << s.story;
    QFile log(logBase + ".out");
    log.open(QIODevice::WriteOnly);
    bool faultDuringLaunch = faults && faults->open();
    if (faults) faults->launched(baseline);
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
    // The planned stop waits while a fault span is due, under way or being checked.
    auto pendingSpan = [&]() -> const Span* {
        return setup.spans && *setup.nextSpan < setup.spans->size()
                   ? &(*setup.spans)[*setup.nextSpan]
                   : nullptr;
    };
    const Span* span = pendingSpan();
    bool spanArmed = false;
    int linesSinceArmed = 0;
    std::optional<qint64> spanAt;
    auto held = [&] { return (span && spanArmed) || (faults && faults->open()); };
    bool planArmed = false;
    auto armPlan = [&] {
        if (planArmed || held()) return;
        planArmed = true;
        if (setup.stop && setup.stop->anchor == Anchor::start && !chosen) {
            chosen = setup.stop;
            deadline = clock.elapsed() + s.delayMs(*setup.stop);
        }
    };
    auto armSpan = [&](int shown) {
        if (span && !spanArmed && !chosen && !(faults && faults->open()) &&
            shown >= span->dueAtLine)
            spanArmed = true;
    };
    armSpan(baseline);
    armPlan();
    int printed = 0; // chat lines, the first `baseline` of them shown again from the records
    PrintedLines lines;
    // A choice that answers itself, left to do so: a stop inside it would be met by a relaunch in
    // which the choice waits for the player (the game keeps no timer across a stop), and the
    // runs would part. Stops wait until it is over.
    bool timedChoiceOpen = false;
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
            const bool chatLine = lines.take(line);
            if (auto alert = s.texts.alertIn(line)) outcome.alerts << *alert;
            if (line.trimmed() == s.texts.newStory) ++outcome.newStories;
            std::optional<Anchor> mark;
            const bool timedChoice =
                !s.texts.timedChoice.isEmpty() && line.trimmed().startsWith(s.texts.timedChoice);
            if (chatLine) timedChoiceOpen = false;
            if (s.letTimeRunOut && timedChoice) timedChoiceOpen = true;
            if (chatLine) {
                if (++printed > baseline) {
                    mark = Anchor::line;
                    outcome.lineTimes.push_back(clock.elapsed());
                    if (faults) faults->progressed(line.trimmed());
                    ++linesSinceArmed;
                }
            } else if (line.contains(QLatin1String("Robert is typing"))) {
                mark = Anchor::typing;
            } else if (line.startsWith(QLatin1String("  > "))) {
                mark = Anchor::answer;
            } else if (line.startsWith(QLatin1String("   [e1] "))) {
                mark = Anchor::end;
            } else if (line.startsWith(QLatin1String("   [1] ")) || timedChoice) {
                mark = Anchor::choice;
            } else if (std::any_of(s.texts.offline.begin(), s.texts.offline.end(),
                                   [&](const QString& text) { return line.contains(text); })) {
                mark = Anchor::offline;
                const int shown = std::max(baseline, printed);
                if (outcome.offlineAt.empty() || outcome.offlineAt.back() != shown)
                    outcome.offlineAt.push_back(shown);
            }
            armSpan(baseline + std::max(0, printed - baseline));
            armPlan();
            // The fault begins at its anchor, or at a chat line once three have gone by.
            if (span && spanArmed && !spanAt &&
                (mark == span->anchor || (mark == Anchor::line && linesSinceArmed > 3)))
                spanAt = clock.elapsed() + s.storyMs(span->storySeconds);
            // The ending comes once, so its stop goes before any other still waiting.
            if (mark == Anchor::end && setup.atEnd && (!chosen || chosen->anchor != Anchor::end) &&
                !held()) {
                chosen = setup.atEnd;
                deadline = clock.elapsed() + s.delayMs(*setup.atEnd);
            } else if (!chosen && planArmed && !held() && setup.stop &&
                       mark == setup.stop->anchor) {
                chosen = setup.stop;
                deadline = clock.elapsed() + s.delayMs(*setup.stop);
            }
            if (mark == Anchor::offline && setup.offlineStop && !outcome.offlineStopTaken &&
                !held() && (!chosen || chosen->anchor != Anchor::end)) {
                chosen = setup.offlineStop;
                deadline = clock.elapsed() + s.delayMs(*chosen);
                outcome.offlineStopTaken = true;
            }
        }
    };

    auto stopNow = [&](const Stop& stop) {
        outcome.kind = Outcome::Kind::stopped;
        outcome.stop = stop;
        outcome.stoppedAfterMs = clock.elapsed();
        if (stop.kill) {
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
                outcome.detail = client.exitStatus() == QProcess::NormalExit
                                     ? QStringLiteral("quit with status %1").arg(client.exitCode())
                                     : QStringLiteral("crashed while quitting");
            }
        }
        take();
    };
    auto done = [&] {
        outcome.printed = lines.lines();
        return outcome;
    };

    while (client.state() != QProcess::NotRunning) {
        client.waitForReadyRead(5);
        take();
        const int shown = baseline + std::max(0, printed - baseline);
        if (faults) {
            faults->tick(shown);
            faultDuringLaunch = faultDuringLaunch || faults->active();
            if (faults->leftWaitingNow(outcome.lastLine)) {
                outcome.kind = Outcome::Kind::leftWaiting;
                outcome.detail = QStringLiteral("killed");
                client.kill();
                client.waitForFinished(-1);
                take();
                return done();
            }
            armPlan();
        }
        if (span && spanAt && clock.elapsed() >= *spanAt) {
            outcome.faultsBegun << nameOf(span->fault);
            faultDuringLaunch = true;
            faults->begin(*span, QStringLiteral("run %1, %2 + %3 ms, %4 ms after launch, last "
                                                "output: %5")
                                     .arg(QFileInfo(logBase).fileName())
                                     .arg(describe(span->anchor))
                                     .arg(s.storyMs(span->storySeconds))
                                     .arg(clock.elapsed())
                                     .arg(outcome.lastLine.trimmed()));
            if (span->stopWithin) {
                outcome.stopWithinSpan = true;
                chosen = span->stopWithin;
                deadline = clock.elapsed() + qint64(span->stopAt * span->seconds * 1000);
            }
            // The next span may come in this launch too, once this one is over and checked.
            ++*setup.nextSpan;
            span = pendingSpan();
            spanArmed = false;
            spanAt.reset();
            linesSinceArmed = 0;
        }
        // SIGTERM is a quit only once the client's handler is in place, which is before its first
        // line.
        const bool canQuit = chosen && (chosen->kill || !all.isEmpty()) && !timedChoiceOpen;
        if (deadline && clock.elapsed() >= *deadline && canQuit &&
            client.state() != QProcess::NotRunning) {
            if (faults)
                faults->note(QStringLiteral("  run %1 %2 (%3)")
                                 .arg(QFileInfo(logBase).fileName(),
                                      chosen->kill ? "killed" : "quit", describe(chosen->anchor)));
            stopNow(*chosen);
            return done();
        }
        // A fault holds the client up by design; the check after it has its own bound.
        if (faults && faults->open()) quiet.restart();
        if (quiet.elapsed() > idleMs) {
            outcome.kind = Outcome::Kind::stalled;
            outcome.detail = QStringLiteral("no output for %1 s; killed").arg(idleMs / 1000.0);
            client.kill();
            client.waitForFinished(-1);
            take();
            return done();
        }
    }
    take();
    const bool reachedEnd = all.contains("— the end (");
    if (client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0 && reachedEnd) {
        outcome.kind = Outcome::Kind::finished;
        if (faults) faults->progressed(QStringLiteral("the story finished"));
    } else {
        outcome.kind = Outcome::Kind::failed;
        outcome.detail = client.exitStatus() == QProcess::NormalExit
                             ? QStringLiteral("exited with status %1").arg(client.exitCode())
                             : QStringLiteral("crashed");
        // A save out of reach is no reason to start over: the client says so and stops, which
        // is what it should do while a fault holds.
        QFile errors(logBase + ".err");
        errors.open(QIODevice::ReadOnly);
        const auto refusal = s.texts.refusalIn(QString::fromUtf8(errors.readAll()));
        if (refusal && faultDuringLaunch) {
            outcome.kind = Outcome::Kind::refused;
            outcome.detail += " — " + *refusal;
        }
    }
    return done();
}

struct Totals {
    int runs = 0, kills = 0, quits = 0, failed = 0, stalled = 0, uncleanQuits = 0, refused = 0;
    // New stories begun, and those of them begun over records a launch before had kept (a first
    // launch stopped before it stored anything leaves the next to begin the story again).
    int leftWaiting = 0, newStories = 0, newStoriesOverRecords = 0;
    int byAnchor[anchorKinds] = {};
    bool finished = false;
    double seconds = 0;
    std::vector<qint64> gaps;         // of the single launch of an uninterrupted run
    std::vector<int> offlineAt;       // and where Robert went offline in it
    std::vector<std::string> printed; // and the chat lines it printed
    QStringList drops, turns, keptAside, alerts;
    int spansMade = 0, spansPlanned = 0;
    QStringList faultProblems;
};

// What the records hold between two launches, read once after each: no client runs until the
// next launch begins.
struct Stored {
    std::vector<Entry> lines;
    int shown = 0;         // seen messages a launch shows again as chat lines
    bool anything = false; // a line, seen or not, or an artefact; or records that cannot be read
};

Stored readStored(const QString& root, QString& error) {
    if (!QFile::exists(root + "/home/records.sqlite")) return {};
    auto chat = readStoredChat(root + "/home", root + "/keychain", error);
    if (!chat) return {{}, 0, true};
    return {chat->lines, chat->shownMessages,
            !chat->lines.empty() || chat->unseenMessages || !chat->artefacts.empty()};
}

// Plays the root until the story ends, with the plan's stops and faults; one line per launch in
// stops.txt, the faults' timeline in faults.txt.
Totals playThrough(const Settings& s, const QString& root, Plan plan, std::vector<qint64> gaps = {},
                   std::vector<int> offlineAt = {},
                   const std::vector<std::string>* uninterrupted = nullptr) {
    Totals totals;
    QElapsedTimer clock;
    clock.start();
    QDir().mkpath(root + "/runs");
    QDir().mkpath(root + "/home");
    QDir().mkpath(root + "/keychain");
    QFile journal(root + "/stops.txt");
    journal.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream lines(&journal);
    std::optional<FaultRun> faults;
    if (!s.faults.empty()) faults.emplace(s, root, std::move(gaps));
    totals.spansPlanned = int(plan.spans.size());
    std::size_t nextSpan = 0;
    int troubleInARow = 0;
    const int mostRuns = int(plan.stops.size() + 3 * plan.spans.size()) + 25;
    QString error;
    Stored stored = readStored(root, error);
    QStringList keptAside;
    std::set<std::size_t> turnsAt;
    while (totals.runs < mostRuns) {
        const int run = ++totals.runs;
        LaunchSetup setup;
        const int shownNow = stored.shown;
        const bool hadRecords = stored.anything;
        // Offline stops ride along with the next other stop in launches that wait for Robert, and
        // the first offline wait takes them over; with no wait left ahead (as the uninterrupted
        // run met them) they become stops at a line.
        const bool offlineAhead =
            std::any_of(offlineAt.begin(), offlineAt.end(), [&](int at) { return at >= shownNow; });
        for (auto& stop : plan.stops)
            if (stop.anchor == Anchor::offline && !offlineAhead) {
                stop.anchor = Anchor::line;
                stop.storySeconds /= 30;
            }
        auto isOffline = [](const Stop& stop) { return stop.anchor == Anchor::offline; };
        const auto regular = std::find_if_not(plan.stops.begin(), plan.stops.end(), isOffline);
        const auto waiting = std::find_if(plan.stops.begin(), plan.stops.end(), isOffline);
        if (regular != plan.stops.end()) setup.stop = *regular;
        if (waiting != plan.stops.end()) setup.offlineStop = *waiting;
        setup.atEnd = plan.atEnd;
        setup.shown = shownNow;
        if (faults) {
            setup.spans = &plan.spans;
            setup.nextSpan = &nextSpan;
        }
        // Only a launch with an offline stop waits for Robert, and never while a fault is under
        // way or being checked (the check's bound is the story's own, without offline waits) or
        // a fault span is due: the offline stop waits for a later launch.
        const bool faultOpen = faults && faults->open();
        const bool spanDue =
            faults && nextSpan < plan.spans.size() && plan.spans[nextSpan].dueAtLine <= shownNow;
        setup.skipOffline = !setup.offlineStop || faultOpen || spanDue;
        if (setup.skipOffline)
            setup.offlineStop.reset();
        else
            setup.spans = nullptr;
        const QString runName = QStringLiteral("%1").arg(run, 3, 10, QChar('0'));
        if (faults) faults->note(QStringLiteral("run %1 launched").arg(runName));
        Outcome outcome =
            play(s, root, root + "/runs/" + runName, setup, faults ? &*faults : nullptr);
        QString line = QStringLiteral("run %1: ").arg(run, 3);
        if (!setup.skipOffline) line += QStringLiteral("(waits when Robert is offline) ");
        if (!outcome.faultsBegun.isEmpty())
            line += QStringLiteral("[%1 begun] ").arg(outcome.faultsBegun.join(", "));
        switch (outcome.kind) {
        case Outcome::Kind::stopped: {
            const Stop& made = *outcome.stop;
            if (outcome.stopWithinSpan) {
            } else if (made.anchor == Anchor::end) {
                plan.atEnd.reset();
            } else {
                plan.stops.erase(outcome.offlineStopTaken ? waiting : regular);
            }
            ++(made.kill ? totals.kills : totals.quits);
            ++totals.byAnchor[int(made.anchor)];
            totals.uncleanQuits += outcome.quitUnclean;
            line += QStringLiteral("%1 %2").arg(made.kill ? "kill" : "quit", describe(made.anchor));
            if (outcome.stopWithinSpan)
                line += QStringLiteral(" inside the fault, %1 ms after launch")
                            .arg(outcome.stoppedAfterMs);
            else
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
        case Outcome::Kind::refused:
            ++totals.refused;
            line += QStringLiteral("would not start while the fault held");
            break;
        case Outcome::Kind::leftWaiting:
            ++totals.leftWaiting;
            line += QStringLiteral("left waiting after the fault cleared");
            break;
        }
        if (!outcome.detail.isEmpty()) line += " — " + outcome.detail;
        if (!outcome.lastLine.isEmpty()) line += "; last output: " + outcome.lastLine.trimmed();
        lines << line << Qt::endl;
        if (run == 1 && totals.finished) {
            totals.gaps.clear();
            totals.offlineAt = outcome.offlineAt;
            totals.printed = outcome.printed;
            qint64 last = 0;
            for (qint64 at : outcome.lineTimes) {
                totals.gaps.push_back(at - last);
                last = at;
            }
        }

        // Between launches: what it showed and what was stored before must still be there.
        Launch launch;
        launch.storedBefore = std::move(stored.lines);
        launch.printed = outcome.printed;
        launch.beganNewStory = outcome.newStories > 0;
        error.clear();
        stored = readStored(root, error);
        launch.storedAfter = stored.lines;
        totals.newStories += outcome.newStories;
        if (hadRecords) totals.newStoriesOverRecords += outcome.newStories;
        if (!error.isEmpty())
            totals.drops << QStringLiteral("after run %1 the records cannot be read: %2")
                                .arg(runName, error);
        else if (auto problem = continuityProblem(launch))
            totals.drops
                << QStringLiteral("run %1 %2").arg(runName, QString::fromStdString(*problem));
        // Later launches show the same turn again in their history: each is counted once.
        if (uninterrupted)
            if (auto turn = divergence(*uninterrupted, outcome.printed);
                turn && turnsAt.insert(turn->line).second)
                totals.turns
                    << QStringLiteral("run %1 %2").arg(runName, QString::fromStdString(turn->what));
        for (const QString& alert : outcome.alerts)
            totals.alerts << QStringLiteral("run %1: %2").arg(runName, alert);
        const QStringList aside = keptAsideFiles({root + "/home", root + "/keychain"});
        for (const QString& file : aside)
            if (!keptAside.contains(file))
                totals.keptAside << QStringLiteral("%1 (after run %2)").arg(file, runName);
        keptAside = aside;

        if (totals.finished) break;
        // A client that fails again and again on these records will not finish the story. One
        // that would not start while a fault held is started again once it has cleared.
        if (outcome.kind == Outcome::Kind::refused) {
            faults->waitForTheEnd();
            continue;
        }
        troubleInARow = outcome.kind == Outcome::Kind::stopped ? 0 : troubleInARow + 1;
        if (troubleInARow >= 3) break;
        if (run % 10 == 0) out << '.' << Qt::flush;
    }
    if (faults) {
        faults->finish();
        totals.spansMade = faults->spansMade();
        totals.faultProblems = faults->problems();
    }
    totals.seconds = clock.elapsed() / 1000.0;
    return totals;
}

QString endingsText(const QStringList& endings) {
    return endings.isEmpty() ? QStringLiteral("none") : endings.join(QLatin1String(", "));
}

void listSome(const QStringList& items, int most = 5) {
    for (int i = 0; i < std::min<int>(most, int(items.size())); ++i)
        out << "  " << items[i] << Qt::endl;
    if (items.size() > most) out << "  … and " << items.size() - most << " more" << Qt::endl;
}

} // namespace

int main(int argc, char* argv[]) {
    vesperholm::program::CommandLine parser(
        QStringLiteral("vesperholm-crashtest"),
        QStringLiteral(
            "Stops the terminal client again and again while it plays a story, puts it through "
            "storage faults, and compares the stored chat, artefacts and endings with an "
            "uninterrupted run of the same seed."));
    QCommandLineOption client("client", "The terminal client.", "file", VESPERHOLM_TERMINAL_CLIENT);
    QCommandLineOption resources("resources", "The resources folder the client plays from.", "dir",
                                 VESPERHOLM_RESOURCES);
    QCommandLineOption story("story", "Play this story file instead of the resources' one.",
                             "file");
    QCommandLineOption seed("seed", "Seed for the player's answers, the stops and the faults.", "n",
                            "1");
    QCommandLineOption kills("kills", "Stops by SIGKILL.", "n", "50");
    QCommandLineOption quits("quits", "Plain quits (SIGTERM, taken by the client as \"quit\").",
                             "n", "20");
    QCommandLineOption offline("offline-stops",
                               "Stops inside Robert's offline waits, in launches that wait for "
                               "him (without --skip-offline).",
                               "n", "5");
    QCommandLineOption timeScale("time-scale", "Story time runs this many times faster.", "factor",
                                 "50");
    QCommandLineOption idle("idle",
                            "Story seconds without output after which a launch counts as stalled.",
                            "seconds", "600");
    QCommandLineOption faultList("faults",
                                 "Storage faults of seeded spans: lock, full, readonly, separated "
                                 "by commas.",
                                 "list");
    QCommandLineOption spans("spans", "Spans of each fault.", "n", "1");
    QCommandLineOption spanLength("span",
                                  "Real seconds a span lasts, MIN-MAX (else 12-24 for a lock, "
                                  "3-15 for the others).",
                                  "range");
    QCommandLineOption settle("settle",
                              "Real seconds, beyond the story's own delay, within which the client "
                              "must show a new line after a fault has cleared.",
                              "seconds", "5");
    QCommandLineOption expect("expect",
                              "What the test expects and does not count as a difference: "
                              "kept-aside, alerts, new-story, separated by commas.",
                              "list");
    QCommandLineOption shim("shim", "The fault shim preloaded into the client.", "file",
                            VESPERHOLM_FAULT_SHIM);
    QCommandLineOption work(
        "work", "Folder for the data roots and the client logs (else a new one).", "dir");
    QCommandLineOption clean("clean", "Remove the work folder when nothing differs.");
    QCommandLineOption letTimeRunOut("let-time-run-out",
                                     "Both runs leave a choice that answers itself to do so.");
    parser.add({client, resources, story, seed, kills, quits, offline, timeScale, idle, faultList,
                spans, spanLength, settle, expect, shim, work, clean, letTimeRunOut});
    if (auto status = parser.read(argc, argv)) return *status;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vesperholm-crashtest"));

    auto usage = [&parser](const QString& text) { return parser.fail(text); };
    Settings s;
    s.client = parser.value(client);
    s.resources = QDir(parser.value(resources)).absolutePath();
    s.shim = QFileInfo(parser.value(shim)).absoluteFilePath();
    if (parser.isSet(story)) s.story = QFileInfo(parser.value(story)).absoluteFilePath();
    bool ok[8];
    s.seed = parser.value(seed).toUInt(&ok[0]);
    s.kills = parser.value(kills).toInt(&ok[1]);
    s.quits = parser.value(quits).toInt(&ok[2]);
    s.timeScale = parser.value(timeScale).toDouble(&ok[3]);
    s.idleSeconds = parser.value(idle).toDouble(&ok[4]);
    s.offlineStops = parser.value(offline).toInt(&ok[5]);
    s.spansEach = parser.value(spans).toInt(&ok[6]);
    s.settleSeconds = parser.value(settle).toDouble(&ok[7]);
    s.clean = parser.isSet(clean);
    s.letTimeRunOut = parser.isSet(letTimeRunOut);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || s.kills < 0 ||
        s.quits < 0 || s.offlineStops < 0 || s.spansEach < 1 || s.timeScale <= 0 ||
        s.idleSeconds <= 0 || s.settleSeconds <= 0)
        return usage("--seed, --kills, --quits, --offline-stops, --spans take whole numbers, "
                     "--time-scale, --idle and --settle positive ones");
    if (parser.isSet(faultList)) {
        for (const QString& name : parser.value(faultList).split(',', Qt::SkipEmptyParts)) {
            auto fault = faultNamed(name.trimmed());
            if (!fault) return usage("--faults takes lock, full and readonly, not " + name);
            if (std::find(s.faults.begin(), s.faults.end(), *fault) == s.faults.end())
                s.faults.push_back(*fault);
        }
        if (!QFileInfo(s.shim).isFile()) return usage("no fault shim at " + s.shim);
    }
    if (parser.isSet(spanLength)) {
        const QStringList range = parser.value(spanLength).split('-');
        bool lowOk = false, highOk = false;
        const double low = range.value(0).toDouble(&lowOk);
        const double high = range.size() == 2 ? range[1].toDouble(&highOk) : (highOk = lowOk, low);
        if (!lowOk || !highOk || low <= 0 || high < low || range.size() > 2)
            return usage("--span takes real seconds as MIN-MAX, such as 3-15");
        s.spanSeconds = std::pair{low, high};
    }
    for (const QString& name : parser.value(expect).split(',', Qt::SkipEmptyParts)) {
        if (name == "kept-aside")
            s.expectKeptAside = true;
        else if (name == "alerts")
            s.expectAlerts = true;
        else if (name == "new-story")
            s.expectNewStory = true;
        else
            return usage("--expect takes kept-aside, alerts and new-story, not " + name);
    }
    if (!QFileInfo(s.resources).isDir())
        return usage("--resources: no folder " + parser.value(resources));
    QString error;
    auto texts = StorageTexts::read(s.resources + "/strings/en/Localizable.ts", error);
    if (!texts) return usage(error);
    s.texts = *texts;
    if (parser.isSet(work)) {
        s.work = QDir(parser.value(work)).absolutePath();
        if (QDir(s.work).exists() && !QDir(s.work).isEmpty())
            return usage(s.work + " is not empty");
    } else {
        QTemporaryDir made(QDir::temp().filePath(QStringLiteral("vesperholm-crash-XXXXXX")));
        made.setAutoRemove(false);
        s.work = made.path();
    }
    QDir().mkpath(s.work);
    // The fault shim compares the paths the kernel gives, which have no links in them.
    s.work = QFileInfo(s.work).canonicalFilePath();

    QStringList faultNames;
    for (Fault fault : s.faults)
        faultNames << nameOf(fault);
    out << "crash test: seed " << s.seed << ", " << s.kills << " kills, " << s.quits
        << " quits and " << s.offlineStops << " stops while Robert is offline, time scale "
        << s.timeScale;
    if (!s.faults.empty())
        out << ", faults " << faultNames.join(", ") << " (" << s.spansEach << " each)";
    out << Qt::endl;
    out << "work folder: " << s.work << " (client logs in uninterrupted/runs and stopped/runs"
        << (s.faults.empty() ? "" : ", the faults' timeline in stopped/faults.txt") << ")"
        << Qt::endl;

    out << "uninterrupted run… " << Qt::flush;
    Settings plain = s;
    plain.offlineStops = 0;
    Totals reference = playThrough(plain, s.work + "/uninterrupted", Plan{});
    out << QString::number(reference.seconds, 'f', 1) << " s" << Qt::endl;
    if (!reference.finished || reference.runs != 1) {
        out << "crash test: the uninterrupted run did not reach an ending in one launch; see "
            << s.work + "/uninterrupted/stops.txt" << Qt::endl;
        return 2;
    }
    const Plan plan = makePlan(s, int(reference.gaps.size()));
    out << "stopped runs… " << Qt::flush;
    Totals stopped = playThrough(s, s.work + "/stopped", plan, reference.gaps, reference.offlineAt,
                                 &reference.printed);
    out << ' ' << QString::number(stopped.seconds, 'f', 1) << " s" << Qt::endl;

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
        << stopped.byAnchor[int(Anchor::choice)] << " at a choice, "
        << stopped.byAnchor[int(Anchor::offline)] << " while Robert was offline, "
        << stopped.byAnchor[int(Anchor::end)] << " at the ending)" << Qt::endl;
    if (!s.faults.empty())
        out << "faults: " << stopped.spansMade << " of " << stopped.spansPlanned
            << " spans made; launches that would not start while a fault held: " << stopped.refused
            << " (no difference)" << Qt::endl;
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
    const QStringList drops = reference.drops + stopped.drops;
    out << "launches that did not go on from the one before: " << drops.size() << Qt::endl;
    listSome(drops);
    out << "places where a launch's chat went another way than the uninterrupted run's: "
        << stopped.turns.size() << Qt::endl;
    listSome(stopped.turns);
    out << "files kept aside: " << stopped.keptAside.size() + reference.keptAside.size()
        << (s.expectKeptAside ? " (expected)" : "") << Qt::endl;
    listSome(reference.keptAside + stopped.keptAside);
    out << "storage alerts shown: " << stopped.alerts.size() + reference.alerts.size()
        << (s.expectAlerts ? " (expected)" : "") << Qt::endl;
    listSome(reference.alerts + stopped.alerts);
    out << "new stories begun: " << stopped.newStories << " (uninterrupted " << reference.newStories
        << "), over stored records: " << stopped.newStoriesOverRecords
        << (s.expectNewStory ? " (expected)" : "") << Qt::endl;
    if (!s.faults.empty()) {
        out << "sessions left waiting after a fault cleared: " << stopped.leftWaiting << Qt::endl;
        listSome(stopped.faultProblems);
    }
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

    const int keptAside = int(stopped.keptAside.size() + reference.keptAside.size());
    const int alerts = int(stopped.alerts.size() + reference.alerts.size());
    const bool storiesAsExpected = reference.newStories == 1 && stopped.newStories >= 1 &&
                                   (stopped.newStoriesOverRecords == 0 || s.expectNewStory);
    const bool same = lines.none() && artefacts.none() && sameEnding && stopped.finished &&
                      !stopped.failed && !stopped.stalled && !stopped.uncleanQuits &&
                      actual->unseenMessages == expected->unseenMessages && drops.isEmpty() &&
                      stopped.turns.isEmpty() && (!keptAside || s.expectKeptAside) &&
                      (!alerts || s.expectAlerts) && storiesAsExpected && !stopped.leftWaiting &&
                      stopped.faultProblems.isEmpty() && stopped.spansMade == stopped.spansPlanned;
    if (same) {
        out << "same: nothing lost, nothing doubled, same order, same ending"
            << (s.faults.empty() ? "" : ", every fault gone through") << Qt::endl;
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
    add(int(drops.size()), "launches that did not go on from the one before");
    add(int(stopped.turns.size()), "places where the chat went another way");
    if (!s.expectKeptAside) add(keptAside, "files kept aside");
    if (!s.expectAlerts) add(alerts, "storage alerts");
    if (!storiesAsExpected)
        what << QStringLiteral("%1 new stories begun over stored records")
                    .arg(stopped.newStoriesOverRecords);
    add(stopped.leftWaiting, "sessions left waiting after a fault");
    if (stopped.spansMade != stopped.spansPlanned)
        what << QStringLiteral("%1 of %2 fault spans made")
                    .arg(stopped.spansMade)
                    .arg(stopped.spansPlanned);
    add(stopped.failed, "launches ended by themselves");
    add(stopped.stalled, "launches stalled");
    add(stopped.uncleanQuits, "quits not clean");
    if (!stopped.finished) what << "no ending reached";
    if (actual->unseenMessages != expected->unseenMessages) what << "unseen lines differ";
    if (what.isEmpty()) what << stopped.faultProblems.value(0);
    out << "different: " << what.join(", ") << "; see " << s.work << Qt::endl;
    return 1;
}
