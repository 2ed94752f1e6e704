// The chat's main loop against a fake screen, over the pipeline and a fixture story, in virtual
// time: what it asks of the screen and the store. Whole plays are in transcripts/.

#include <ChatFakes.h>
#include <PipelineTesting.h>
#include <ProgramRun.h>
#include <StoreTesting.h>
#include <TemporaryRoots.h>

#include <settings/DefaultsStore.h>
#include <story/StoryTexts.h>

#include <chat/ChatInteractor.h>
#include <chat/ChatPresenter.h>
#include <endings/AnswersCounterService.h>
#include <files/FileViewModel.h>
#include <gameplay/NodeParserHelperOld.h>
#include <gameplay/QueuePusher.h>
#include <utilities/StringTables.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace pipeline_testing;
using namespace test_support;
using State = ChatPresenter::State;

namespace {

// Plays the chat over a real store and a fixture story while the test moves a virtual clock, then
// checks entries, presenter state, stored messages, settings and calls on the fakes. The fixture
// launches one program in its constructor; a test stores its messages, starts that presenter and
// advances the clock. Tests that loop over cases wipe the store, prepare it and call launch()
// again, so each case starts from its own data. All launches share the fixture's settings, audio,
// view and router, so what those recorded must be cleared between cases where it matters. The last
// tests go below the presenter, to the interactor and to the text lookup.
class ChatPresenterTest : public PipelineTest {
protected:
    // launch() reads story, view and router, which works here because default member initialisers
    // have run before the constructor body starts.
    ChatPresenterTest() {
        run = launch();
        locator = run->locator;
        presenter = run->chat;
    }
    ~ChatPresenterTest() override {
        // The fixture lets go of its own presenter reference first, so that resetting the run is
        // not held up by it.
        presenter.reset();
        run.reset(); // nothing of this test may run into the next
    }

    // The program over this test's store and settings, its chat on this test's screen.
    std::unique_ptr<ProgramRun> launch() {
        ProgramParts parts;
        parts.roots = roots.roots();
        parts.resourcesRoot = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE);
        parts.story = story;
        parts.settings = settings;
        parts.audio = audio;
        parts.notificationsAllowed = false;
        return std::make_unique<ProgramRun>(*clock, parts, ChatScreen{view, router});
    }

    using PipelineTest::stored;
    // Stores a message dated the given number of seconds after start, so the argument sets its
    // place in the order of lines. The inner stored(...) is the inherited overload that checks a
    // save; without the using-declaration this method would hide it.
    Message stored(const std::string& id, TellerType type, int second, bool seen = false) {
        auto m = message(id, type, "text " + id);
        m.createDate = start.addSecs(second);
        m.haveSeen = seen;
        EXPECT_TRUE(stored(messages->save({m})));
        return m;
    }
    // As with messages, the second fixes the order against other stored items. The seen flag has
    // no default because it decides the scenario: a seen ending is already there at start, an
    // unseen one is reached during play.
    Artifact storedArtefact(const std::string& id, const std::string& name, int second, bool seen) {
        auto a = artefact(id, name);
        a.createDate = start.addSecs(second);
        a.haveSeen = seen;
        EXPECT_TRUE(stored(artifacts->save({a})));
        return a;
    }

    // Filters the presenter's entries by their dynamic type and keeps their order, so index 0 is
    // the first entry of that type. It reads the fixture's own presenter; tests that relaunch must
    // look at the new chat's data instead.
    template <class Model> std::vector<std::shared_ptr<Model>> entries() const {
        std::vector<std::shared_ptr<Model>> found;
        for (const auto& entry : presenter->data->value())
            if (auto model = std::dynamic_pointer_cast<Model>(entry)) found.push_back(model);
        return found;
    }
    std::vector<std::string> entryIds() const {
        std::vector<std::string> ids;
        for (const auto& entry : presenter->data->value())
            ids.push_back(entry->id);
        return ids;
    }
    // Gives every answer entry a live cell, as the screen does when it shows them.
    std::vector<std::shared_ptr<FakeAnswerCell>> showAnswerCells() {
        // The cells come back in the order of the answer entries, so cells[0] belongs to the first
        // option. They reflect the entries present at the call, so call this once the choice is on
        // screen.
        std::vector<std::shared_ptr<FakeAnswerCell>> cells;
        for (const auto& answer : entries<AnswerCellViewModel>()) {
            auto cell = std::make_shared<FakeAnswerCell>(answer);
            answer->cell = cell;
            cells.push_back(cell);
        }
        return cells;
    }
    // Counts in recorded alone, so events are missing from the result until collectEvents() has
    // been called after the step under test.
    int eventCount(const QString& name) {
        int count = 0;
        for (const auto& [event, parameters] : recorded)
            count += event == name ? 1 : 0;
        return count;
    }
    // Appends to what was gathered before, so counts run over the whole test and not just the
    // latest step.
    void collectEvents() {
        auto more = events.take();
        recorded.insert(recorded.end(), more.begin(), more.end());
    }

    // Must stay a default initialiser, or be set before launch(), since the constructor body
    // passes it to the first program.
    std::shared_ptr<mapvault::Mapvault> story =
        storyFrom(QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE "/Vesperholm.xml"));
    std::shared_ptr<FakeView> view = std::make_shared<FakeView>();
    std::shared_ptr<FakeRouter> router = std::make_shared<FakeRouter>();
    std::unique_ptr<ProgramRun> run;
    std::shared_ptr<ServiceLocator> locator;
    std::shared_ptr<ChatPresenter> presenter;
    std::vector<std::pair<QString, tallykit::Parameters>> recorded;
};

TEST_F(ChatPresenterTest, ABatchOfAnswersBecomesOneChoice) {
    stored("A1", TellerType::answer, 1);
    stored("A2", TellerType::answer, 2);
    stored("A3", TellerType::answer, 3);
    presenter->start();
    // Long enough in virtual time for the whole batch to be taken and shown; no real waiting takes
    // place.
    clock->advance(1500ms);
    EXPECT_EQ(entries<AnswerCellViewModel>().size(), 3u);
    EXPECT_EQ(presenter->currentState(), State::waitingForAnswer);
    for (const auto& m : storedMessages())
        EXPECT_TRUE(m.haveSeen) << m.id;
    EXPECT_FALSE(presenter->messageProcessing->value());
}

TEST_F(ChatPresenterTest, ATapCancelsThePendingAutoAnswerAndBecomesTheirOwnLine) {
    stored("FX07", TellerType::answer, 1);
    stored("FX08", TellerType::answer, 2);
    // Due 10 s from now. The tap comes after 1.5 s, leaving 8.5 s on the timer, so the answer is
    // still pending when the player chooses.
    locator->gameplay->autoAnswerOptions->setValue(
        AutoAnswerOptions{message("auto", TellerType::answer, "<auto>"), clock->now().addSecs(10)});
    presenter->start();
    clock->advance(1500ms);
    ASSERT_EQ(presenter->currentState(), State::waitingForAnswer);
    // The cells have to exist before the tap, as the handler is given the tapped cell and the test
    // reads what each one was told.
    auto cells = showAnswerCells();
    ASSERT_EQ(cells.size(), 2u);

    auto answer = cells[0]->answerViewModel();
    answer->didSelectHandler(cells[0]);
    EXPECT_EQ(presenter->currentState(), State::answering);
    EXPECT_FALSE(locator->gameplay->autoAnswerOptions->value().has_value());
    // Whole call lists are compared, so a second notification to either cell would fail as well as
    // a missing one.
    EXPECT_EQ(cells[0]->calls, (std::vector<std::string>{"chosen"}));
    EXPECT_EQ(cells[1]->calls, (std::vector<std::string>{"notChosen"}));
    EXPECT_EQ(locator->answerCounterService->count->value(), 1);

    // Runs well past the 8.5 s that were left, so an auto answer that had survived the tap would
    // have fired by now and shown up as an event.
    clock->advance(30s);
    collectEvents();
    EXPECT_EQ(eventCount("autoAnswer"), 0);
    EXPECT_EQ(eventCount("selectAnswer"), 1);
    // The chosen answer stays as the player's line; the story went on from it.
    auto lines = storedMessages();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].id, "FX07");
    EXPECT_EQ(lines[0].type(), TellerType::me);
    EXPECT_TRUE(entries<AnswerCellViewModel>().empty());
    ASSERT_FALSE(entries<MeCellViewModel>().empty());
    EXPECT_EQ(entries<MeCellViewModel>()[0]->id, "FX07");
    EXPECT_EQ(lines[1].id, "FX09");
}

TEST_F(ChatPresenterTest, AnAutoAnswerDueOutsideAChoiceOnlyRecordsItsEvent) {
    stored("A1", TellerType::answer, 1);
    presenter->start();
    clock->advance(1500ms);
    ASSERT_EQ(entries<AnswerCellViewModel>().size(), 1u);
    // The due time is one second in the past, so the answer is due as soon as the presenter's work
    // runs.
    locator->gameplay->autoAnswerOptions->setValue(
        AutoAnswerOptions{message("auto", TellerType::answer, "<auto>"), clock->now().addSecs(-1)});
    // Leaves the choice before the clock is allowed to run again. Settling first would let the due
    // answer meet the presenter while it still waits for an answer, which is the case of the next
    // test.
    presenter->setState(State::gettingMessages);
    clock->settle();
    collectEvents();
    EXPECT_EQ(eventCount("autoAnswer"), 1);
    EXPECT_EQ(presenter->currentState(), State::gettingMessages);
    // The offered answer stays on screen and the pending option is cleared: the event is recorded
    // without a choice being made.
    EXPECT_EQ(entries<AnswerCellViewModel>().size(), 1u);
    EXPECT_FALSE(locator->gameplay->autoAnswerOptions->value().has_value());
}

TEST_F(ChatPresenterTest, AnAutoAnswerTakesTheChoiceByItself) {
    stored("A1", TellerType::answer, 1);
    presenter->start();
    clock->advance(1500ms);
    auto cells = showAnswerCells();
    // The automatic answer carries the id FX08, which is not among the stored options; the story
    // continues from that node and later reaches FX12.
    locator->gameplay->autoAnswerOptions->setValue(
        AutoAnswerOptions{message("FX08", TellerType::answer, "<auto>"), clock->now().addSecs(5)});
    // 5 s minus 3.5 s leaves 1.5 s, inside the two-second blinking period. The next 2 s bring the
    // total to 5.5 s, just past the due time.
    clock->advance(3500ms);
    EXPECT_NE(std::find(cells[0]->calls.begin(), cells[0]->calls.end(), "dim"),
              cells[0]->calls.end())
        << "the answers blink in the last two seconds";
    clock->advance(2s);
    EXPECT_EQ(presenter->currentState(), State::answering);
    clock->advance(2s);
    EXPECT_TRUE(entries<AnswerCellViewModel>().empty());
    EXPECT_TRUE(entries<MeCellViewModel>().empty()) << "no line of the player's";
    clock->advance(30s);
    auto lines = storedMessages();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Message& m) {
        return m.id == "FX12";
    })) << "the story went on after it";
}

TEST_F(ChatPresenterTest, OfflineUnlessAFastModeSkipsIt) {
    struct Case {
        const char* name;
        bool debugFast, userFast, played;
        State expected;
    };
    // The debug mode skips an absence not played before, while the player's mode is tried on one
    // that was. The last row shows that having been played is not enough without a fast mode.
    const Case cases[] = {
        {"plain", false, false, false, State::offline},
        {"debug fast mode", true, false, false, State::gettingMessages},
        {"played before, player's fast mode", false, true, true, State::gettingMessages},
        {"played before, fast mode off", false, false, true, State::offline},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(wipe());
        // Settings, the absence and its played mark are all in place before the relaunch, so the
        // new program finds them when its chat starts.
        settings->setFastMode(c.debugFast);
        settings->setUserFastMode(c.userFast);
        auto away = artefact("OFF", "offline.3");
        // A node of its own each time: what was played stays played.
        away.elementId = "OFFNODE" + std::to_string(++n);
        away.createDate = clock->now();
        ASSERT_TRUE(stored(artifacts->save({away})));
        // Played marks are kept by node id, hence elementId and not the artefact's own id "OFF".
        if (c.played) {
            ASSERT_TRUE(stored(played->save({{away.elementId}})));
        }
        auto relaunched = launch();
        auto chat = relaunched->chat;
        chat->start();
        clock->advance(1100ms);
        EXPECT_EQ(chat->currentState(), c.expected);
    }
}

// Keeps the order of the lines, so comparing the result checks both which lines there are and
// their sequence.
std::vector<std::string> idsOf(const std::vector<Message>& lines) {
    std::vector<std::string> ids;
    for (const auto& m : lines)
        ids.push_back(m.id);
    return ids;
}

// Robert's last line and what sends him away, stored within one look of the chat: the line is
// shown, then he is away, and the period is not passed over.
TEST_F(ChatPresenterTest, HisLastLineBeforeGoingAwayIsShownFirst) {
    // The gap is multiplied by 300 ms: 0 gives the line and the absence the same date, so dates
    // alone cannot order them, and 1 puts the absence 300 ms later.
    for (const int gap : {0, 1}) {
        SCOPED_TRACE(gap);
        ASSERT_TRUE(wipe());
        const QDateTime now = clock->now();
        auto line = message("LAST", TellerType::robert, "back in two");
        line.createDate = now;
        ASSERT_TRUE(stored(messages->save({line})));
        auto away = artefact("OFF", "offline.1");
        away.elementId = "OFFNODE" + std::to_string(gap);
        away.createDate = now.addMSecs(gap * 300);
        ASSERT_TRUE(stored(artifacts->save({away})));
        auto relaunched = launch();
        auto chat = relaunched->chat;
        chat->start();
        clock->advance(2500ms);
        std::vector<std::string> shown;
        for (const auto& entry : chat->data->value())
            shown.push_back(entry->id);
        EXPECT_EQ(shown, std::vector<std::string>{"LAST"});
        EXPECT_EQ(chat->currentState(), State::offline);
        EXPECT_EQ(unseenArtefacts().size(), 1u) << "his absence is still to be waited out";
    }
}

TEST_F(ChatPresenterTest, EndShownAtStartOffersItsEntries) {
    struct Case {
        const char* name;
        std::string ending;
        bool point;
        std::vector<std::string> entries;
    };
    // The expected ids are compared in order. A stored point adds changeLastEvents between the two
    // usual entries, and ending 11 adds hint at the end.
    const Case cases[] = {
        {"plain", "theend.1", false, {"rewind", "restartFromBegining"}},
        {"with a point", "theend.1", true, {"rewind", "changeLastEvents", "restartFromBegining"}},
        {"with a hint", "theend.11", false, {"rewind", "restartFromBegining", "hint"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(wipe());
        // The point is dated one second before the ending, and both are already seen, so the chat
        // opens on an ending reached earlier.
        if (c.point) storedArtefact("P", "point", 1, true);
        storedArtefact("E", c.ending, 2, true);
        // The audio fake is shared by every launch; clearing it here makes the last call checked
        // below belong to this case.
        audio->calls.clear();
        auto relaunched = launch();
        auto chat = relaunched->chat;
        chat->start();
        clock->settle();
        std::vector<std::string> ids;
        for (const auto& entry : chat->data->value())
            if (std::dynamic_pointer_cast<EndCellViewModel>(entry)) ids.push_back(entry->id);
        EXPECT_EQ(ids, c.entries);
        EXPECT_EQ(chat->currentState(), State::end);
        // A stop between the end and the gallery must not lose it.
        EXPECT_TRUE(settings->endings().contains(
            QString::fromStdString(c.ending.substr(c.ending.find('.') + 1))));
        ASSERT_FALSE(audio->calls.empty());
        EXPECT_EQ(audio->calls.back().tracks, std::vector<Mp3Track>{menuTheme()});
    }
    // Nothing clears the galleries between cases, so this one check covers all three.
    EXPECT_TRUE(router->galleries.empty()) << "an ending shown at start opens no gallery";
}

TEST_F(ChatPresenterTest, OnlyANewEndingOpensTheGallery) {
    for (bool reachedBefore : {false, true}) {
        SCOPED_TRACE(reachedBefore ? "reached before" : "new");
        ASSERT_TRUE(wipe());
        // The router outlives each launch, so a gallery opened in the first case would otherwise
        // be counted in the second.
        router->galleries.clear();
        settings->setEndings(reachedBefore ? QStringList{"2"} : QStringList{});
        // Stored unseen, so the ending is reached during play, unlike the seen endings of the test
        // above.
        storedArtefact("E", "theend.2", 1, false);
        auto relaunched = launch();
        auto chat = relaunched->chat;
        chat->start();
        clock->advance(1100ms);
        EXPECT_EQ(chat->currentState(), State::end);
        EXPECT_TRUE(settings->endings().contains("2"))
            << "recorded when reached, before the gallery";
        // The gallery comes later than the end state: the ending is checked at 1.1 s, the gallery
        // after 2 s more.
        clock->advance(2s);
        // An assertion, because the next step indexes the first gallery and needs it to exist.
        ASSERT_EQ(router->galleries.size(), reachedBefore ? 0u : 1u);
        if (!reachedBefore) {
            EXPECT_EQ(router->galleries[0].id, "2");
        }
    }
}

TEST_F(ChatPresenterTest, InteractorTakesOneLineOrTheWholeChoice) {
    // Works directly on the stores while the fixture's presenter is never started, so no other
    // taker competes for the lines.
    auto interactor = std::make_shared<ChatInteractor>(messages, artifacts);
    // Lines and options alternate on purpose: X2 is dated after R2, yet it must be taken together
    // with X1, leaving R2 for the following take.
    stored("R1", TellerType::robert, 1);
    stored("X1", TellerType::answer, 2);
    stored("R2", TellerType::robert, 3);
    stored("X2", TellerType::answer, 4);
    auto art = storedArtefact("ART", "photo1", 5, false);
    // A failed take returns "failed" instead of an empty list, so it cannot pass for the empty
    // take expected at the end.
    auto take = [&] {
        auto taken = interactor->takeNext().result();
        EXPECT_TRUE(taken.ok());
        return taken ? idsOf(taken.value()) : std::vector<std::string>{"failed"};
    };

    EXPECT_EQ(take(), (std::vector<std::string>{"R1"}));
    EXPECT_TRUE(played->wasPlayed("R1")) << "a line is played under its id";
    EXPECT_TRUE(unseenArtefacts().empty()) << "the waiting artefacts go with it, in the same write";
    EXPECT_TRUE(played->wasPlayed(art.elementId)) << "an artefact under its node's id";
    EXPECT_EQ(take(), (std::vector<std::string>{"X1", "X2"})) << "every stored option together";
    EXPECT_EQ(idsOf(messages->getUnseen()), (std::vector<std::string>{"R2"}));
    EXPECT_EQ(take(), (std::vector<std::string>{"R2"}));
    EXPECT_TRUE(take().empty()) << "nothing waits";
}

// A take that cannot be stored is an error, not an empty take: nothing is marked seen.
TEST_F(ChatPresenterTest, InteractorTellsATakeThatCannotBeStored) {
    auto interactor = std::make_shared<ChatInteractor>(messages, artifacts);
    stored("R1", TellerType::robert, 1);
    // The replacement table lacks the columns for a played mark, so that write fails while the
    // messages table is intact. R1 staying unseen therefore shows that the seen mark is not kept
    // without the played mark.
    ASSERT_TRUE(runSql(store->configuration().path,
                       "DROP TABLE played_objects; CREATE TABLE played_objects (other TEXT)"));
    WarningLog log;
    auto taken = interactor->takeNext().result();
    ASSERT_FALSE(taken.ok());
    EXPECT_EQ(taken.error().kind(), Error::Kind::damaged);
    EXPECT_EQ(idsOf(messages->getUnseen()), (std::vector<std::string>{"R1"}));
    EXPECT_FALSE(played->wasPlayed("R1"));
}

// A line shows its node's text in the language in force: a piece of a node of several lines is
// that piece, a node kept whole its whole text; what the table lacks keeps what was stored.
TEST(ShownText, IsTheNodesTextInTheLanguageInForce) {
    QTemporaryDir resources;
    // Writes one language's table: the second argument becomes the text of N2, the third that of
    // N1. The file is local to the lambda, so it is flushed and closed on return, before any table
    // is read.
    const auto table = [&](const char* language, const char* two, const char* one) {
        QDir(resources.path()).mkpath(QStringLiteral("%1").arg(language));
        QFile file(QDir(resources.path())
                       .filePath(QStringLiteral("%1/LocalizableStory.ts").arg(language)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"utf-8\"?><TS "
                "version=\"2.1\"><context><name>S</name>"
                "<message id=\"N2\"><source>x</source><translation>%1</translation></message>"
                "<message id=\"N1\"><source>x</source><translation>%2</translation></message>"
                "</context></TS>")
                .arg(QString::fromUtf8(two), QString::fromUtf8(one))
                .toUtf8());
    };
    // Pieces count from zero and a blank line takes a number too: N2 is "First", N2_1 "Second",
    // N2_2 the blank, N2_3 "Fourth". The spaces around "Only" exercise the trimming.
    table("en", "First\nSecond\n\nFourth", "  Only  ");
    table("ru", "Первая\nВторая\n\nЧетвёртая", "Единственная");
    TemporaryRoots roots;
    auto defaults = settings::DefaultsStore::atPath(roots.dataFolder() + "/defaults.json");
    StringTables strings(resources.path(), defaults);

    // The stored text matters as well as the id: N2 with a single stored line gives the first
    // piece, while N2 stored with all its lines gives the whole text.
    struct Case {
        const char* id;
        const char* node;
        const char* stored;
        const char* english;
        const char* russian;
    } cases[] = {
        {"N2", "N2", "First", "First", "Первая"},        // a node's first line
        {"N2_1", "N2", "Second", "Second", "Вторая"},    // its second
        {"N2_3", "N2", "Fourth", "Fourth", "Четвёртая"}, // after a blank one
        {"N2_2", "N2", "kept", "kept", "kept"},          // a blank piece: none
        {"N2_9", "N2", "kept", "kept", "kept"},          // past the end
        {"N2", "N2", "First\nSecond\n\nFourth", "First\nSecond\n\nFourth",
         "Первая\nВторая\n\nЧетвёртая"},              // kept whole
        {"N1", "N1", "Only", "Only", "Единственная"}, // one line, trimmed
        {"N9", "N9", "not in the table", "not in the table", "not in the table"},
        {"N1", "N1", "<auto>", "<auto>", "<auto>"},
        {"N1", "N1", "", "", ""},
        {"N1_x", "N1", "kept", "kept", "kept"}, // not a piece's id
    };
    for (const auto& c : cases) {
        Message m{c.id, c.node, c.stored, "Robert", true, true, QDateTime()};
        // The same message is read twice with the language switched between, so the text must be
        // looked up when shown and not fixed when stored.
        strings.setCurrent(Language::english);
        EXPECT_EQ(shownText(m, strings), c.english) << c.id << " " << c.stored;
        strings.setCurrent(Language::russian);
        EXPECT_EQ(shownText(m, strings), c.russian) << c.id << " " << c.stored;
    }

    // An author's story reads its own tables, never the shipped ones (the same id there is
    // another line); without a table for the language it keeps its own words.
    QTemporaryDir authors;
    // Just the English folder is made, which leaves the Russian check below without a table of the
    // author's.
    QDir(authors.path()).mkpath("en");
    QFile own(QDir(authors.path()).filePath("en/LocalizableStory.ts"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(R"(<?xml version="1.0" encoding="utf-8"?><TS version="2.1"><context><name>S</name>
<message id="N2"><source>x</source><translation>Own first
Own second</translation></message></context></TS>)");
    // This file object stays in scope, so it must be closed explicitly to get the text onto disk
    // before the author's tables are used.
    own.close();
    const auto texts = StoryTexts::authors(authors.path());
    Message first{"N2", "N2", "As written", "Robert", true, true, QDateTime()};
    Message second{"N2_1", "N2", "second as written", "Robert", true, true, QDateTime()};
    // N1 is absent from the author's table but present in the shipped one as "Only", so a fallback
    // to the shipped table would be noticed.
    Message other{"N1", "N1", "words of the node", "Robert", true, true, QDateTime()};
    strings.setCurrent(Language::english);
    EXPECT_EQ(shownText(first, strings, texts.get()), "Own first");
    EXPECT_EQ(shownText(second, strings, texts.get()), "Own second");
    EXPECT_EQ(shownText(other, strings, texts.get()), "words of the node")
        << "not the shipped table's N1";
    // The shipped Russian table does have N2, "Первая", so this also shows that a missing author's
    // language does not fall back to it.
    strings.setCurrent(Language::russian);
    EXPECT_EQ(shownText(first, strings, texts.get()), "As written")
        << "no Russian table: the author's words";
}

} // namespace
