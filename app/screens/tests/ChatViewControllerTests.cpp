// The chat list over the whole program and a fixture story, in virtual time: what reaches the
// list model, what a tap reaches, how reloads are throttled and when the list follows the chat.

#include "FixtureResources.h"

#include <ChatFakes.h>
#include <PipelineTesting.h>
#include <ProgramRun.h>

#include <screens/ChatViewController.h>
#include <screens/GameScreenController.h>

#include <alerts/AlertPresenter.h>
#include <chat/ChatPresenter.h>
#include <files/FilesServiceInteractor.h>
#include <gameplay/GameplayService.h>
#include <preferences/DefaultsSettings.h>
#include <records/MessagesService.h>
#include <utilities/Language.h>
#include <utilities/ScreenLength.h>

#include <QSignalSpy>

using namespace pipeline_testing;
using namespace test_support;
using namespace std::chrono_literals;

namespace {

class ChatList : public PipelineTest {
protected:
    // A story of the chat's fixtures, by its file name.
    explicit ChatList(const char* story = "/Moods.xml")
        : ChatList(QStringLiteral(VESPERHOLM_CHAT_FIXTURE) + story,
                   QStringLiteral(VESPERHOLM_CHAT_FIXTURE)) {}
    ChatList(const QString& story, const QString& resources) {
        ProgramParts& parts = parts_;
        parts.roots = roots.roots();
        parts.resourcesRoot = resources;
        parts.story = storyFrom(story);
        parts.alerts = alerts;
        parts.settings = settings;
        parts.audio = audio;
        parts.notificationsAllowed = false;
        run = std::make_unique<ProgramRun>(*clock, parts);
        chat = ChatViewController::make(run->locator->chatServices(), router);
        chat->setGameDelegate(game);
        // A first launch: a new story, then the chat.
        run->locator->gameplay->restart([this] { chat->viewDidLoad(); });
        clock->settle();
    }
    ~ChatList() override {
        chat.reset();
        run.reset();
    }
    // In the program's tables.
    QString localized(const QString& key) const { return run->locator->strings->localized(key); }

    // The rows' cells and texts, as QML reads them.
    QStringList rows() const {
        QStringList shown;
        auto* model = chat->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto index = model->index(row, 0);
            shown << model->data(index, ChatViewController::cellRole).toString() + ":" +
                         model->data(index, ChatViewController::textRole).toString();
        }
        return shown;
    }
    int rowWith(const QString& text) const {
        auto* model = chat->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->data(model->index(row, 0), ChatViewController::textRole).toString() == text)
                return row;
        return -1;
    }
    void waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 120s) {
        const QDateTime end = clock->now().addMSecs(limit.count());
        while (!done() && clock->now() < end)
            clock->advance(250ms);
        ASSERT_TRUE(done()) << rows().join(" | ").toStdString();
    }
    void showStatus(IndicatorCellViewModel::State state) {
        chat->presenter()->activityIndicatorModel =
            std::make_shared<IndicatorCellViewModel>(state, nullptr);
        chat->reloadIfChanged();
        clock->settle();
    }

    // As when the program is started again over what it stored.
    void relaunch() {
        chat.reset();
        run.reset();
        run = std::make_unique<ProgramRun>(*clock, parts_);
        chat = ChatViewController::make(run->locator->chatServices(), router);
        chat->setGameDelegate(game);
        chat->viewDidLoad();
        clock->settle();
    }
    // The question a tap on the player's own line asks, the newest one; null when none was asked
    // (other questions, such as the one about notifications, may come between).
    std::shared_ptr<AlertViewModel> rewindQuestion() const {
        for (auto alert = alerts->alerts.rbegin(); alert != alerts->alerts.rend(); ++alert)
            if ((*alert)->okButton && (*alert)->okButton->text == localized("alert.rewind.ok"))
                return *alert;
        return nullptr;
    }
    // The row of the player's own line with this text.
    int ownLine(const QString& text) const {
        const int row = rowWith(text);
        return row >= 0 && chat->model()->data(chat->model()->index(row, 0),
                                               ChatViewController::cellRole) == "MeCell"
                   ? row
                   : -1;
    }

    std::shared_ptr<FakeAlerts> alerts = std::make_shared<FakeAlerts>();
    ProgramParts parts_;
    std::unique_ptr<ProgramRun> run;
    std::shared_ptr<FakeRouter> router = std::make_shared<FakeRouter>();
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
    std::shared_ptr<ChatViewController> chat;
};

// Two short lines, a condition and an ending, whose marker is stored while the second line waits.
class LastLinesList : public ChatList {
protected:
    LastLinesList() : ChatList("/LastLines.xml") {}
};

TEST_F(LastLinesList, TheEndCellsComeOnceAfterTheLastLine) {
    QStringList seen;
    waitFor([&] {
        const QStringList shown = rows();
        if (seen.isEmpty() || seen.last() != shown.join(" | ")) seen << shown.join(" | ");
        return shown.count("EndCell:" + localized("rewind.end.button")) > 0 && rowWith("Go.") >= 0;
    });
    clock->advance(5s);
    seen << rows().join(" | ");
    for (const QString& step : seen)
        EXPECT_TRUE(!step.contains("EndCell") || step.contains("RobertCell:Go. | EndCell"))
            << "the end before the last line:\n"
            << seen.join("\n").toStdString();
    EXPECT_EQ(rows().count("EndCell:" + localized("rewind.end.button")), 1)
        << rows().join(" | ").toStdString();
}

TEST_F(ChatList, ShowsTheChatAsTheStoryArrives) {
    waitFor([&] { return rowWith("Left") >= 0; });
    const QStringList shown = rows();
    EXPECT_EQ(shown.first(), "RobertCell:Can you hear the music?");
    EXPECT_TRUE(shown.contains("RobertCell:Left or right?"));
    EXPECT_TRUE(shown.contains("AnswerCell:Right"));
    auto* model = chat->model();
    EXPECT_EQ(model->data(model->index(rowWith("Left"), 0), ChatViewController::answerNumberRole),
              1);
    EXPECT_EQ(model->data(model->index(rowWith("Right"), 0), ChatViewController::answerNumberRole),
              2);
    EXPECT_EQ(chat->answerCount(), 2);
    EXPECT_EQ(chat->latestLine(), "Left or right?");
}

TEST_F(ChatList, AnAnswerTapAnimatesTheAnswersAndReachesTheStory) {
    waitFor([&] { return rowWith("Left") >= 0; });
    QSignalSpy animations(chat.get(), &ChatViewController::cellAnimation);
    const QString left =
        chat->model()
            ->data(chat->model()->index(rowWith("Left"), 0), ChatViewController::keyRole)
            .toString();
    const QString right =
        chat->model()
            ->data(chat->model()->index(rowWith("Right"), 0), ChatViewController::keyRole)
            .toString();

    ASSERT_TRUE(chat->chooseAnswer(1));
    QStringList asked;
    for (const auto& call : animations)
        asked << call.at(0).toString() + " " + call.at(1).toString();
    EXPECT_TRUE(asked.contains(left + " chosen")) << asked.join(", ").toStdString();
    EXPECT_TRUE(asked.contains(right + " notChosen")) << asked.join(", ").toStdString();
    EXPECT_FALSE(chat->interactive()) << "a second tap cannot follow at once";

    waitFor([&] {
        return rowWith("Left") >= 0 &&
               chat->model()->data(chat->model()->index(rowWith("Left"), 0),
                                   ChatViewController::cellRole) == "MeCell";
    });
    bool saved = false;
    for (const auto& m : storedMessages())
        saved |= m.text == "Left" && m.type() == TellerType::me;
    EXPECT_TRUE(saved) << "the story has the player's answer";
    EXPECT_FALSE(chat->chooseAnswer(1)) << "no answers are offered any more";
}

TEST_F(ChatList, OnlyANewIdentityReloads) {
    waitFor([&] { return rowWith("Left") >= 0; });
    // Work still due is finished first, so a reload from the story's arrival is not mistaken for
    // one caused by the change below.
    clock->settle();
    // The same entries, one answer new with another text: the identities are the same, so the list
    // does not reload.
    auto entries = chat->presenter()->data->value();
    for (auto& entry : entries)
        if (entry->text == "Right") {
            // The copy keeps everything but the text: the entry is a new object with a new text,
            // yet has the old identity.
            Message changed = *entry->message;
            changed.text = "Right!";
            entry = std::make_shared<AnswerCellViewModel>(changed);
        }
    chat->presenter()->data->setValue(entries);
    chat->reloadIfChanged();
    clock->settle();
    EXPECT_EQ(rowWith("Right!"), -1);

    // The status line from typing to the rewind button is a new identity.
    showStatus(IndicatorCellViewModel::State::points);
    // The spies start once the typing status is in place, so they count only the switch to the
    // rewind button. One removal and one insertion mean that a single place in the list changed
    // and the other rows stayed.
    QSignalSpy inserted(chat->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(chat->model(), &QAbstractItemModel::rowsRemoved);
    showStatus(IndicatorCellViewModel::State::rewind);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(rows().last(), "IndicatorCell:");
}

TEST_F(ChatList, ARequestDuringAReloadRunsWhenItIsDone) {
    waitFor([&] { return rowWith("Left") >= 0; });
    clock->settle();
    QSignalSpy inserted(chat->model(), &QAbstractItemModel::rowsInserted);
    auto presenter = chat->presenter();
    // Two changes before the main queue runs: the first starts a reload, the second waits for it.
    presenter->activityIndicatorModel =
        std::make_shared<IndicatorCellViewModel>(IndicatorCellViewModel::State::points, nullptr);
    chat->reloadIfChanged();
    presenter->activityIndicatorModel =
        std::make_shared<IndicatorCellViewModel>(IndicatorCellViewModel::State::rewind, nullptr);
    chat->reloadIfChanged();
    clock->settle();
    EXPECT_EQ(chat->model()->data(chat->model()->index(chat->model()->rowCount() - 1, 0),
                                  ChatViewController::indicatorStateRole),
              int(IndicatorCellViewModel::State::rewind))
        << "the second change is shown without waiting for the next poll";
}

TEST_F(ChatList, FollowsTheNewestEntryUnlessScrolledAway) {
    // A 667-point screen: the last 30 % is 201 points.
    struct Case {
        qreal offset, content, frame;
        bool following;
    } cases[] = {
        {0, 400, 600, false},    // shorter than the list: nothing to follow
        {1000, 1600, 600, true}, // at the end
        {850, 1600, 600, true},  // 750 from the end: within 600 + 201
        {798, 1600, 600, false}, // 802 from the end
        {0, 1600, 600, false},   // at the top
    };
    for (const auto& c : cases) {
        chat->dragBegan();
        EXPECT_FALSE(chat->isScrolling());
        chat->dragEnded(c.offset, c.content, c.frame);
        EXPECT_EQ(chat->isScrolling(), c.following) << c.offset << " of " << c.content;
    }
}

TEST_F(ChatList, AnEndButtonTakesOneTapInFiveSeconds) {
    // Moods: wait out the automatic answer, choose, and the story ends with its buttons.
    waitFor([&] { return rowWith("Left") >= 0; });
    chat->chooseAnswer(1);
    auto firstEnd = [&] {
        for (int row = 0; row < chat->model()->rowCount(); ++row)
            if (chat->model()->data(chat->model()->index(row, 0), ChatViewController::cellRole) ==
                "EndCell")
                return row;
        return -1;
    };
    waitFor([&] { return firstEnd() >= 0; });
    const int end = firstEnd();
    auto* model = chat->model();
    clock->advance(2s);
    chat->tap(end);
    EXPECT_FALSE(model->data(model->index(end, 0), ChatViewController::enabledRole).toBool());
    clock->advance(4900ms);
    EXPECT_FALSE(model->data(model->index(end, 0), ChatViewController::enabledRole).toBool());
    clock->advance(200ms);
    EXPECT_TRUE(model->data(model->index(end, 0), ChatViewController::enabledRole).toBool());
}

// The Switch story: a choice, a file, Robert away with a line planned for his return.
struct SwitchStory {
    FixtureResources resources;
};
class SwitchChat : protected SwitchStory, public ChatList {
protected:
    SwitchChat() : ChatList(FixtureResources::story(), resources.path()) {}
};

TEST_F(SwitchChat, OwnLinesStayTappableAfterARewindIntoAWait) {
    using State = ChatPresenter::State;
    waitFor([&] { return rowWith("Yes") >= 0; });
    ASSERT_TRUE(chat->chooseAnswer(1));
    waitFor([&] { return chat->presenter()->currentState() == State::offline; });

    for (int rewind = 1; rewind <= 2; ++rewind) {
        clock->advance(2s); // past any block of the screen
        ASSERT_GE(ownLine("Yes"), 0);
        alerts->alerts.clear();
        chat->tap(ownLine("Yes"));
        auto asked = rewindQuestion();
        ASSERT_TRUE(asked) << "rewind " << rewind << ": the tap reached the chat";
        asked->okButton->closure();
        EXPECT_EQ(game->flashes, rewind);
        // Back to the player's line, and on into the same wait.
        waitFor([&] { return chat->presenter()->currentState() != State::offline; });
        waitFor([&] { return chat->presenter()->currentState() == State::offline; });
    }
}

TEST_F(SwitchChat, ATapOnAnOwnLineAsksFirstAndACancelKeepsEverything) {
    waitFor([&] { return rowWith("Yes") >= 0; });
    ASSERT_TRUE(chat->chooseAnswer(1));
    waitFor([&] { return rowWith("Good. Hold on.") >= 0; });
    clock->advance(2s);
    const QStringList before = rows();
    const auto stored = run->locator->messagesService->getAll().size();

    alerts->alerts.clear();
    chat->tap(ownLine("Yes"));
    ASSERT_TRUE(rewindQuestion());
    const auto& asked = *rewindQuestion();
    EXPECT_EQ(asked.text, localized("alert.rewindLine.text").arg("Yes"));
    EXPECT_TRUE(asked.text.contains("Yes")) << "it names the line";
    ASSERT_TRUE(asked.okButton && asked.cancelButton);
    EXPECT_EQ(asked.okButton->text, localized("alert.rewind.ok"));
    EXPECT_EQ(asked.cancelButton->text, localized("alert.cancel"));
    EXPECT_EQ(game->flashes, 0) << "nothing before the answer";

    if (asked.cancelButton->closure) asked.cancelButton->closure();
    clock->advance(3s);
    EXPECT_EQ(game->flashes, 0);
    EXPECT_TRUE(chat->interactive());
    const QStringList after = rows();
    EXPECT_EQ(after.mid(0, before.size() - 1), before.mid(0, before.size() - 1))
        << "the chat is as it was";
    EXPECT_GE(run->locator->messagesService->getAll().size(), stored) << "nothing was cut";
}

TEST_F(SwitchChat, TheFilesDotIsOnWhileAStoredFileIsUnopened) {
    auto screenOver = [&] {
        auto screen = GameScreenController::make(
            {run->locator->gameplay, nullptr, settings, 1.0, {}, nullptr, run->locator->strings});
        screen->viewDidLoad();
        clock->settle();
        return screen;
    };
    auto screen = screenOver();
    EXPECT_FALSE(screen->newFiles()) << "nothing handed over yet";
    waitFor([&] { return rowWith("Yes") >= 0; });
    ASSERT_TRUE(chat->chooseAnswer(1));
    waitFor([&] { return chat->presenter()->currentState() == ChatPresenter::State::offline; });
    clock->advance(1s);
    EXPECT_TRUE(screen->newFiles()) << "the page is handed over";

    // Started again: the page's line was shown before, and the page is still unopened.
    relaunch();
    screen = screenOver();
    QSignalSpy blinks(screen.get(), &GameScreenController::dotBlinkRequested);
    QSignalSpy fades(screen.get(), &GameScreenController::dotFadeRequested);
    clock->advance(3s);
    EXPECT_TRUE(screen->newFiles()) << "after a relaunch";
    EXPECT_EQ(blinks.count(), 1) << "the flag is written every second; the blink begins once";

    // Opened: the dot goes.
    markFileSeen(*settings, QStringLiteral("notebook1"));
    clock->advance(2s);
    EXPECT_FALSE(screen->newFiles());
    EXPECT_EQ(fades.count(), 1);

    // Unopened again, then the story starts over with nothing handed over: no dot.
    settings->setFiles({});
    clock->advance(2s);
    EXPECT_TRUE(screen->newFiles());
    bool restarted = false;
    run->locator->gameplay->restart([&] { restarted = true; });
    waitFor([&] { return restarted; });
    clock->advance(2s);
    EXPECT_FALSE(screen->newFiles()) << "a new story has handed over nothing";
}

// Two taps on the rewind button 0.2 s apart end one wait; after 1.5 s a tap counts again.
TEST_F(ChatList, TheRewindButtonTakesOneTapInASecondAndAHalf) {
    waitFor([&] { return rowWith("Left") >= 0; });
    auto reached = [&] {
        std::lock_guard guard(events.lock);
        return int(std::count_if(events.events.begin(), events.events.end(),
                                 [](const auto& e) { return e.first == "activityIndicatorTap"; }));
    };
    struct Tap {
        std::chrono::milliseconds after;
        int reached;
    } taps[] = {{0ms, 1}, {200ms, 1}, {1200ms, 1}, {100ms, 2}, {200ms, 2}};
    for (const auto& tap : taps) {
        clock->advance(tap.after);
        chat->tapIndicator();
        EXPECT_EQ(reached(), tap.reached) << "after " << tap.after.count() << " ms";
    }
}

TEST(BackAt, IsTheReturnOnThePlayersClockInTheLanguagesFormat) {
    const QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(21, 0));
    EXPECT_EQ(backAtTime(now.addSecs(40 * 60), now, 1.0, Language::english),
              QTime(21, 40).toString("HH:mm"));
    // Twenty times faster: four story hours are twelve minutes of the player's.
    const QDateTime before = QDateTime::currentDateTime();
    const QString sped = backAtTime(now.addSecs(4 * 3600), now, 20.0, Language::english);
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_TRUE(sped == before.addSecs(12 * 60).time().toString("HH:mm") ||
                sped == after.addSecs(12 * 60).time().toString("HH:mm"))
        << sped.toStdString();
}

} // namespace
