// Launches the windowed game on a fresh data root and a virtual clock, walks the screens around the
// story (the quotation, the menus, the authors, the gallery, the rating sheet, the debug screens,
// the intro), then plays the shipped story answering by itself, and writes a picture of the window
// at each point worth looking at: answers offered, Robert typing, Robert away with the time he is
// back, noise, the files, a paper, a picture, the game's menu, an alert, an ending in the gallery.

#include <screens/ChatViewController.h>
#include <screens/FilesScreenController.h>
#include <screens/GameScreenController.h>
#include <screens/GameWindow.h>
#include <screens/Navigator.h>

#include <panekit/DialogHost.h>

#include <alerts/AlertPresenter.h>
#include <alerts/LossQuestions.h>
#include <async/Scheduler.h>
#include <chat/ChatPresenter.h>
#include <dataroot/DataRoot.h>
#include <endings/FeedbackService.h>
#include <files/FileTable.h>
#include <gameplay/GameplayService.h>
#include <gameplay/OfflineService.h>
#include <locator/Launch.h>
#include <locator/ServiceLocator.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <settings/DefaultsStore.h>
#include <story/XMLDataProvider.h>
#include <utilities/StringTables.h>

#include <QAbstractItemModel>
#include <plotwheel/Diagnostics.h>
#include <program/CommandLine.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <functional>
#include <random>
#include <set>

#include <sys/resource.h>

using namespace vesperholm;
using namespace std::chrono_literals;

namespace {

// One stream serves the whole program. The messages end in Qt::endl, which flushes, so a path
// shows as soon as its picture is written.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Lets the window draw and its animations run for a while of real time.
void settleFor(int milliseconds) {
    // Nothing here advances the virtual clock, unlike pass(), so a picture can be set up without
    // the wait itself moving the story on.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

class Photographer {
public:
    Photographer(GameWindow& game, async::VirtualScheduler& clock, QString folder, unsigned seed)
        : game_(game), clock_(clock), folder_(std::move(folder)), random_(seed) {}

    // The screens before the story, as a player finds them; then a new game through the intro.
    bool tour() {
        auto navigator = game_.session()->navigator();
        auto at = [navigator](const QString& screen) { return navigator->top() == screen; };
        if (!waitUntil([&] { return at("quotation"); })) return false;
        // The note on flashing light comes first.
        pass(700);
        if (wants("first-note")) shoot("first-note");
        pressKey(Qt::Key_Return);
        if (wants("quotation")) {
            pass(6000); // the button comes last, five and a half seconds in
            shoot("quotation");
        }
        pressKey(Qt::Key_Return);
        if (!waitUntil([&] { return at("startMenu"); })) return false;
        pass(2500);
        if (wants("start-menu")) shoot("start-menu");
        auto visit = [&](int row, const QString& screen, const std::function<void()>& there) {
            QMetaObject::invokeMethod(top(), "activate", Q_ARG(QVariant, row));
            if (!waitUntil([&] { return at(screen); })) return;
            pass(900);
            there();
            pressEscape();
            waitUntil([&] { return !at(screen); });
            pass(400);
        };
        if (wants("settings-menu") || wants("languages-menu"))
            visit(2, QStringLiteral("settingsMenu"), [&] {
                if (wants("settings-menu")) shoot("settings-menu");
                if (wants("languages-menu"))
                    visit(0, QStringLiteral("languagesMenu"), [&] { shoot("languages-menu"); });
            });
        if (wants("authors")) visit(3, QStringLiteral("authors"), [&] { shoot("authors"); });
        if (wants("gallery")) visit(1, QStringLiteral("endings"), [&] { shoot("gallery"); });
        if (wants("rating")) {
            game_.session()->locator()->feedbackService->askForRating();
            if (waitUntil([&] { return at("rating"); })) {
                pass(700);
                shoot("rating");
                pressEscape();
                waitUntil([&] { return at("startMenu"); });
            }
        }
        if (wants("debug") || wants("artefacts")) {
            game_.session()->openDebugSettings();
            if (waitUntil([&] { return at("debugSettings"); })) {
                pass(500);
                if (wants("debug")) shoot("debug");
                if (wants("artefacts")) {
                    QMetaObject::invokeMethod(navigator->controllers().last(), "showFilesArtefats");
                    if (waitUntil([&] { return at("artefacts"); })) {
                        pass(600);
                        shoot("artefacts");
                        pressEscape();
                        waitUntil([&] { return at("debugSettings"); });
                    }
                }
                pressEscape();
                waitUntil([&] { return at("startMenu"); });
            }
        }
        pass(1600); // past the menu's guard against double taps
        QMetaObject::invokeMethod(top(), "activate", Q_ARG(QVariant, 0));
        if (!waitUntil([&] { return at("intro"); })) return false;
        pass(2500);
        if (wants("intro")) {
            // As a tap does, Space shows the skip button.
            pressKey(Qt::Key_Space);
            pass(600);
            shoot("intro");
        }
        // Skipped, unless it has already ended (a machine that cannot play it ends it at once).
        if (at("intro")) pressEscape();
        return waitUntil([&] { return at("game"); }, 20000);
    }

    bool run(const std::set<QString>& wanted) {
        wanted_ = wanted;
        if (!tour()) {
            out() << "screenshots: the game did not reach the chat; screens: "
                  << game_.session()->navigator()->screens().join(", ") << Qt::endl;
            return false;
        }
        auto chat = game_.session()->chat();
        auto locator = game_.session()->locator();
        const QDateTime giveUp = clock_.now().addDays(4);
        while (clock_.now() < giveUp && !done()) {
            auto presenter = stepPlaying();
            if (!presenter) continue;
            using State = ChatPresenter::State;
            const auto status = presenter->activityIndicatorModel
                                    ? presenter->activityIndicatorModel->state
                                    : IndicatorCellViewModel::State::clear;
            if (status == IndicatorCellViewModel::State::points && wants("typing")) {
                settleFor(2200); // the dots start after a short random wait
                shoot("typing");
            }
            if (status == IndicatorCellViewModel::State::points && wants("marker") &&
                chat->lineCount() > 14)
                shootMarker();
            if (presenter->currentState() == State::offline) {
                if (wants("offline")) {
                    settleFor(1200);
                    game_.session()->game()->refreshBackAt();
                    settleFor(600);
                    shoot("offline");
                }
                if (wants("offline-scrolled") && chat->lineCount() > 14) {
                    // The player reads further up while Robert is away: the note keeps its strip.
                    scrollUp(chat->model()->rowCount() / 2);
                    game_.session()->game()->refreshBackAt();
                    settleFor(900);
                    shoot("offline-scrolled");
                    followAgain();
                }
                locator->offlineService->endOffline();
            }
            if (locator->gameplay->isNoise->value() && wants("noise")) {
                settleFor(3600);
                shoot("noise");
            }
            if (presenter->reachedEnd->value()) {
                if (wants("ending")) {
                    // The gallery opens a moment after the end, on the game's clock, and the new
                    // ending blinks into place.
                    for (int i = 0; i < 12 && game_.session()->navigator()->top() != "endings"; ++i)
                        step();
                    settleFor(2200);
                    shoot("ending");
                }
                break;
            }
            if (chat->answerCount() > 0) {
                if (wants("answers")) {
                    // The chat follows its new entries a moment after they come.
                    step();
                    step();
                    settleFor(1500);
                    shoot("answers");
                }
                if (wants("chat-wide") && chat->lineCount() > 10) {
                    // A desktop window: the chat keeps its readable column.
                    atSize(1280, 800, [&] {
                        chat->scrollToBottom(false);
                        settleFor(900);
                        shoot("chat-wide");
                    });
                }
                maybeShootFiles();
                std::uniform_int_distribution<int> pick(1, chat->answerCount());
                // As a player would: by number key and by mouse, turn about.
                const int number = firstAnswers_ ? 1 : pick(random_);
                const bool byKey = ++choices_ % 2;
                // A player presses the number of an answer they can see (a key for one out of
                // sight brings it into view first).
                if (byKey) waitUntilSeen(number);
                if (byKey)
                    pressKey(Qt::Key(Qt::Key_0 + number));
                else
                    clickAnswer(number);
                settleFor(50);
                // A tap blocks the list for a moment: that is how a choice shows it was taken.
                if (!chat->interactive()) {
                    ++(byKey ? byKey_ : byMouse_);
                } else if (chat->answerCount() > 0) {
                    ++missed_;
                    chat->chooseAnswer(number);
                }
            }
        }
        if (wants("menu")) shootMenu();
        if (wants("every-file")) shootEveryFile();
        if (wants("alert")) shootAlert();
        out() << "screenshots: " << byKey_ << " answers chosen by key, " << byMouse_
              << " by mouse, " << missed_ << " missed" << Qt::endl;
        for (const auto& name : wanted_)
            out() << "screenshots: not reached: " << name << Qt::endl;
        return wanted_.empty();
    }
    bool firstAnswers_ = true;

    // Plays, choosing the first answer and not waiting for Robert, starting over at each ending,
    // until the chat has shown `lines` lines in all; how many it has shown then.
    int playUntil(int lines) {
        auto chat = game_.session()->chat();
        auto locator = game_.session()->locator();
        const QDateTime giveUp = clock_.now().addDays(20);
        int before = 0; // lines of the playthroughs that have ended
        for (;;) {
            const int shown = before + chat->model()->rowCount();
            if (shown >= lines || clock_.now() > giveUp) return shown;
            auto presenter = stepPlaying();
            if (!presenter) continue;
            if (presenter->currentState() == ChatPresenter::State::offline)
                locator->offlineService->endOffline();
            if (presenter->reachedEnd->value()) {
                before += chat->model()->rowCount();
                bool restarted = false;
                locator->gameplay->restart([&restarted] { restarted = true; });
                while (!restarted)
                    step();
                continue;
            }
            if (chat->answerCount() > 0 && chat->interactive()) chat->chooseAnswer(1);
            if (shown % 50 == 0) QCoreApplication::processEvents();
        }
    }

    // Plays until answers are offered, then waits as a player deciding does, for `seconds` of
    // real time with the game's clock going at the same pace: the share of a core the process
    // used meanwhile, in percent; negative when no choice came.
    double idleAtAChoice(int seconds) {
        auto chat = game_.session()->chat();
        const QDateTime giveUp = clock_.now().addDays(1);
        while (chat->answerCount() == 0 && clock_.now() < giveUp) {
            auto presenter = stepPlaying();
            if (presenter && presenter->currentState() == ChatPresenter::State::offline)
                game_.session()->locator()->offlineService->endOffline();
        }
        if (chat->answerCount() == 0) return -1;
        settleFor(1500); // the answers come in and begin to breathe
        const double before = processSeconds();
        QElapsedTimer wall;
        wall.start();
        qint64 ran = 0;
        while (wall.elapsed() < seconds * 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
            const qint64 now = wall.elapsed();
            clock_.advance(std::chrono::milliseconds(now - ran));
            ran = now;
        }
        const double used = processSeconds() - before;
        if (chat->answerCount() == 0) return -1; // the choice made itself: not a wait
        return 100.0 * used / (double(wall.elapsed()) / 1000.0);
    }

    // Through the start menu's new game and the whole intro film to the chat, as a first game
    // begins; true once the chat shows.
    bool throughTheIntro() {
        auto navigator = game_.session()->navigator();
        auto at = [navigator](const QString& screen) { return navigator->top() == screen; };
        if (!waitUntil([&] { return at("startMenu"); })) return false;
        pass(1600);
        QMetaObject::invokeMethod(top(), "activate", Q_ARG(QVariant, 0));
        if (!waitUntil([&] { return at("intro"); })) return false;
        // The film plays to its end (or counts as ended where it cannot play).
        if (!waitUntil([&] { return !at("intro"); }, 60000)) return false;
        return waitUntil([&] { return at("game"); }, 20000);
    }

    // The CPU time of the whole process so far, in seconds.
    static double processSeconds() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }

private:
    // Turns false once the picture is taken, so a state that lasts many steps, or comes back
    // later, is shot once.
    bool wants(const QString& name) const { return wanted_.count(name) > 0; }

    // Real time for QML, and the game's clock alongside (the menus' guards, the intro's fade).
    void pass(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) {
            clock_.advance(20ms);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }
    bool waitUntil(const std::function<bool()>& done, int milliseconds = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < milliseconds)
            pass(20);
        return done();
    }
    // The menu, the alert and every file can be shown at any moment, so they come last (every
    // file last of all, since holding them all would change the story's way).
    bool done() const {
        for (const auto& name : wanted_)
            if (name != QStringLiteral("alert") && name != QStringLiteral("menu") &&
                name != QStringLiteral("every-file"))
                return false;
        return true;
    }

    // One step of play; the chat's presenter once it has started (after a new story is set up).
    // A question the game asks (notifications) is declined, as a player might.
    std::shared_ptr<ChatPresenter> stepPlaying() {
        // The result is null until the chat has a presenter, and callers must skip that turn.
        // Escape is what declines the question, with real time before and after it for the alert
        // to come and go.
        step();
        auto presenter = game_.session()->chat()->presenter();
        if (presenter && game_.session()->dialogs()->alertView()) {
            settleFor(900);
            pressEscape();
            settleFor(900);
        }
        return presenter;
    }

    void step() {
        clock_.advance(250ms);
        QCoreApplication::processEvents();
        if (qEnvironmentVariableIsSet("SCREENSHOTS_TRACE") && ++steps_ % 400 == 0) {

            auto chat = game_.session()->chat();
            if (!chat->presenter()) return;
            out() << "trace " << clock_.now().toString(Qt::ISODate) << " rows "
                  << chat->model()->rowCount() << " answers " << chat->answerCount() << " state "
                  << int(chat->presenter()->currentState()) << Qt::endl;
        }
    }
    int steps_ = 0;

    void shoot(const QString& name) {
        QImage picture = game_.window()->grabWindow();
        const QString path = QDir(folder_).filePath(
            QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
        if (picture.isNull() || !picture.save(path)) {
            out() << "screenshots: could not write " << path << Qt::endl;
        } else {
            out() << path << Qt::endl;
        }
        wanted_.erase(name);
    }

    void pressKey(Qt::Key key) {
        // The events can live on the stack because sendEvent delivers them before it returns. For
        // a digit the press also carries its text: Qt::Key_3 less Qt::Key_0 gives "3".
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::number(key - Qt::Key_0));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(game_.window(), &press);
        QCoreApplication::sendEvent(game_.window(), &release);
    }
    void pressEscape() { pressKey(Qt::Key_Escape); }

    // A click in the middle of the answer with this number, once the list has scrolled to it.
    void clickAnswer(int number) {
        auto* list = game_.window()->findChild<QQuickItem*>(QStringLiteral("chatList"));
        auto chat = game_.session()->chat();
        auto* model = chat->model();
        for (int row = 0, seen = 0; list && row < model->rowCount(); ++row) {
            if (model->data(model->index(row, 0), ChatViewController::cellRole).toString() !=
                QStringLiteral("AnswerCell"))
                continue;
            if (++seen != number) continue;
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row),
                                      Q_ARG(int, 2 /* ListView.Center */));
            settleFor(100);
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, row));
            if (!item) return;
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(game_.window(), &press);
            QCoreApplication::sendEvent(game_.window(), &release);
            return;
        }
    }

    QObject* top() const {
        QVariant item = game_.window()->property("top");
        return item.value<QObject*>();
    }
    void closeTop() {
        if (QObject* overlay = top();
            overlay && overlay->objectName() != QStringLiteral("gameScreen"))
            QMetaObject::invokeMethod(overlay, "closed");
        settleFor(500);
    }

    void waitUntilSeen(int number) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2000) {
            QVariant row;
            QMetaObject::invokeMethod(chatList(), "visibleAnswerRow", Q_RETURN_ARG(QVariant, row),
                                      Q_ARG(QVariant, number));
            if (row.toInt() >= 0) return;
            settleFor(50);
        }
    }

    // The window at another size for a while, then as it was.
    void atSize(int width, int height, const std::function<void()>& there) {
        const QSize before = game_.window()->size();
        game_.window()->resize(width, height);
        settleFor(600);
        there();
        game_.window()->resize(before);
        settleFor(400);
    }
    QQuickItem* chatList() const {
        return game_.window()->findChild<QQuickItem*>(QStringLiteral("chatList"));
    }
    // As a player who scrolls up: the list stops following and shows this row at its top.
    void scrollUp(int row) {
        game_.session()->chat()->dragBegan();
        QMetaObject::invokeMethod(chatList(), "positionViewAtIndex", Q_ARG(int, row),
                                  Q_ARG(int, 0 /* Beginning */));
        settleFor(200);
    }
    void followAgain() {
        QMetaObject::invokeMethod(chatList(), "followNewest");
        settleFor(500);
    }
    // Lines come while the player reads further up: the marker says so.
    void shootMarker() {
        auto chat = game_.session()->chat();
        scrollUp(2);
        const int lines = chat->lineCount();
        for (int i = 0; i < 400 && chat->lineCount() == lines; ++i)
            step();
        settleFor(900);
        if (chat->lineCount() > lines) shoot("marker");
        followAgain();
    }

    // The files, a paper and a picture, once enough of both have been handed over.
    void maybeShootFiles() {
        if (!wants("files") && !wants("text-viewer") && !wants("picture-viewer") &&
            !wants("document-full"))
            return;
        auto files = game_.session()->files();
        auto* gameScreen = game_.window()->findChild<QQuickItem*>(QStringLiteral("gameScreen"));
        if (!gameScreen) return;
        QMetaObject::invokeMethod(gameScreen, "filesRequested");
        settleFor(800);
        auto* model = files->model();
        int text = -1, photo = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString kind =
                model->data(model->index(row, 0), FilesScreenController::kindRole).toString();
            if (kind == QStringLiteral("text") && text < 0) text = row;
            if (kind == QStringLiteral("photo") && photo < 0) photo = row;
        }
        if (text < 0 || photo < 0) {
            closeTop();
            return;
        }
        if (wants("files")) shoot("files");
        if (wants("text-viewer")) {
            files->tap(text);
            settleFor(800);
            shoot("text-viewer");
            closeTop();
        }
        if (wants("document-full")) {
            // A paper in a window as large as a desktop's.
            atSize(1280, 800, [&] {
                files->tap(text);
                settleFor(900);
                shoot("document-full");
                closeTop();
            });
        }
        if (wants("picture-viewer")) {
            files->tap(photo);
            settleFor(800);
            shoot("picture-viewer");
            closeTop();
        }
        closeTop();
    }

    // The menu over the game, as its button opens it (the gallery of an ending closed first).
    void shootMenu() {
        auto navigator = game_.session()->navigator();
        // With the gallery still on top, the menu would not open over the game, so Escape comes
        // first and the game must be back on top.
        if (navigator->top() == QStringLiteral("endings")) {
            pressEscape();
            waitUntil([&] { return navigator->top() == QStringLiteral("game"); });
        }
        game_.session()->game()->menuTapped();
        waitUntil([&] { return navigator->top() == QStringLiteral("continueMenu"); });
        pass(900);
        shoot("menu");
        // Closed again so that the alert, which comes next, stands over the game and not over the
        // menu.
        pressEscape();
        waitUntil([&] { return navigator->top() == QStringLiteral("game"); });
    }

    // Every file of the table, each in its viewer: the pictures as a player of this language sees
    // them. The files are handed over all at once, after the story is played.
    void shootEveryFile() {
        auto navigator = game_.session()->navigator();
        if (navigator->top() == QStringLiteral("endings")) {
            pressEscape();
            waitUntil([&] { return navigator->top() == QStringLiteral("game"); });
        }
        std::vector<Artifact> all;
        for (const auto& entry : fileTable)
            all.push_back(
                {"every-file", "every-file", std::string(entry.name), true, true, clock_.now()});
        bool saved = false;
        game_.session()->locator()->artifactsService->save(all).then(
            [&saved](const Result<Done>&) { saved = true; });
        waitUntil([&] { return saved; });
        auto files = game_.session()->files();
        auto* gameScreen = game_.window()->findChild<QQuickItem*>(QStringLiteral("gameScreen"));
        if (!gameScreen) return;
        QMetaObject::invokeMethod(gameScreen, "filesRequested");
        waitUntil([&] { return files->model()->rowCount() == int(fileTable.size()); });
        pass(800);
        auto* model = files->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name =
                model->data(model->index(row, 0), FilesScreenController::nameRole).toString();
            files->tap(row);
            settleFor(900);
            shoot(QStringLiteral("file-") + name);
            closeTop();
        }
        closeTop();
        wanted_.erase(QStringLiteral("every-file"));
    }

    void shootAlert() {
        // The question before a restart, as the game's menu asks it.
        const auto locator = game_.session()->locator();
        locator->alerts()->present(restartQuestion(*locator->strings, {}));
        settleFor(1200);
        shoot("alert");
    }

    // Neither the window nor the clock is owned. main() destroys the window while this object
    // still exists, so a destructor here must not touch game_.
    GameWindow& game_;
    async::VirtualScheduler& clock_;
    QString folder_;
    std::mt19937 random_;
    std::set<QString> wanted_;
    int count_ = 0;
    int choices_ = 0;
    int byKey_ = 0, byMouse_ = 0, missed_ = 0;
};

// The process's resident memory, in megabytes.
double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vesperholm::program::CommandLine parser(
        QStringLiteral("vesperholm-screenshots"),
        QStringLiteral("Pictures of the windowed game at given points of the story."));
    QCommandLineOption outFolder("out", "Where the pictures go.", "dir", "screenshots");
    QCommandLineOption language("language", "en or ru.", "code", "en");
    QCommandLineOption seed("seed",
                            "Answers by chance with this seed (the first answer otherwise).", "n");
    QCommandLineOption resources("resources", "The shipped resources (else $VESPERHOLM_RESOURCES).",
                                 "dir");
    QCommandLineOption size("size", "The window's size in points.", "WxH", "375x667");
    QCommandLineOption lines("lines",
                             "Takes no pictures: plays until the chat holds this many lines, then "
                             "says the resident memory.",
                             "n");
    QCommandLineOption idleChoice("idle-choice",
                                  "Takes no pictures: plays to the first choice, waits there this "
                                  "many seconds, then says the CPU used.",
                                  "seconds");
    QCommandLineOption afterIntro("after-intro",
                                  "Takes no pictures: a new game through the whole intro film, "
                                  "then says the resident memory in the chat.");
    parser.add({outFolder, language, seed, resources, size, lines, idleChoice, afterIntro});
    // In the order they are taken, as --help lists them.
    const QStringList pointsInOrder{
        "first-note",    "quotation",        "start-menu", "settings-menu", "languages-menu",
        "authors",       "gallery",          "rating",     "debug",         "artefacts",
        "intro",         "answers",          "chat-wide",  "typing",        "marker",
        "offline",       "offline-scrolled", "noise",      "files",         "text-viewer",
        "document-full", "picture-viewer",   "menu",       "alert",         "ending",
        "every-file"};
    const std::set<QString> points(pointsInOrder.begin(), pointsInOrder.end());
    parser.allowWords("[POINT...]", pointsInOrder.join(' ') + " (all by default)");
    if (auto status = parser.read(argc, argv)) return *status;
    // The story's diagnostics are no part of what the pictures show.
    plotwheel::setDiagnosticSink([](const std::string&) {});
    std::set<QString> wanted;
    for (const QString& point : parser.words()) {
        if (!points.count(point)) return parser.fail("no point '" + point + "' (see --help)");
        wanted.insert(point);
    }
    if (wanted.empty()) wanted = points;
    if (parser.isSet(resources) && !QFileInfo(parser.value(resources)).isDir())
        return parser.fail("--resources: no folder " + parser.value(resources));
    bool numberOk = true;
    if (parser.isSet(seed)) parser.value(seed).toUInt(&numberOk);
    if (!numberOk) return parser.fail("--seed takes a whole number from 0 to 4294967295");
    if (parser.isSet(lines) && parser.value(lines).toInt(&numberOk) <= 0) numberOk = false;
    if (!numberOk) return parser.fail("--lines takes a whole number of lines");
    if (parser.isSet(idleChoice) && parser.value(idleChoice).toInt(&numberOk) <= 0)
        numberOk = false;
    if (!numberOk) return parser.fail("--idle-choice takes a whole number of seconds");
    const auto lang = Language::fromRawValue(parser.value(language));
    if (!lang) return parser.fail("--language takes en or ru");
    QGuiApplication app(argc, argv);

    QTemporaryDir data;
    ServiceLocator::Options services;
    services.roots =
        dataroot::Roots::standard()
            .overriddenBy(
                dataroot::Roots::fromEnvironment(QProcessEnvironment::systemEnvironment()))
            .overriddenBy({data.path(), data.path() + "/keychain", parser.value(resources)});
    services.silentAudio = true;
    services.strings = std::make_shared<StringTables>(
        services.roots.stringsFolder(),
        settings::DefaultsStore::standard(services.roots.dataFolder()));
    services.strings->setCurrent(*lang);
    const RecordsAtLaunch records = prepareLaunch(services);
    if (records.failure) return 2;
    auto story = XMLDataProvider(services.roots.documentsFolder(), services.roots.resources).load();
    if (!story) {
        QTextStream(stderr) << "vesperholm-screenshots: "
                            << QString::fromStdString(story.error().message()) << Qt::endl;
        return 2;
    }
    services.story = *story;
    auto clock = std::make_shared<async::VirtualScheduler>(QDateTime::currentDateTimeUtc());
    async::Scheduler::setShared(clock);
    auto locator = ServiceLocator::make(services);

    QString error;
    GameSession::Options options;
    options.openUrl = [](const QUrl& url) {
        out() << "screenshots: would open " << url.toString() << Qt::endl;
        return true;
    };
    AppDelegate::Platform platform = AppDelegate::desktop();
    platform.keepScreenAwake = [](bool) {};
    options.platform = platform;
    if (parser.isSet(lines) || parser.isSet(idleChoice) || parser.isSet(afterIntro))
        locator->defaultsSettings->setQuoteScreenShown(true);
    auto game = GameWindow::open(locator, options, &error);
    if (!game) {
        QTextStream(stderr) << "vesperholm-screenshots: " << error << Qt::endl;
        return 2;
    }
    const QStringList dimensions = parser.value(size).split('x');
    if (dimensions.size() == 2)
        game->window()->resize(dimensions[0].toInt(), dimensions[1].toInt());
    if (parser.isSet(idleChoice)) {
        Photographer player(*game, *clock, QString(), 0);
        game->session()->startNewStory();
        const double cpu = player.idleAtAChoice(parser.value(idleChoice).toInt());
        QTextStream(stdout) << "idle_choice cpu_pct " << cpu << Qt::endl;
        game.reset();
        locator->stopPipeline();
        return cpu >= 0 ? 0 : 1;
    }
    if (parser.isSet(afterIntro)) {
        Photographer player(*game, *clock, QString(), 0);
        const bool reached = player.throughTheIntro();
        settleFor(3000); // the chat's first lines, and whatever the film left to let go of
        QTextStream(stdout) << "after_intro rss_mb " << residentMegabytes() << Qt::endl;
        game.reset();
        locator->stopPipeline();
        return reached ? 0 : 1;
    }
    if (parser.isSet(lines)) {
        const int wanted = parser.value(lines).toInt();
        Photographer player(*game, *clock, QString(), parser.value(seed).toUInt());
        game->session()->startNewStory();
        const int reached = player.playUntil(wanted);
        QTextStream(stdout) << "lines " << reached << " rss_mb " << residentMegabytes() << Qt::endl;
        game.reset();
        locator->stopPipeline();
        return reached >= wanted ? 0 : 1;
    }
    QDir().mkpath(parser.value(outFolder));
    Photographer photographer(*game, *clock, parser.value(outFolder), parser.value(seed).toUInt());
    photographer.firstAnswers_ = !parser.isSet(seed);
    const bool all = photographer.run(wanted);
    game.reset();
    locator->stopPipeline();
    return all ? 0 : 1;
}
