// The real window on the offscreen platform over the whole program: the first screen of a launch,
// the menus as drawn (items, switches, a change of language), the endings gallery, the rating sheet
// and a new game through the intro to the chat. Story time is virtual; QML's animations run.

#include "FixtureResources.h"

#include <AnalyticsLog.h>
#include <PipelineTesting.h>
#include <ProgramRun.h>
#include <StoreTesting.h>

#include <screens/Alert.h>
#include <screens/AppRouter.h>
#include <screens/ChatViewController.h>
#include <screens/DebugSettingsViewController.h>
#include <screens/FilesScreenController.h>
#include <screens/GameScreenController.h>
#include <screens/GameWindow.h>
#include <screens/Navigator.h>

#include <panekit/DialogHost.h>

#include <alerts/StorageProblems.h>
#include <chat/ChatPresenter.h>
#include <endings/FeedbackService.h>
#include <gameplay/OfflineService.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <records/End.h>
#include <records/MessagesService.h>
#include <utilities/StringTables.h>

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QThread>

using namespace pipeline_testing;
using namespace test_support;
using namespace std::chrono_literals;

namespace {

// Runs the whole program and its window over the settings, stores and clock of PipelineTest.
// Settings and stored records go in before open(), since the launch chooses its first screen by
// them. After that a test acts through key() and activate(), waits with pumpUntil(), and reads
// back what is drawn with texts().
class Window : public PipelineTest {
protected:
    // The window was opened over the run's locator, so it goes first. Both go before the base
    // fixture, whose clock and settings they were given.
    ~Window() override {
        game.reset();
        run.reset();
    }
    // In the shipped tables, which the program's are, over the same settings.
    QString localized(const QString& key) const { return strings->localized(key); }

    void open(const QString& story = QStringLiteral(VESPERHOLM_CHAT_FIXTURE "/Moods.xml"),
              const QString& resources = {}) {
        ProgramParts parts;
        parts.roots = roots.roots();
        parts.story = storyFrom(story);
        parts.resourcesRoot = resources;
        parts.settings = settings;
        parts.audio = audio;
        parts.notificationsAllowed = false;
        run = std::make_unique<ProgramRun>(*clock, parts);
        GameSession::Options options;
        AppDelegate::Platform platform;
        // Does nothing, so a test run leaves the machine's own screen settings alone.
        platform.keepScreenAwake = [](bool) {};
        options.platform = platform;
        // Keeps the address instead of opening a browser, and answers true as if it had opened.
        options.openUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        QString error;
        game = GameWindow::open(run->locator, options, &error);
        ASSERT_TRUE(game) << error.toStdString();
        // Gives the first screen time to come up, so that tests can read it straight after open().
        pump(600);
    }

    // Real time for QML's animations, story time alongside.
    void pump(int milliseconds) {
        // The length is real time. A pass adds 20 ms of story time and sleeps for at least 5 ms,
        // so story time may run up to four times as fast: pump(600) makes at most about 120
        // passes, or 2400 ms of story.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) {
            clock->advance(20ms);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }
    // The condition is asked before the first pump and again after the last, so one that already
    // holds costs no time and one met in the final pass still counts. The limit is in real
    // milliseconds.
    bool pumpUntil(const std::function<bool()>& done, int milliseconds = 8000) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < milliseconds)
            pump(20);
        return done();
    }

    QStringList screens() const { return game->session()->navigator()->screens(); }
    // The item of the screen in front, or null when the property holds none; texts() and find()
    // both accept null.
    QQuickItem* top() const { return game->window()->property("top").value<QQuickItem*>(); }
    // The texts drawn under an item, in order.
    static QStringList texts(const QQuickItem* item) {
        QStringList found;
        // An invisible item ends the walk for everything under it. Opacity is not looked at, so an
        // item that is fading out still counts as drawn.
        if (!item || !item->isVisible()) return found;
        // Compared by prefix because a Text extended in QML gets a class name with a suffix added.
        // The check for the property passes over classes that share the prefix but have no text.
        if (QByteArray(item->metaObject()->className()).startsWith("QQuickText") &&
            item->metaObject()->indexOfProperty("text") >= 0)
            found << item->property("text").toString();
        for (const QQuickItem* child : item->childItems())
            found << texts(child);
        return found;
    }
    // List delegates are children of their view's items, not of its objects.
    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (!item) return nullptr;
        // Depth first, with the item itself before its children: where a name occurs twice, the
        // first in child order is returned.
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (auto* found = find(child, name)) return found;
        return nullptr;
    }
    QStringList menuItems() const {
        QStringList items;
        // Rows are named menuItem0, menuItem1 and so on, and the first number with no item ends
        // the list. A row made of several texts becomes one string, joined by spaces.
        for (int row = 0;; ++row) {
            auto* cell = find(top(), QStringLiteral("menuItem%1").arg(row));
            if (!cell) return items;
            items << texts(cell).join(' ');
        }
    }
    // Calls the QML function by name on whichever screen is in front, counting rows from 0. No tap
    // is simulated, so where the row lies on the screen plays no part.
    void activate(int row) {
        QMetaObject::invokeMethod(top(), "activate", Q_ARG(QVariant, row));
        pump(50);
    }
    // Sent straight to the window and handled before the call returns, so the window need not have
    // the system's focus. What the key sets off may still need a pump.
    void key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(game->window(), &press);
        QCoreApplication::sendEvent(game->window(), &release);
    }
    // Looks through the events recorded since the test began, whatever their order or parameters,
    // and holds the list's lock while it does.
    bool eventSent(const QString& name) {
        std::lock_guard guard(events.lock);
        return std::any_of(events.events.begin(), events.events.end(),
                           [&](const auto& e) { return e.first == name; });
    }

    std::unique_ptr<ProgramRun> run;
    std::unique_ptr<GameWindow> game;
    QList<QUrl> opened;
};

TEST_F(Window, AFreshDataRootOpensAtTheQuotationThenTheStartMenu) {
    open();
    EXPECT_EQ(screens(), QStringList{"quotation"});
    // First the note on flashing light, with its switch; Space turns it, Enter goes on.
    EXPECT_TRUE(texts(top()).contains(localized("first.note.text")))
        << texts(top()).join(" | ").toStdString();
    EXPECT_FALSE(texts(top()).contains(localized("quotetaionText"))) << "nothing else before it";
    EXPECT_FALSE(settings->reduceFlashing());
    auto calm = [this](bool on) {
        // The table's text has two places, one for the switch's name and one for its state. Giving
        // both to a single arg() fills them in one pass, so a percent sign inside the name is not
        // taken for a place.
        return localized("menuSettings.state")
            .arg(localized("game.reduceFlashing"), localized(on ? "on" : "off"));
    };
    EXPECT_TRUE(texts(top()).contains(calm(false))) << texts(top()).join(" | ").toStdString();
    key(Qt::Key_Space);
    EXPECT_TRUE(settings->reduceFlashing());
    EXPECT_TRUE(texts(top()).contains(calm(true))) << "the switch says it is on";
    EXPECT_TRUE(game->session()->game()->reduceFlashing()) << "the game screen is calm too";
    // Two Enters lead out of here: this one from the note to the quotation, the next from the
    // quotation to the start menu.
    key(Qt::Key_Return);
    pump(500);
    EXPECT_TRUE(texts(top()).contains(localized("quotetaionText")));
    key(Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return screens() == QStringList{"startMenu"}; }))
        << screens().join(',').toStdString();
    // The flag that keeps this screen from later launches; the tests below set it beforehand to
    // begin further on.
    EXPECT_TRUE(settings->quoteScreenShown());
    EXPECT_TRUE(eventSent("quotationScreen"));
    EXPECT_TRUE(eventSent("quoteSelect"));
    // screens() answers from the navigator and menuItems() from the items drawn, so the menu gets
    // time to appear before its rows are read.
    pump(600);
    EXPECT_EQ(menuItems(),
              (QStringList{localized("menuItemStartGame"), localized("menuItemEnds"),
                           localized("menuItemSettings"), localized("menuItemCreators")}));
}

TEST_F(Window, ALaterLaunchOpensTheGameOnceAnythingIsStored) {
    settings->setQuoteScreenShown(true);
    // Stored before the launch. With the same flag set and nothing stored, the program opens at
    // the start menu instead, as the next test shows.
    ASSERT_TRUE(awaited(messages->save({message("m1", TellerType::robert, "hello?")})));
    open();
    EXPECT_EQ(screens(), QStringList{"game"});
    EXPECT_TRUE(game->session()->chat()->presenter()) << "the chat has started";
}

TEST_F(Window, SwitchesAndTheLanguageRedrawEveryOpenMenu) {
    settings->setQuoteScreenShown(true);
    // Set explicitly, so that the first press of the switch turns the music off.
    settings->userMusicOn->setValue(true);
    open();
    ASSERT_EQ(screens(), QStringList{"startMenu"});
    // Rows count from 0, so 2 is the settings line, after the new game and the endings.
    activate(2);
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "settingsMenu"; }));
    pump(400);
    auto music = [this](bool on) {
        return localized("menuSettings.state")
            .arg(localized("menuSettingsItemTurnMusic"), localized(on ? "on" : "off"));
    };
    // value() gives an empty string for a row that is missing, so a short menu fails the
    // comparison instead of stopping the program.
    ASSERT_EQ(menuItems().value(1), music(true));
    activate(1);
    EXPECT_EQ(menuItems().value(1), music(false));
    EXPECT_FALSE(settings->userMusicOn->value());
    EXPECT_TRUE(eventSent("turnMusicOff"));

    activate(0);
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "languagesMenu"; }));
    pump(400);
    activate(0); // Russian
    // Choosing a language closes its menu without a further key, and the settings menu is in front
    // again.
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "settingsMenu"; }));
    pump(400);
    EXPECT_EQ(strings->current(), Language::russian);
    EXPECT_EQ(menuItems().value(0), localized("menuSettingsItemChangeLanguage"));
    EXPECT_NE(localized("menuSettingsItemChangeLanguage"), QStringLiteral("Change language"));
    EXPECT_EQ(menuItems().value(1), music(false));
    // A literal beside the lookup: localized() reads the same tables as the window and would agree
    // with it even if both were still in English.
    EXPECT_EQ(menuItems().value(1), QStringLiteral("Музыка: выкл"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return screens() == QStringList{"startMenu"}; }));
    pump(400);
    EXPECT_EQ(menuItems().value(0), localized("menuItemStartGame"))
        << "the menu under it changed too";
}

TEST_F(Window, TheDebugScreenTakesALanguageChangeAtOnce) {
    settings->setQuoteScreenShown(true);
    open();
    game->session()->openDebugSettings();
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "debugSettings"; }));
    pump(400);
    // Both pointers are kept across the change, so it is the buttons already on screen that have
    // to take the new words.
    auto* refresh = find(top(), QStringLiteral("refreshButton"));
    auto* artefacts = find(top(), QStringLiteral("artefactsButton"));
    ASSERT_TRUE(refresh && artefacts);
    EXPECT_EQ(texts(refresh), QStringList{localized("debug.refresh")});
    // Two steps: the first changes the tables in force, the second tells the open screens to read
    // them again.
    strings->setCurrent(Language::russian);
    game->session()->languageChanged();
    pump(100);
    EXPECT_EQ(texts(refresh), QStringList{QStringLiteral("Обновить")});
    EXPECT_EQ(texts(artefacts), QStringList{localized("debug.artefacts")});
    EXPECT_NE(localized("debug.artefacts"), QStringLiteral("Stored artefacts"));
}

// Takes the gallery by both its ways in: from the start menu with endings found earlier, then from
// the end of a story with one just found.
TEST_F(Window, TheGalleryListsHighEndingsFirstAndBlinksANewOne) {
    settings->setQuoteScreenShown(true);
    settings->setEndings({"2", "5"});
    open();
    activate(1);
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "endings"; }));
    pump(500);
    // The order is read from the model and not from the items drawn, because a list view need not
    // create items for rows outside its view.
    auto* model = top()
                      ->property("list")
                      .value<QQuickItem*>()
                      ->property("model")
                      .value<QAbstractItemModel*>();
    ASSERT_TRUE(model);
    QStringList order;
    QList<int> heights;
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto names = model->roleNames();
        // Turns a role's name back into its number, so the test depends on the names the QML uses
        // and not on how the roles are numbered.
        auto role = [&](const char* name) {
            return model->data(model->index(row, 0), names.key(name));
        };
        order << role("endingId").toString();
        heights << role("itemHeight").toInt();
    }
    // Ending 5 is found as well but is not among the first rows: the order goes by the kind of
    // card, not by what has been found.
    EXPECT_EQ(order.mid(0, 5), (QStringList{"2", "15", "18", "1", "3"}));
    EXPECT_EQ(order.size(), 19);
    // The three high cards take 130 points each, and the ordinary ones begin with the fourth row
    // at 45.
    EXPECT_EQ(heights.mid(0, 4), (QList<int>{130, 130, 130, 45}));
    // The share is not a plain count of cards. Two of 19 would be about 10%, and adding ending 15
    // further down lifts it from 15% to 27%.
    EXPECT_TRUE(texts(top()).contains("15%")) << texts(top()).join(" | ").toStdString();
    EXPECT_TRUE(eventSent("endsScreen"));
    // A found ending shows its name; one not found yet keeps it, even to a screen reader.
    auto* found = find(top(), QStringLiteral("ending2"));
    // Ending 15 stands for one not found yet; the second half of the test finds it.
    auto* unfound = find(top(), QStringLiteral("ending15"));
    ASSERT_TRUE(found && unfound);
    EXPECT_TRUE(texts(found).contains(localized("end2")));
    EXPECT_FALSE(texts(unfound).contains(localized("end15")));
    // An empty Text still adds an empty string to the list, so the texts are joined and trimmed
    // before comparing.
    EXPECT_EQ(texts(unfound).join("").trimmed(), "");
    // Twelve points above and below each card.
    EXPECT_EQ(unfound->y() - (found->y() + found->height()), 24);
    key(Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return screens() == QStringList{"startMenu"}; }));

    // At the end of a story the chat opens it with the ending just found: saved, counted, blinking.
    game->session()->router()->openEndingsWith(End{"15", clock->now()});
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "endings"; }));
    ASSERT_TRUE(pumpUntil([&] { return texts(top()).contains("27%"); }))
        << texts(top()).join(" | ").toStdString();
    // The new ending is added after those saved earlier, and the list is not sorted.
    EXPECT_EQ(settings->endings(), (QStringList{"2", "5", "15"}));
    auto* cell = find(top(), QStringLiteral("ending15"));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->property("isNew").toBool());
    auto* blink = cell->findChild<QObject*>(QStringLiteral("blink"));
    ASSERT_TRUE(blink);
    // Read straight after the wait, with no further pump: the animation has a limited number of
    // loops, and running turns false once they are done.
    EXPECT_TRUE(blink->property("running").toBool());
    EXPECT_EQ(blink->property("loops").toInt(), 6);
}

TEST_F(Window, TheRatingSheetAnswersOnceAndCloses) {
    settings->setQuoteScreenShown(true);
    // A game with a page to rate it on.
    FixtureResources resources;
    // This is the copy in the temporary folder, so the shipped file keeps its own links.
    QFile links(resources.path() + "/links.json");
    ASSERT_TRUE(links.remove() && links.open(QIODevice::WriteOnly));
    links.write(R"({"review": "https://store.example/vesperholm"})");
    // Closing writes out what is still buffered; the program opened next reads this file.
    links.close();
    open(QStringLiteral(VESPERHOLM_CHAT_FIXTURE "/Moods.xml"), resources.path());
    const int before = settings->reviewLastAnswerNumber();
    run->locator->feedbackService->askForRating();
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "rating"; }));
    pump(400);
    EXPECT_TRUE(texts(top()).contains(localized("feedback.title")));
    key(Qt::Key_Escape); // "later"
    ASSERT_TRUE(pumpUntil([&] { return screens() == QStringList{"startMenu"}; }));
    // Putting the answer off moves the number on by 60 in all: from 0 it would become 60.
    EXPECT_EQ(settings->reviewLastAnswerNumber(), before + 20 + 40);
    EXPECT_TRUE(opened.isEmpty());

    // Having said "later" does not stop a direct request: the sheet comes up again.
    run->locator->feedbackService->askForRating();
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "rating"; }));
    pump(400);
    ASSERT_TRUE(texts(top()).contains(localized("feedback.title")))
        << texts(top()).join(" | ").toStdString() << " " << screens().join(",").toStdString();
    // Kept in a variable because both choices must reach the same sheet, even if top() changes
    // after the first.
    QQuickItem* sheet = top();
    QMetaObject::invokeMethod(sheet, "choose", Q_ARG(QVariant, 5));
    QMetaObject::invokeMethod(sheet, "choose",
                              Q_ARG(QVariant, 1)); // a tap as it fades counts for nothing
    ASSERT_TRUE(pumpUntil([&] { return screens() == QStringList{"startMenu"}; }));
    // The page is opened for the five stars and not again for the late single star, so one address
    // is recorded.
    EXPECT_EQ(opened.size(), 1) << "five stars open the review page";
    EXPECT_EQ(opened.value(0).host(), "store.example");
    // The program is closed here and not left to the fixture, because resources is a local: its
    // folder goes at the end of this body, before the fixture's destructor runs.
    game.reset();
    run.reset();
}

TEST_F(Window, ANewGamePlaysThroughTheIntroToTheChat) {
    settings->setQuoteScreenShown(true);
    open();
    // The menu is kept so that both taps land on it. The helper activate() would not do: it pumps
    // in between and asks for top() anew.
    QQuickItem* menu = top();
    for (int tap = 0; tap < 2; ++tap) // a second tap within the guard opens nothing more
        QMetaObject::invokeMethod(menu, "activate", Q_ARG(QVariant, 0));
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "intro"; }));
    EXPECT_EQ(screens().count("intro"), 1);
    // Whether the film plays here or not, the story begins once it is over or skipped.
    pump(300);
    // Leaves the film if it is playing; the wait that follows is longer than usual, 15 seconds of
    // real time.
    key(Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return screens() == QStringList{"game"}; }, 15000))
        << screens().join(',').toStdString();
    EXPECT_TRUE(game->session()->chat()->presenter());
    EXPECT_TRUE(eventSent("CloseVideo"));
    // The presenter can be there before the first line is, so the rows are waited for separately.
    ASSERT_TRUE(pumpUntil([&] { return game->session()->chat()->model()->rowCount() > 0; }));
}

// A story under way: lines of Robert's and of the player's, stored and seen.
void storeAStoryUnderWay(MessagesService& messages, async::VirtualScheduler& clock) {
    // Builds one stored line, using the node's id for both of the message's first two fields.
    auto line = [&](const char* id, TellerType type, const char* text) {
        Message m{id, id, text, "", true, true, clock.now()};
        m.setType(type);
        return m;
    };
    // Must run before open(), which decides by what is stored whether to start in the game. The
    // restart test further down counts on exactly three messages.
    ASSERT_TRUE(messages
                    .save({line("MD01", TellerType::robert, "Can you hear the music?"),
                           line("MD04", TellerType::me, "Go and look"),
                           line("MD07", TellerType::robert, "It is loud in here.")})
                    .result()
                    .ok());
}

// While saving waits, the status under the chat says so in the language in force, changed or not.
TEST_F(Window, TheStorageStatusFollowsALanguageChange) {
    settings->setQuoteScreenShown(true);
    storeAStoryUnderWay(*messages, *clock);
    open();
    ASSERT_EQ(screens(), QStringList{"game"});
    auto* screen = game->window()->findChild<QQuickItem*>(QStringLiteral("gameScreen"));
    ASSERT_TRUE(screen);
    auto problems = run->locator->storageProblems;
    // The key depends on the kind of error, not on its text, and is looked up afresh below so that
    // it follows the language.
    const QString key = StorageProblems::waitingKey(Error::Kind::full);
    // The second argument names who is waiting. The same name is given again at the end, with no
    // error, to take the notice back.
    problems->writesWait(Error(Error::Kind::full, "no space"), "fixture");
    ASSERT_TRUE(pumpUntil([&] { return texts(screen).contains(localized(key)); }))
        << texts(screen).join(" | ").toStdString();
    // The words are kept before the change, so that the test can show the old text has left the
    // screen.
    const QString english = localized(key);
    strings->setCurrent(Language::russian);
    game->session()->languageChanged();
    pump(100);
    EXPECT_NE(localized(key), english);
    // Checked in two places: what the controller answers, and on the next line what is drawn from
    // it.
    EXPECT_EQ(game->session()->game()->storageStatus(), localized(key));
    EXPECT_TRUE(texts(screen).contains(localized(key))) << texts(screen).join(" | ").toStdString();
    EXPECT_FALSE(texts(screen).contains(english));
    problems->writesWait(std::nullopt, "fixture");
    ASSERT_TRUE(pumpUntil([&] { return game->session()->game()->storageStatus().isEmpty(); }));
}

// Asks twice in one run: the first alert is cancelled and must leave everything as it was, the
// second is confirmed and must lead to the intro.
TEST_F(Window, StartOverFromTheMenuAsksAndACancelKeepsEverything) {
    settings->setQuoteScreenShown(true);
    storeAStoryUnderWay(*messages, *clock);
    open();
    ASSERT_EQ(screens(), QStringList{"game"});
    pump(300);
    auto& stored = *run->locator->messagesService;
    // A copy of what is stored before the menu opens, compared with the store after the cancel.
    const auto before = stored.getAll();
    key(Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return screens().last() == "continueMenu"; }));
    pump(400);
    auto dialogs = game->session()->dialogs();

    // Escape has to come first: it leaves the continue menu in front for the second round, while
    // Return goes on to the intro, where there is no "Start over" to choose.
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
        activate(2); // "Start over"
        ASSERT_TRUE(pumpUntil([&] { return dialogs->alertView() != nullptr; }));
        // Lets the alert finish appearing before its texts are read and a key is sent to it.
        pump(700);
        const QStringList shown = texts(dialogs->alertView());
        EXPECT_TRUE(shown.contains(localized("alert.restart.text")))
            << shown.join(" | ").toStdString();
        EXPECT_TRUE(shown.contains(localized("alert.restartButton")));
        EXPECT_TRUE(shown.contains(localized("alert.cancel")));
        // The alert is not one of the navigator's screens, so the list stays the same while the
        // question is open.
        EXPECT_EQ(screens(), (QStringList{"game", "continueMenu"})) << "nothing has happened yet";
        key(answer);
        ASSERT_TRUE(pumpUntil([&] { return dialogs->alertView() == nullptr; }));
        pump(300);
        if (answer == Qt::Key_Escape) {
            EXPECT_EQ(screens(), (QStringList{"game", "continueMenu"}))
                << "a cancel opens no intro";
            // The story goes on under the menu; nothing of it went.
            QStringList kept;
            // Compared by id and one way: the running story may add messages meanwhile, so the
            // test asks that the old ones are still there, not that the two lists are equal.
            for (const auto& m : stored.getAll())
                kept << QString::fromStdString(m.id);
            for (const auto& m : before)
                EXPECT_TRUE(kept.contains(QString::fromStdString(m.id))) << m.id << " is kept";
            pump(1300); // past the menu's guard
        } else {
            EXPECT_TRUE(pumpUntil([&] { return screens().last() == "intro"; }))
                << screens().join(',').toStdString();
        }
    }
}

TEST_F(Window, TheRestartUnderAnEndingAsksAndACancelKeepsTheEnd) {
    settings->setQuoteScreenShown(true);
    storeAStoryUnderWay(*messages, *clock);
    // Storing the artifact of an ending puts the story at its end before the launch: "theend.3" is
    // what reachedEnd later gives as "3".
    ASSERT_TRUE(artifacts->save({Artifact{"MD13", "MD13", "theend.3", true, true, clock->now()}})
                    .result()
                    .ok());
    open();
    auto chat = game->session()->chat();
    // Finds a row by the beginning of its key and gives -1 when there is none, which lets a wait
    // ask for it until it appears.
    auto rowOf = [&](const QString& key) {
        for (int row = 0; row < chat->model()->rowCount(); ++row)
            if (chat->model()
                    ->data(chat->model()->index(row, 0), ChatViewController::keyRole)
                    .toString()
                    .startsWith(key))
                return row;
        return -1;
    };
    ASSERT_TRUE(pumpUntil([&] { return rowOf("restartFromBegining") >= 0; }));
    // Counted once the restart row is there, as the number the chat must still have after the
    // cancel.
    const int rows = chat->model()->rowCount();
    auto dialogs = game->session()->dialogs();

    chat->tap(rowOf("restartFromBegining"));
    ASSERT_TRUE(pumpUntil([&] { return dialogs->alertView() != nullptr; }));
    pump(700);
    const QStringList shown = texts(dialogs->alertView());
    EXPECT_TRUE(shown.contains(localized("alert.restart.text"))) << "it says the whole chat goes";
    EXPECT_TRUE(shown.contains(localized("alert.cancel"))) << "and offers a way out";
    key(Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return dialogs->alertView() == nullptr; }));
    // A long wait on purpose: a restart set off in spite of the cancel would have time to clear
    // the rows.
    pump(2500);
    EXPECT_EQ(chat->model()->rowCount(), rows) << "the end is still there";
    EXPECT_EQ(chat->presenter()->reachedEnd->value(), "3");
    EXPECT_FALSE(settings->isRestartSpendExplainShown->value());
    // The same three messages that were stored before the launch.
    EXPECT_EQ(run->locator->messagesService->getAll().size(), 3u);
}

// The hint of ending 11 is a paper, opened and counted as one: its screen reported under its name,
// and the name among the files seen.
TEST_F(Window, AHintOpensAsAPaperAndIsRecordedAsOne) {
    settings->setQuoteScreenShown(true);
    storeAStoryUnderWay(*messages, *clock);
    ASSERT_TRUE(artifacts->save({Artifact{"MD12", "MD12", "theend.11", true, true, clock->now()}})
                    .result()
                    .ok());
    open();
    auto chat = game->session()->chat();
    // Looked up anew at each call, because the row is not there at first and its number may change
    // as rows are added.
    auto hintRow = [&] {
        for (int row = 0; row < chat->model()->rowCount(); ++row)
            if (chat->model()
                    ->data(chat->model()->index(row, 0), ChatViewController::keyRole)
                    .toString()
                    .startsWith("hint"))
                return row;
        return -1;
    };
    ASSERT_TRUE(pumpUntil([&] { return hintRow() >= 0; }));
    chat->tap(hintRow());
    // For a moment during a change of screens there may be no top item, so it is tested before its
    // name is read.
    ASSERT_TRUE(pumpUntil([&] { return top() && top()->property("name").toString() == "Hint11"; }));
    pump(400);
    EXPECT_EQ(top()->property("shownText").toString(), localized("hint.11"));
    EXPECT_EQ(top()->property("shownTitle").toString(), localized("game.hint"));
    bool reported = false;
    {
        // The inner braces let go of the lock as soon as the search is over.
        std::lock_guard guard(events.lock);
        for (const auto& [name, parameters] : events.events)
            reported |= name == "filePhotoTextScreen" &&
                        parameters == tallykit::Parameters{
                                          {QStringLiteral("name"), QStringLiteral("Hint11")}};
    }
    EXPECT_TRUE(reported);
    EXPECT_TRUE(settings->files().contains("Hint11"));
}

// Every text of the fixture story in one language: each node's lines, and its whole text.
QSet<QString> storyTexts(const QString& resources, const char* language) {
    // The whole text and its separate lines all go into one set, so a text of two lines gives
    // three entries. A chat row holding one line then matches as well as a place that shows the
    // text entire.
    QSet<QString> texts;
    QFile file(resources + "/strings/" + language + "/LocalizableStory.ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(file.readAll());
    // The option lets the dot match line breaks, without which a translation written over several
    // lines would be missed. The lazy group stops at the nearest closing tag, so neighbouring
    // entries do not run together.
    static const QRegularExpression translation("<translation>(.*?)</translation>",
                                                QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : translation.globalMatch(all)) {
        const QString text = match.captured(1);
        texts << text;
        for (const QString& line : text.split('\n'))
            texts << line;
    }
    return texts;
}

// A Window over the Switch story, whose texts exist in English and Russian. Its checks compare the
// chat with the fixture's own table files and not with localized(), so a table the program failed
// to change shows up.
class SwitchWindow : public Window {
protected:
    // The window goes before the fixture's files do.
    ~SwitchWindow() override {
        // Left to the base class this would come too late: resources is a member here and is
        // destroyed before the base destructor runs.
        game.reset();
        run.reset();
    }
    void openSwitch() {
        settings->setQuoteScreenShown(true);
        // The story and the folder with its tables go together; the shipped resources alone lack
        // the fixture's texts.
        open(FixtureResources::story(), resources.path());
        key(Qt::Key_Escape); // the start menu's first line, a new story, through the intro
        QMetaObject::invokeMethod(top(), "activate", Q_ARG(QVariant, 0));
        ASSERT_TRUE(pumpUntil([&] { return screens().last() == "intro"; }));
        pump(300);
        key(Qt::Key_Escape);
        ASSERT_TRUE(pumpUntil([&] { return screens() == QStringList{"game"}; }, 15000));
    }
    // Valid after openSwitch(), as it goes through the window's session.
    ChatViewController& chat() const { return *game->session()->chat(); }
    QQuickItem* chatList() const {
        return game->window()->findChild<QQuickItem*>(QStringLiteral("chatList"));
    }
    // Taken from the model, so rows outside the view are included. Rows with an empty text are
    // left out, and the list can be shorter than rowCount().
    QStringList rowTexts() const {
        QStringList shown;
        auto* model = chat().model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text =
                model->data(model->index(row, 0), ChatViewController::textRole).toString();
            if (!text.isEmpty()) shown << text;
        }
        return shown;
    }
    bool shows(const QString& text) const { return rowTexts().contains(text); }

    // As the language menu does it; or through the menus, as a player does.
    void switchTo(Language language, bool throughTheMenus = false) {
        // The short way changes the language with whatever is open left in front, which is how the
        // tests catch a moment such as Robert typing or a file being read.
        if (!throughTheMenus) {
            strings->setCurrent(language);
            game->session()->languageChanged();
            pump(400);
            return;
        }
        key(Qt::Key_Escape);
        ASSERT_TRUE(pumpUntil([&] { return screens().last() == "continueMenu"; }));
        pump(400);
        // Settings is row 3 in the continue menu, though row 2 in the start menu.
        activate(3);
        ASSERT_TRUE(pumpUntil([&] { return screens().last() == "settingsMenu"; }));
        pump(400);
        activate(0);
        ASSERT_TRUE(pumpUntil([&] { return screens().last() == "languagesMenu"; }));
        pump(400);
        activate(language == Language::russian ? 0 : 1);
        ASSERT_TRUE(pumpUntil([&] { return screens().last() == "settingsMenu"; }));
        pump(400);
        // Two Escapes lead back, from the settings to the continue menu and from there to the
        // game.
        key(Qt::Key_Escape);
        ASSERT_TRUE(pumpUntil([&] { return screens().last() == "continueMenu"; }));
        pump(400);
        key(Qt::Key_Escape);
        ASSERT_TRUE(pumpUntil([&] { return screens() == QStringList{"game"}; }));
        pump(400);
    }
    // Every line of the chat, as the model has it and as it is drawn, is of this language's table,
    // and nothing drawn is of the other's.
    void expectChatIn(const char* language, const char* other) {
        // This check runs several times in one test, and the trace tells which language a failure
        // belongs to.
        SCOPED_TRACE(std::string("in ") + language);
        const QSet<QString> wanted = storyTexts(resources.path(), language);
        // Texts that read the same in both languages are taken out, or they would be reported as
        // left over from the other one.
        const QSet<QString> unwanted = storyTexts(resources.path(), other) - wanted;
        // Rows of the model must come from the wanted table. What is drawn gets the weaker check
        // below, since the list may also draw words that are not part of the story.
        for (const QString& text : rowTexts())
            EXPECT_TRUE(wanted.contains(text))
                << text.toStdString() << " | " << rowTexts().join(" | ").toStdString();
        for (const QString& text : texts(chatList()))
            EXPECT_FALSE(unwanted.contains(text)) << "drawn: " << text.toStdString();
        // An empty chat would pass both loops, so at least one line is required.
        EXPECT_GT(rowTexts().size(), 0);
    }

    FixtureResources resources;
};

// Follows one story through changes of language at different moments: answers offered, a line
// being typed, lines planned while Robert is away, and a paper open over the chat. The steps build
// on one another, so their order matters.
TEST_F(SwitchWindow, ALanguageChangeReachesEveryLineShownOfferedAndToCome) {
    openSwitch();
    // Answers on screen.
    ASSERT_TRUE(pumpUntil([&] { return chat().answerCount() == 2; }, 20000))
        << rowTexts().join(" | ").toStdString();
    switchTo(Language::russian);
    expectChatIn("ru", "en");
    EXPECT_TRUE(shows("Да") && shows("Нет") && shows("Ты здесь?"));

    // Robert typing: his next line is on its way.
    ASSERT_TRUE(chat().chooseAnswer(1));
    // The change has to fall between the planning of a line and its arrival. The typing points
    // mark that time, and the model of the indicator may be null before it.
    auto typing = [&] {
        auto indicator = chat().presenter()->activityIndicatorModel;
        return indicator && indicator->state == IndicatorCellViewModel::State::points &&
               shows("Да");
    };
    ASSERT_TRUE(pumpUntil(typing, 20000)) << rowTexts().join(" | ").toStdString();
    switchTo(Language::english);
    expectChatIn("en", "ru");
    EXPECT_TRUE(shows("Yes")) << "the player's own line too";
    ASSERT_TRUE(pumpUntil([&] { return shows("Good. Hold on."); }, 20000))
        << "the line planned before comes in English";

    // Robert away, with his next lines planned; the chat scrolled to its top keeps its place.
    ASSERT_TRUE(pumpUntil(
        [&] { return chat().presenter()->currentState() == ChatPresenter::State::offline; },
        30000));
    // Scrolled up, a few lines from the top, in a window low enough to scroll.
    game->window()->resize(375, 480);
    // Gives the layout time to follow the new size before the list is moved.
    pump(300);
    // The call below moves the list without a finger, so the controller is told first that the
    // player has begun to scroll.
    chat().dragBegan();
    QMetaObject::invokeMethod(chatList(), "positionViewAtIndex", Q_ARG(int, 5),
                              Q_ARG(int, 0 /* ListView.Beginning */));
    pump(100);
    // Gives the line at the top by its key, not its text: the text changes with the language and
    // the key does not, so the place can be compared before and after.
    auto lineAtTop = [&] {
        int row = -1;
        // indexAt() takes content coordinates. The point lies 1 below the top margin: with
        // contentY at 300 and a margin of 20, y is 321.
        const qreal y = chatList()->property("contentY").toReal() +
                        chatList()->property("topMargin").toReal() + 1;
        QMetaObject::invokeMethod(chatList(), "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 100),
                                  Q_ARG(qreal, y));
        return row < 0 ? QString()
                       : chat()
                             .model()
                             ->data(chat().model()->index(row, 0), ChatViewController::keyRole)
                             .toString();
    };
    const QString before = lineAtTop();
    // Empty would mean that the point met no row, and comparing two empty keys later would prove
    // nothing.
    ASSERT_FALSE(before.isEmpty());
    ASSERT_NE(
        before,
        chat().model()->data(chat().model()->index(0, 0), ChatViewController::keyRole).toString());
    // Measured from originY because a list's content need not begin at 0. Together with the check
    // above it makes sure that the view is neither at its start nor on its first row.
    ASSERT_GT(chatList()->property("contentY").toReal(),
              chatList()->property("originY").toReal() + 100)
        << "scrolled well down: " << chatList()->property("contentY").toReal() << " "
        << chatList()->property("originY").toReal() << " "
        << chatList()->property("contentHeight").toReal() << " "
        << chatList()->property("height").toReal() << " " << rowTexts().join(" | ").toStdString();
    // Through the menus this time, so the chat is covered and shown again before its place is
    // compared.
    switchTo(Language::russian, true);
    expectChatIn("ru", "en");
    EXPECT_EQ(lineAtTop(), before) << "the chat stays where the player was";
    // Ends Robert's absence at once; the lines planned in English before the change must now
    // arrive in Russian.
    run->locator->offlineService->endOffline();
    ASSERT_TRUE(pumpUntil(
        [&] { return shows("Я вернулся.") && shows("Ты прочитал?") && chat().answerCount() == 2; },
        30000))
        << rowTexts().join(" | ").toStdString();
    expectChatIn("ru", "en");
    EXPECT_TRUE(shows("Прочитал") && shows("Ещё нет"));

    // A file open over the chat.
    auto* screen = game->window()->findChild<QQuickItem*>(QStringLiteral("gameScreen"));
    // Raises the game screen's own signal, the request for the list of files, without looking for
    // a button.
    QMetaObject::invokeMethod(screen, "filesRequested");
    ASSERT_TRUE(pumpUntil([&] { return game->session()->files()->model()->rowCount() == 1; }));
    game->session()->files()->tap(0);
    pump(600);
    // Kept across the change below, so it is the viewer already open that must show the new
    // language.
    QQuickItem* viewer = top();
    ASSERT_TRUE(viewer && viewer->property("name").toString() == "notebook1");
    EXPECT_EQ(viewer->property("shownTitle").toString(), localized("file.title.notebook1"));
    // The list under the viewer: the paper's title and its text on the tile.
    auto* files = game->session()->files()->model();
    auto tile = [&](FilesScreenController::Role role) {
        return files->data(files->index(0, 0), role).toString();
    };
    // Kept so that the tile can be shown to have changed, and not merely to agree with the table.
    const QString russianPaper = localized("notebook1");
    EXPECT_EQ(tile(FilesScreenController::textRole), russianPaper);
    switchTo(Language::english);
    EXPECT_EQ(tile(FilesScreenController::titleRole), localized("file.title.notebook1"));
    EXPECT_EQ(tile(FilesScreenController::textRole), localized("notebook1"));
    EXPECT_NE(tile(FilesScreenController::textRole), russianPaper);
    EXPECT_EQ(viewer->property("shownTitle").toString(), localized("file.title.notebook1"));
    EXPECT_EQ(viewer->property("shownText").toString(), localized("notebook1"));
    EXPECT_TRUE(texts(viewer).contains(localized("file.title.notebook1")));
    // The picture must still be there after the change. It is compared by the end of its path,
    // because the folder before it is temporary.
    EXPECT_TRUE(
        viewer->property("shownImage").toUrl().toLocalFile().endsWith("/images/notebook1.png"))
        << viewer->property("shownImage").toUrl().toString().toStdString();
    expectChatIn("en", "ru");
}

// What screen readers hear: each new line of Robert's once. The announcer is named by the line
// and by nothing else (a Text item would name itself from its text too, a second event for every
// line once a screen reader listens).
TEST_F(SwitchWindow, EachNewLineIsAnnouncedOnce) {
    openSwitch();
    ASSERT_TRUE(pumpUntil([&] { return chat().answerCount() == 2; }, 20000));
    auto* announcer = game->window()->findChild<QQuickItem*>(QStringLiteral("announcer"));
    ASSERT_TRUE(announcer);
    EXPECT_FALSE(announcer->inherits("QQuickText")) << "no name of its own beside the line";
    // The context is needed to resolve the attached type Accessible by its name, as the QML file's
    // imports do.
    QQmlProperty name(announcer, QStringLiteral("Accessible.name"), qmlContext(announcer));
    ASSERT_TRUE(name.isValid());
    // The spy listens to the attached object that holds the name, not to the announcer itself. It
    // starts before the answer is chosen, so lines shown earlier are not counted.
    QSignalSpy heard(name.object(), name.property().notifySignal());
    ASSERT_TRUE(heard.isValid());
    ASSERT_TRUE(chat().chooseAnswer(1));
    ASSERT_TRUE(pumpUntil([&] { return shows("The wind is up."); }, 20000));
    // The player's own answer appears in this time too and adds nothing to the count.
    EXPECT_EQ(heard.count(), 2) << "Good. Hold on. and The wind is up.: each new line once";
    EXPECT_EQ(name.read().toString(), "The wind is up.");
}

} // namespace

// Title and text are joined by an empty line, and each has its own default for when it is not
// given.
TEST(AlertText, DefaultsFillWhatIsNotGiven) {
    EXPECT_EQ(Alert::text(std::nullopt, std::nullopt), "Notification\n\nSomething goes wrong");
    EXPECT_EQ(Alert::text(QString("Story"), QString("Saved")), "Story\n\nSaved");
}

// Tests the controller alone, without a window, over the settings and tables of PipelineTest.
class DebugScreen : public PipelineTest {
protected:
    QString localized(const QString& key) const { return strings->localized(key); }
};

TEST_F(DebugScreen, RefreshComesBackEveryTimeAndFastModeIsStored) {
    DebugSettingsViewController debug(settings, strings);
    // Holds the callback that ends a refresh, so the test decides when the refresh is over and can
    // look at the state in between.
    std::function<void()> pending;
    int looks = 0;
    debug.setRefresh([&](std::function<void()> done) {
        ++looks;
        pending = done;
    });
    // In each language its own words; in Russian the studio's own.
    for (int round = 0; round < 2; ++round) {
        strings->setCurrent(round == 0 ? Language::english : Language::russian);
        debug.refreshAction();
        EXPECT_FALSE(debug.refreshEnabled());
        EXPECT_EQ(debug.refreshTitle(), localized("debug.refreshing"));
        // The first refresh is still pending here. Four calls over the two rounds must therefore
        // give a count of 2.
        debug.refreshAction(); // a tap while it looks asks nothing more
        pending();
        EXPECT_TRUE(debug.refreshEnabled());
        EXPECT_EQ(debug.refreshTitle(), localized("debug.refresh"));
    }
    EXPECT_EQ(debug.refreshTitle(), QStringLiteral("Обновить"));
    strings->setCurrent(Language::english);
    // Nothing is called on the controller after the change of language: the title is looked up
    // when it is asked for, not kept from the last refresh.
    EXPECT_NE(debug.refreshTitle(), QStringLiteral("Обновить")) << "not Russian in English";
    EXPECT_EQ(looks, 2);
    // The switch must reach the stored settings, and the controller must report the same value.
    debug.switchAction(true);
    EXPECT_TRUE(settings->fastMode());
    EXPECT_TRUE(debug.fastMode());
}
