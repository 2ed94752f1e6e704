// The four menus over the program's services in virtual time: their lines in both languages, where
// each tap leads, the switches and what they store, the language choice, a new story from either
// menu, and the rating prompt.

#include "MenusTesting.h"

#include <menus/MenuContinueViewController.h>
#include <menus/MenuLanguagesViewController.h>
#include <menus/MenuSettingsViewController.h>
#include <menus/MenuStartViewController.h>

#include <audio/Audio.h>
#include <endings/AnswersCounterService.h>
#include <endings/FeedbackService.h>
#include <records/MessagesService.h>

using namespace menus_testing;

namespace {

// Names the menu a table row is about, so that one test body can run over several menus.
enum class Kind { start, continueMenu, settings, languages };

const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::start:
        return "start";
    case Kind::continueMenu:
        return "continue";
    case Kind::settings:
        return "settings";
    case Kind::languages:
        return "languages";
    }
    // Reached only by a value outside the four; the switch has no default, so a new Kind needs its
    // own case here and in make.
    return "?";
}

// Adds to the shared fixture the building of a menu by its Kind and the text a switch line should
// show.
class Menus : public MenusTest {
protected:
    std::unique_ptr<MenuBasicViewController> make(Kind kind) const {
        // services() is read at this moment and copies the fixture's pointers into the menu. A
        // test that swaps feedback or alerts has to do so before it builds the menu; a later swap
        // does not reach a menu already built.
        switch (kind) {
        case Kind::start:
            return std::make_unique<MenuStartViewController>(services(), router);
        case Kind::continueMenu:
            return std::make_unique<MenuContinueViewController>(services(), router);
        case Kind::settings:
            return std::make_unique<MenuSettingsViewController>(services(), router);
        case Kind::languages:
            return std::make_unique<MenuLanguagesViewController>(services(), router);
        }
        return nullptr;
    }
    // As the screen shows it: built, then about to appear.
    std::unique_ptr<MenuBasicViewController> shown(Kind kind) const {
        auto menu = make(kind);
        // loaded comes before aboutToAppear, the order of a real showing. appeared is left to the
        // tests that want it, because it records the screen's event.
        menu->loaded();
        menu->aboutToAppear();
        return menu;
    }
    // The cast gives a plain int, to compare with the int literals in the tests.
    static int count(const QStringList& list, const QString& what) { return int(list.count(what)); }
    // "Music: on" says what the setting is, in each language's own words.
    QString state(const char* key, bool on) const {
        // Both parts go in with one arg call, so a placeholder inside the first text would not be
        // filled by the second. With the key for music and true it gives "Music: on".
        return localized("menuSettings.state").arg(localized(key), localized(on ? "on" : "off"));
    }
};

// One menu with its lines in both languages, from top to bottom, and whether it can go back.
struct TitlesCase {
    Kind kind;
    QStringList english;
    QStringList russian;
    bool backButton;
};

// Titles are compared as whole lists, so a missing, extra or misplaced line fails as well as a
// wrong text.
TEST_F(Menus, LinesInOrderInBothLanguagesAndTheBackButton) {
    const TitlesCase cases[] = {
        {Kind::start,
         {"New game", "Endings", "Settings", "Authors"},
         {"Новая игра", "Концовки", "Настройки", "Авторы"},
         false},
        {Kind::continueMenu,
         {"Continue", "Endings", "Start over", "Settings", "Authors", "Rate the game"},
         {"Продолжить", "Концовки", "Начать сначала", "Настройки", "Авторы", "Оценить игру"},
         false},
        {Kind::settings,
         {"Language", "Music: on", "Sounds: on", "Fast replay: on"},
         {"Язык", "Музыка: вкл", "Звуки: вкл", "Быстрый повтор: вкл"},
         true},
        {Kind::languages, {"Русский", "English"}, {"Русский", "English"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        // The previous pass ended in Russian, so the language is put back before the next menu is
        // built.
        strings().setCurrent(Language::english);
        auto menu = shown(c.kind);
        EXPECT_EQ(titles(*menu), c.english);
        EXPECT_EQ(menu->viewModels().size(), c.english.size());

        strings().setCurrent(Language::russian);
        // The same menu object is told of the change and must give its lines anew; it is not
        // rebuilt by the test.
        menu->languageChanged();
        EXPECT_EQ(titles(*menu), c.russian);

        EXPECT_EQ(menu->roleNames().value(MenuBasicViewController::titleRole), "title");
        EXPECT_EQ(menu->property("showBackButton").toBool(), c.backButton);
        EXPECT_TRUE(menu->property("showLogo").toBool());
        EXPECT_TRUE(menu->property("showTableView").toBool());
        int closes = 0;
        QObject::connect(menu.get(), &MenuBasicViewController::closeRequested, [&] { ++closes; });
        menu->back();
        // back is called on each menu, also on those without the button, where it must not ask to
        // close.
        EXPECT_EQ(closes, c.backButton ? 1 : 0) << "only a menu with a back button goes back";
    }
}

// What a menu asks of the audio player by the time it is shown, and which events follow once it
// has appeared.
struct LifeCase {
    Kind kind;
    QStringList audioWhenLoaded;
    QStringList eventsWhenShown;
};

// Sound is checked before appeared and events after it, which ties the music to the showing and
// the report to the appearance. The languages row expects neither.
TEST_F(Menus, ShowingAMenuReportsItAndTheStartMenuStartsItsMusic) {
    const LifeCase cases[] = {
        {Kind::start, {"play 0"}, {"menuStartScreen"}},
        {Kind::continueMenu, {}, {"menuContinueScreen"}},
        {Kind::settings, {}, {"settingScreen"}},
        {Kind::languages, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        audio->calls.clear();
        // Called for its side effect: taking the names empties the log, so only events from here
        // on are compared.
        eventNames();
        auto menu = shown(c.kind);
        EXPECT_EQ(audioCalls(), c.audioWhenLoaded);
        // Guards the index, since only the start menu leaves a call here. That call must carry the
        // menu theme and no other track.
        if (!audio->calls.empty()) {
            EXPECT_EQ(audio->calls[0].tracks, std::vector{menuTheme()});
        }
        menu->appeared();
        EXPECT_EQ(eventNames(), c.eventsWhenShown);
    }
}

// A tap on one row and all it may cause: routes, events, the click sound, a close request, and the
// review page.
struct TapCase {
    Kind kind;
    int row;
    QStringList routes;
    QStringList events;
    bool clicks;
    bool closes;
    bool reviewPage;
};

// Rows 4 and -1 lie just outside the start menu's 0 to 3 and must do nothing at all. The rows that
// begin a new story, start 0 and continue 2, and the three switches have tests of their own.
TEST_F(Menus, EachLineGoesWhereItSays) {
    std::vector<QUrl> reviewPages;
    // Catches the address the rating line would open. The menus share this feedback object, so one
    // opener set here serves every case below.
    feedback->setUrlOpener([&](const QUrl& url) { reviewPages.push_back(url); });
    const TapCase cases[] = {
        {Kind::start, 1, {"endings"}, {"selectEnds"}, true, false, false},
        {Kind::start, 2, {"settings"}, {"selectSettings"}, true, false, false},
        {Kind::start, 3, {"authors"}, {"selectCreators"}, true, false, false},
        {Kind::start, 4, {}, {}, false, false, false},
        {Kind::start, -1, {}, {}, false, false, false},
        {Kind::continueMenu, 0, {}, {"selectContinue"}, true, true, false},
        {Kind::continueMenu, 1, {"endings"}, {"selectEnds"}, true, false, false},
        {Kind::continueMenu, 3, {"settings"}, {"selectSettings"}, true, false, false},
        {Kind::continueMenu, 4, {"authors"}, {"selectCreators"}, true, false, false},
        {Kind::continueMenu, 5, {}, {"selectRate"}, false, false, true},
        {Kind::settings, 0, {"languages"}, {"selectLanguages"}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " row " + std::to_string(c.row));
        // A new menu for each case, so nothing left by an earlier tap, such as a block on
        // interaction, can swallow this one.
        auto menu = shown(c.kind);
        router->calls.clear();
        audio->calls.clear();
        reviewPages.clear();
        eventNames();
        int closes = 0;
        QObject::connect(menu.get(), &MenuBasicViewController::closeRequested, [&] { ++closes; });

        menu->tap(c.row);

        EXPECT_EQ(router->calls, c.routes);
        EXPECT_EQ(eventNames(), c.events);
        EXPECT_EQ(audioCalls(), c.clicks ? QStringList{"sound menuClick"} : QStringList{});
        EXPECT_EQ(closes, c.closes ? 1 : 0);
        // The unsigned literals match the type of size(), which avoids a comparison of signed with
        // unsigned.
        EXPECT_EQ(reviewPages.size(), c.reviewPage ? 1u : 0u);
    }
}

// The rating line depends on whether the feedback service has a page: six lines with one, five
// without.
TEST_F(Menus, AGameWithoutAPageToRateItOnOffersNoRating) {
    // Made without an address, unlike the fixture's own service, and put in place before the menu
    // copies the pointer.
    feedback = FeedbackService::make(settings, test_support::AnalyticsLog::tracker());
    auto menu = shown(Kind::continueMenu);
    EXPECT_EQ(titles(*menu),
              (QStringList{"Continue", "Endings", "Start over", "Settings", "Authors"}));
    // As it ships.
    feedback = run->locator->feedbackService;
    EXPECT_FALSE(feedback->hasReviewPage()) << "the links file has no review page";
    EXPECT_EQ(titles(*shown(Kind::continueMenu)).size(), 5);
}

// Row 0 is Russian and row 1 is English, in whichever language the menu itself is shown.
TEST_F(Menus, TheLanguageMenuMarksTheLanguageInForce) {
    for (const Language language : {Language::english, Language::russian}) {
        strings().setCurrent(language);
        auto menu = shown(Kind::languages);
        // With two rows, 1 - inForce is always the other one: for English 1 - 1 = 0, for Russian 1
        // - 0 = 1.
        const int inForce = language == Language::russian ? 0 : 1;
        for (int row = 0; row < menu->rowCount(); ++row)
            EXPECT_EQ(menu->data(menu->index(row), MenuBasicViewController::markedRole).toBool(),
                      row == inForce)
                << language.rawValue().toStdString() << " row " << row;
        EXPECT_EQ(menu->roleNames().value(MenuBasicViewController::markedRole), "marked");
        // Chosen, the other one is marked.
        menu->tap(1 - inForce);
        // Both rows are read again from the same menu: the mark has to move, not just appear on
        // the new row as well.
        EXPECT_TRUE(
            menu->data(menu->index(1 - inForce), MenuBasicViewController::markedRole).toBool());
        EXPECT_FALSE(
            menu->data(menu->index(inForce), MenuBasicViewController::markedRole).toBool());
    }
}

// The cancel runs first and on the same menu as the confirmation, so it also shows that a
// cancelled question leaves the line usable.
TEST_F(Menus, StartOverAsksFirstAndACancelChangesNothing) {
    // The fixture's alerts pointer is null and then nothing is asked. It must be set before shown,
    // which copies it into the menu.
    alerts = std::make_shared<test_support::FakeAlerts>();
    auto menu = shown(Kind::continueMenu);
    eventNames();
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        router->calls.clear();
        alerts->alerts.clear();
        menu->tap(2);
        // An ASSERT, because the next line takes the first alert and would read past the end of an
        // empty list.
        ASSERT_EQ(alerts->alerts.size(), 1u);
        const auto& asked = *alerts->alerts[0];
        EXPECT_EQ(asked.text, localized("alert.restart.text"));
        ASSERT_TRUE(asked.okButton && asked.cancelButton);
        EXPECT_EQ(asked.okButton->text, localized("alert.restartButton"));
        EXPECT_EQ(asked.cancelButton->text, localized("alert.cancel"));
        EXPECT_TRUE(router->calls.isEmpty()) << "nothing before the answer";
        const auto& button = confirm ? asked.okButton : asked.cancelButton;
        // A button may carry no closure, which is enough for a cancel that only shuts the
        // question; calling an empty function would throw.
        if (button->closure) button->closure();
        EXPECT_EQ(router->calls, confirm ? QStringList{"intro"} : QStringList{});
        // The event is recorded on the confirmation only, so a cancelled start never shows in the
        // analytics.
        EXPECT_EQ(eventNames(), confirm ? QStringList{"selectStartFromBegin"} : QStringList{});
        // Two seconds outlast the 1.5 s block that follows the start of a new story, so no such
        // timer is left for the next pass.
        clock->advance(2s);
    }
}

TEST_F(Menus, MusicSwitchTurnsOffAndIsStored) {
    // Set outright, so the test does not lean on the default value.
    settings->userMusicOn->setValue(true);
    auto menu = shown(Kind::settings);
    ASSERT_EQ(titles(*menu).value(1), state("menuSettingsItemTurnMusic", true));
    int resets = 0;
    // Connected after the menu was shown, so only resets caused by the tap are counted.
    QObject::connect(menu.get(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    eventNames();

    menu->tap(1);

    EXPECT_EQ(titles(*menu).value(1), state("menuSettingsItemTurnMusic", false));
    EXPECT_EQ(resets, 1) << "the list reloads";
    EXPECT_FALSE(settings->userMusicOn->value());
    // storedBool opens the defaults file afresh, so this passes only if the value was written to
    // disk, not merely changed in memory.
    EXPECT_EQ(storedBool(DefaultsSettings::userMusicOnKey), false);
    EXPECT_EQ(eventNames(), QStringList{"turnMusicOff"});
}

// One switch line: where it stands, its title key, its storage key, how to set and read it, and
// its two events. Lambdas without captures convert to the plain function pointers, which hides
// that music is an object with setValue while the other two use setters.
struct SwitchCase {
    int row;
    const char* key;
    QString storageKey;
    void (*set)(DefaultsSettings&, bool);
    bool (*get)(const DefaultsSettings&);
    const char* onEvent;
    const char* offEvent;
};

// Each switch is tried from on and from off, because a line that could only turn off would pass
// half of this. For sounds from on, the tap must give "Sounds: off", a stored false and the event
// "turnSoundOff".
TEST_F(Menus, EverySwitchTurnsBothWaysAndIsStored) {
    const SwitchCase cases[] = {
        {1, "menuSettingsItemTurnMusic", DefaultsSettings::userMusicOnKey,
         [](DefaultsSettings& s, bool on) { s.userMusicOn->setValue(on); },
         [](const DefaultsSettings& s) { return s.userMusicOn->value(); }, "turnMusicOn",
         "turnMusicOff"},
        {2, "menuSettingsItemTurnSound", DefaultsSettings::userSoundsOnKey,
         [](DefaultsSettings& s, bool on) { s.setUserSoundsOn(on); },
         [](const DefaultsSettings& s) { return s.userSoundsOn(); }, "turnSoundOn", "turnSoundOff"},
        {3, "menuSettingsItemSpeed", DefaultsSettings::userFastModeKey,
         [](DefaultsSettings& s, bool on) { s.setUserFastMode(on); },
         [](const DefaultsSettings& s) { return s.userFastMode(); }, "turnFastModeOn",
         "turnFastModeOff"},
    };
    for (const auto& c : cases) {
        for (const bool before : {true, false}) {
            SCOPED_TRACE(std::string(c.key) + (before ? " from on" : " from off"));
            // The starting value goes in before the menu is built, since a switch line takes its
            // state when it is constructed.
            c.set(*settings, before);
            auto menu = shown(Kind::settings);
            EXPECT_EQ(titles(*menu).value(c.row), state(c.key, before));
            eventNames();

            menu->tap(c.row);

            const bool after = !before;
            EXPECT_EQ(titles(*menu).value(c.row), state(c.key, after));
            EXPECT_EQ(c.get(*settings), after);
            EXPECT_EQ(storedBool(c.storageKey), after);
            EXPECT_EQ(eventNames(), QStringList{after ? c.onEvent : c.offEvent});
        }
    }
}

// The language in force, the row tapped, the language expected afterwards and the code reported to
// analytics.
struct LanguageCase {
    Language before;
    int row;
    Language after;
    const char* property;
};

// The first two cases choose the language already in force: these too must reset the list, report
// and close, with no shortcut for an unchanged value.
TEST_F(Menus, ChoosingALanguageEvenTheOneInForceRebuildsReportsAndCloses) {
    const LanguageCase cases[] = {
        {Language::english, 1, Language::english, "en"},
        {Language::russian, 0, Language::russian, "ru"},
        {Language::english, 0, Language::russian, "ru"},
        {Language::russian, 1, Language::english, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.rawValue().toStdString() + " row " + std::to_string(c.row));
        strings().setCurrent(c.before);
        // Built directly as its own type, because languageChosen is a signal of this class and
        // make returns the base.
        MenuLanguagesViewController menu(services(), router);
        menu.loaded();
        // All three handlers write to one list, so the comparison below checks the order of the
        // signals and that each came once.
        QStringList order;
        QObject::connect(&menu, &QAbstractItemModel::modelReset, [&] { order << "reset"; });
        QObject::connect(&menu, &MenuLanguagesViewController::languageChosen,
                         [&] { order << "languageChosen"; });
        QObject::connect(&menu, &MenuBasicViewController::closeRequested,
                         [&] { order << "close"; });
        // Clears whatever the setup left, so the properties compared below come from the tap
        // alone.
        analytics.clear();

        menu.tap(c.row);

        EXPECT_EQ(strings().current(), c.after);
        EXPECT_EQ(order, QStringList({"reset", "languageChosen", "close"}));
        const tallykit::UserProperties expected{{"language", QString(c.property)}};
        EXPECT_EQ(analytics.properties, std::vector{expected});
    }
}

// A line that begins a new story, with the event and the routes expected, and whether the menu
// asks to close.
struct NewStoryCase {
    Kind kind;
    int row;
    const char* event;
    QStringList routes;
    bool closes;
    bool goneFirst; // the menu is closed before the intro ends
};

// Two menus, each kept or destroyed while the intro plays. The story restarts in all four cases,
// but what follows differs: the start menu opens the game, the continue menu closes itself, and a
// destroyed menu does neither.
TEST_F(Menus, ANewStoryStartsOnceAfterTheIntro) {
    const NewStoryCase cases[] = {
        {Kind::start, 0, "selectStart", {"intro", "game"}, false, false},
        {Kind::continueMenu, 2, "selectStartFromBegin", {"intro"}, true, false},
        {Kind::start, 0, "selectStart", {"intro"}, false, true},
        {Kind::continueMenu, 2, "selectStartFromBegin", {"intro"}, false, true},
    };
    auto& messages = *run->locator->messagesService;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + (c.goneFirst ? ", closed first" : ""));
        // A message of the old story, whose absence at the end is the proof that the restart
        // really ran.
        Message earlier{"earlier", "earlier",   "From the story before", "", true,
                        false,     clock->now()};
        earlier.setType(TellerType::robert);
        const auto saved = messages.save({earlier});
        // The save finishes only as the virtual clock runs, so its result is read after settling.
        clock->settle();
        ASSERT_TRUE(saved.isFinished() && saved.result().ok());
        router->calls.clear();
        router->intros.clear();
        audio->calls.clear();
        eventNames();
        auto menu = shown(c.kind);
        int closes = 0;
        QObject::connect(menu.get(), &MenuBasicViewController::closeRequested, [&] { ++closes; });

        menu->tap(c.row);
        // The second tap falls 1 ms before the block ends: 1499 ms are over, and the 1 ms advanced
        // below completes the 1.5 s.
        clock->advance(1499ms);
        menu->tap(c.row);

        EXPECT_EQ(router->calls, QStringList{"intro"}) << "a second tap within 1.5 s does nothing";
        EXPECT_EQ(eventNames(), QStringList{c.event});
        EXPECT_EQ(count(audioCalls(), "sound menuClick"), 1);
        clock->advance(1ms);
        EXPECT_TRUE(menu->isEnabled());
        ASSERT_EQ(router->intros.size(), 1u);

        // Destroying the menu before the intro's callback runs checks that the callback copes
        // without it and still restarts the story.
        if (c.goneFirst) menu.reset();
        router->intros[0]();
        if (menu) {
            // Read before the clock settles, while the restart is still under way.
            EXPECT_FALSE(menu->isEnabled()) << "blocked again while the story restarts";
        }
        clock->settle();

        EXPECT_EQ(router->calls, c.routes);
        EXPECT_EQ(closes, c.closes ? 1 : 0);
        bool earlierKept = false;
        // Looks for the old id and not for an empty list, since a restarted story may store
        // messages of its own.
        for (const auto& m : messages.getAll())
            earlierKept |= m.id == "earlier";
        EXPECT_FALSE(earlierKept) << "the story restarted";
        // The second block lasts 1.5 s as well, after which a surviving menu must take taps again.
        clock->advance(1500ms);
        if (menu) {
            EXPECT_TRUE(menu->isEnabled());
        }
    }
}

struct RatingCase {
    int mark;
    int answers;
    bool asks;
};

// The rating prompt comes after an ending only: the menu over a story in progress never asks,
// however many answers are past the mark.
TEST_F(Menus, TheContinueMenuNeverAsksForARating) {
    // The answer count stands past the mark (21 over 20), at it (20), below it (3 under 40), and
    // just past a mark of zero.
    const RatingCase cases[] = {{20, 21, false}, {20, 20, false}, {40, 3, false}, {0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mark) + " / " + std::to_string(c.answers));
        settings->setReviewLastAnswerNumber(c.mark);
        run->locator->answerCounterService->count->setValue(c.answers);
        auto menu = shown(Kind::continueMenu);
        eventNames();

        menu->appeared();

        // The whole list is compared, so a rating event beside the screen's own would fail the
        // case.
        EXPECT_EQ(eventNames(), c.asks ? QStringList({"menuContinueScreen", "Show Rate"})
                                       : QStringList{"menuContinueScreen"});
        // A mark that moved would mean a prompt had been counted, so with no prompt 20 has to stay
        // 20.
        EXPECT_EQ(settings->reviewLastAnswerNumber(), c.asks ? c.mark + 20 : c.mark);
    }
}

} // namespace
