// The terminal client in-process, over the fixture story and fresh records, in virtual time: what
// the player reads, line by line, and what their typed lines do.

#include <terminal/TerminalClient.h>

#include <StoreTesting.h>
#include <TemporaryRoots.h>

#include <alerts/AlertPresenter.h>
#include <async/Scheduler.h>
#include <chat/ChatPresenter.h>
#include <gameplay/NotificationService.h>
#include <locator/Launch.h>
#include <locator/ServiceLocator.h>
#include <mapvault/Mapvault.h>
#include <notifications/NotificationCenter.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <settings/DefaultsStore.h>
#include <utilities/StringTables.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// Failures show text, not UTF-16 code units.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace vesperholm;
using namespace std::chrono_literals;

namespace {

const QString fixture = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE);

const QStringList wholeStory = {"Robert: Hello?",
                                "Robert: I can hear something.",
                                "Robert: It sounds like a generator.",
                                "Robert: I found a lamp.",
                                "You: Light it",
                                "Robert: It burns."};

class NoNotifications final : public notifications::Presenter {
public:
    void show(const notifications::DeliveredNotification&) override {}
};

class TerminalClientTest : public ::testing::Test {
protected:
    TerminalClientTest() {
        async::Scheduler::setShared(clock);
        // The permission question comes from the fourth answer of a run; each test is a run.
        NotificationTrigger::shared().alreadyAsked = false;
        NotificationTrigger::shared().currentCounts->setValue(0);
    }
    ~TerminalClientTest() override {
        stop();
        async::Scheduler::setShared(nullptr);
    }
    // A program's tables over the test's data root, as its main builds them, for a player who
    // prefers english.
    std::shared_ptr<StringTables> programStrings() const {
        return std::make_shared<StringTables>(QDir(fixture).filePath("strings"),
                                              settings::DefaultsStore::standard(roots.dataFolder()),
                                              [] { return QStringList{"en"}; });
    }
    QString localized(const QString& key) const { return strings->localized(key); }

    // A launch of the client on the test's records, writing into `printed`: the program's
    // services as its main builds them, over the fixture story, with no sound and no desktop
    // notifications.
    void launch(terminal::ClientOptions options = {},
                const QString& storyFile = fixture + "/Vesperholm.xml") {
        ServiceLocator::Options services;
        services.roots = roots.roots();
        services.roots.resources = fixture;
        QFile story(storyFile);
        EXPECT_TRUE(story.open(QIODevice::ReadOnly));
        services.story = std::make_shared<mapvault::Mapvault>(story.readAll().toStdString());
        services.silentAudio = true;
        services.notificationCenter = std::make_shared<notifications::NotificationCenter>(
            roots.dataFolder(), std::make_shared<NoNotifications>(),
            notifications::fixedAnswer(false));
        strings = programStrings();
        services.strings = strings;
        const auto records = openRecordsAtLaunch(roots.dataFolder(), *strings);
        ASSERT_FALSE(records.failure);
        services.records = records.records;
        locator = ServiceLocator::make(services);
        client = terminal::TerminalClient::make(locator, options, out);
        client->onFinished([this](const std::string& endId) { finished = endId; });
        client->onQuit([this](int code) { quitWith = code; });
        client->start();
    }
    // The client and its services go, as at a quit; nothing of them runs afterwards.
    void stop() {
        client.reset();
        if (locator) locator->stopPipeline();
        locator.reset();
        clock->settle();
    }

    // Runs the story clock until `done`, or for at most `limit` of story time.
    bool runUntil(const std::function<bool()>& done, std::chrono::minutes limit = 60min) {
        const QDateTime giveUp = clock->now().addSecs(limit.count() * 60);
        while (!done() && clock->now() < giveUp && clock->runNext()) {
        }
        return done();
    }
    bool runUntilPrinted(const QString& text, std::chrono::minutes limit = 60min) {
        return runUntil([&] { return printed.contains(text); }, limit);
    }
    // What the next typed lines print.
    QString type(const QString& line) {
        const qsizetype before = printed.size();
        client->handleInput(line);
        return printed.mid(before);
    }

    // Robert's and the player's lines, in the order printed.
    static QStringList chatLines(const QString& output) {
        QStringList lines;
        for (const QString& line : output.split('\n'))
            if (line.startsWith("Robert: ") || line.trimmed().startsWith("You: "))
                lines << line.trimmed().section("   [", 0, 0);
        return lines;
    }
    // The printed lines from `first` on, each found after the one before.
    static void expectInOrder(const QString& output, const QStringList& lines) {
        qsizetype at = 0;
        for (const QString& line : lines) {
            const qsizetype found = output.indexOf(line, at);
            ASSERT_GE(found, 0) << "missing, or out of order: \"" << line.toStdString() << "\" in\n"
                                << output.toStdString();
            at = found + line.size();
        }
    }
    // The number the client shows before an entry under the ending.
    QString endEntry(const char* key) const {
        const QString text = localized(QString::fromLatin1(key));
        for (const QString& line : printed.split('\n'))
            if (line.startsWith("   [e") && line.endsWith("] " + text))
                return line.mid(4).section(']', 0, 0);
        return {};
    }
    std::optional<std::string> reachedEnd() const {
        return client->presenter()->reachedEnd->value();
    }
    // Read straight from the file the client wrote, as another program would.
    std::vector<std::string> storedIds() const {
        std::vector<std::string> ids;
        sqlite3* db = nullptr;
        QByteArray path = (roots.dataFolder() + "/records.sqlite").toUtf8();
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* rows = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT id FROM messages ORDER BY rowid", -1, &rows,
                                   nullptr) == SQLITE_OK)
                while (sqlite3_step(rows) == SQLITE_ROW)
                    ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
            sqlite3_finalize(rows);
        }
        sqlite3_close(db);
        return ids;
    }

    static terminal::ClientOptions autopilotFirst() {
        terminal::ClientOptions options;
        options.autopilot = terminal::Autopilot{};
        return options;
    }

    TemporaryRoots roots;
    std::shared_ptr<async::VirtualScheduler> clock = std::make_shared<async::VirtualScheduler>();
    QString printed;
    QTextStream out{&printed};
    std::shared_ptr<StringTables> strings = programStrings();
    std::shared_ptr<ServiceLocator> locator;
    std::shared_ptr<terminal::TerminalClient> client;
    std::optional<std::string> finished;
    std::optional<int> quitWith;
};

TEST_F(TerminalClientTest, TheAutopilotPlaysToAnEndingLineByLine) {
    launch(autopilotFirst());
    ASSERT_TRUE(runUntil([&] { return finished.has_value(); })) << printed.toStdString();

    EXPECT_EQ(*finished, "1");
    EXPECT_EQ(reachedEnd(), "1");
    EXPECT_EQ(chatLines(printed), wholeStory);
    expectInOrder(printed, {
                               "— a new story begins —",
                               "      Robert is typing…",
                               "Robert: Hello?",
                               "      · Robert is online ·",
                               "Robert: I can hear something.",
                               "Robert: It sounds like a generator.",
                               "Robert: I found a lamp.",
                               "   [1] Light it",
                               "   [2] Leave it",
                               "  > 1",
                               "   You: Light it   [r1]",
                               "Robert: It burns.",
                               "   [e1] " + localized("rewind.end.button"),
                               "  Endings found: ",
                           });
    EXPECT_FALSE(printed.contains("Type the number of an answer")) << "no help without a player";
    EXPECT_FALSE(printed.contains("(you said nothing")) << "the offered answers went as answered";
    EXPECT_FALSE(printed.contains("— back in time —"));
    EXPECT_EQ(printed.count("Robert: Hello?"), 1);
}

TEST_F(TerminalClientTest, TypedLinesAnswerByNumberOrSayWhyNot) {
    launch();
    EXPECT_TRUE(printed.startsWith("Type the number of an answer to reply."))
        << printed.toStdString();
    ASSERT_TRUE(runUntilPrinted("Robert: Hello?"));
    EXPECT_EQ(type("1"), "  (not now)\n") << "nothing offered yet";
    ASSERT_TRUE(runUntilPrinted("   [2] Leave it"));

    const struct {
        const char* line;
        const char* says;
    } refused[] = {
        {"3", "  (no such answer)\n"},
        {"0", "  (no such answer)\n"},
        {"r1", "  (no such line of yours)\n"},
        {"e1", "  (no such entry)\n"},
        {"skip", "  (nothing to skip)\n"},
        {"open", "  (open takes a file's number or title from the list: open 2)\n"},
        // One clear message each.
        {"set fast maybe", "  (on or off)\n"},
        {"set language xx", "  (en or ru)\n"},
        {"", ""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(type(QString::fromUtf8(r.line)), QString::fromUtf8(r.says));
    }
    const bool fast = locator->defaultsSettings->userFastMode();
    EXPECT_TRUE(type("settings")
                    .startsWith(fast ? "  language en · fast on · sounds "
                                     : "  language en · fast off · sounds "));
    EXPECT_TRUE(type("set FAST off").startsWith("  language en · fast off · sounds "));
    EXPECT_FALSE(locator->defaultsSettings->userFastMode());
    EXPECT_TRUE(type("set fast on").startsWith("  language en · fast on · sounds "));
    EXPECT_TRUE(locator->defaultsSettings->userFastMode());
    type(fast ? "set fast on" : "set fast off");

    EXPECT_EQ(type("2"), "");
    // Robert goes away for half an hour; there is no button to end it early.
    ASSERT_TRUE(runUntilPrinted("      Robert is offline. He will be back at "));
    EXPECT_EQ(type("skip"), "  (nothing to skip)\n");
    ASSERT_TRUE(runUntil([&] { return reachedEnd().has_value(); })) << printed.toStdString();

    EXPECT_EQ(reachedEnd(), "2");
    EXPECT_FALSE(finished) << "the end of a played story is the player's";
    EXPECT_EQ(chatLines(printed),
              (QStringList{"Robert: Hello?", "Robert: I can hear something.",
                           "Robert: It sounds like a generator.", "Robert: I found a lamp.",
                           "You: Leave it", "Robert: Sorry, I had to go."}));
    EXPECT_EQ(type("quit"), "");
    EXPECT_EQ(quitWith, 0);
}

// Two short lines, a condition and an ending: the ending's marker is stored while the second line
// still waits, and the entries under the ending come once, after it.
TEST_F(TerminalClientTest, TheEndEntriesComeOnceAfterTheLastLine) {
    launch(autopilotFirst(), QStringLiteral(VESPERHOLM_CHAT_FIXTURE) + "/LastLines.xml");
    ASSERT_TRUE(runUntil([&] { return finished.has_value(); })) << printed.toStdString();

    EXPECT_EQ(*finished, "4");
    EXPECT_EQ(chatLines(printed), (QStringList{"Robert: L1", "Robert: L2"}));
    expectInOrder(printed,
                  {"Robert: L1", "Robert: L2", "   [e1] " + localized("rewind.end.button")});
    EXPECT_EQ(printed.count(localized("rewind.end.button")), 1) << printed.toStdString();
}

// The player's line stays; what came after it goes and is played again, quickly.
TEST_F(TerminalClientTest, AnOwnLineTakesTheStoryBackToIt) {
    launch();
    ASSERT_TRUE(runUntilPrinted("   [2] Leave it"));
    type("1");
    ASSERT_TRUE(runUntil([&] { return reachedEnd().has_value(); }));
    std::vector<std::optional<std::string>> ends;
    client->presenter()->reachedEnd->bind([&ends](const auto& end) { ends.push_back(end); });

    const qsizetype before = printed.size();
    EXPECT_EQ(type("r2"), "  (no such line of yours)\n");
    type("r1");
    ASSERT_TRUE(runUntil([&] { return ends.size() >= 2; })) << printed.mid(before).toStdString();
    const QString after = printed.mid(before);
    expectInOrder(after, {"✶ ✶ ✶  a white flash  ✶ ✶ ✶", "— back in time —",
                          "      ⏩ going quickly over what you have seen", "Robert: It burns.",
                          "   [e1] "});
    EXPECT_EQ(after.count("Robert: It burns."), 1);
    EXPECT_FALSE(after.contains("You: ")) << "the line rewound to stays as it was shown";
    EXPECT_FALSE(after.contains("   [1] ")) << "nothing to answer again";
    EXPECT_EQ(ends, (std::vector<std::optional<std::string>>{std::nullopt, "1"}))
        << "the ending goes with the rewind and is reached again";
}

TEST_F(TerminalClientTest, TheEndEntriesRestartTheStoryAfterItsQuestion) {
    launch();
    ASSERT_TRUE(runUntilPrinted("   [2] Leave it"));
    type("1");
    ASSERT_TRUE(runUntil([&] { return reachedEnd().has_value(); }));
    const QString restart = endEntry("restartFromBegining");
    ASSERT_FALSE(restart.isEmpty()) << printed.toStdString();
    EXPECT_EQ(type("e9"), "  (no such entry)\n");

    const qsizetype before = printed.size();
    type(restart);
    clock->advance(10ms); // the question comes through the main queue
    ASSERT_TRUE(printed.mid(before).contains("  [!] ")) << printed.mid(before).toStdString();
    EXPECT_TRUE(printed.mid(before).contains("(ok: " + localized("alert.restartButton") +
                                             " / no: " + localized("alert.cancel") + ")"));
    EXPECT_TRUE(type("1").endsWith("  (answer the question first: ok or no)\n"));
    EXPECT_FALSE(locator->defaultsSettings->isRestartSpendExplainShown->value());
    type("ok");
    EXPECT_TRUE(locator->defaultsSettings->isRestartSpendExplainShown->value());

    ASSERT_TRUE(runUntil([&] { return printed.indexOf("   [2] Leave it", before) >= 0; }));
    expectInOrder(printed.mid(before), {"✶ ✶ ✶  a white flash  ✶ ✶ ✶", "— the story starts over —",
                                        "Robert: Hello?", "   [1] Light it"});
    EXPECT_FALSE(reachedEnd());
    EXPECT_FALSE(printed.mid(before).contains("You: "))
        << "a new story has no line of the player's";
}

// A player stays at the end: the hint shows its file, back to the last point plays on from the
// point, and the story can end again and start over. Only scripted play ends the program.
TEST_F(TerminalClientTest, APlayerStaysAtTheEndAndEveryEntryWorks) {
    launch({}, QStringLiteral(VESPERHOLM_CHAT_FIXTURE) + "/Moods.xml");
    auto toTheEnd = [&](qsizetype from) {
        // The first choice answers itself; the second is Left or Right.
        EXPECT_TRUE(runUntil([&] { return printed.indexOf("   [2] ", from) >= 0; }, 10min));
        type("1");
        EXPECT_TRUE(runUntil([&] { return reachedEnd().has_value(); }, 10min));
    };
    toTheEnd(0);
    ASSERT_EQ(reachedEnd(), "11");
    clock->advance(10min);
    EXPECT_EQ(reachedEnd(), "11") << "still at the end";
    EXPECT_FALSE(finished) << "no scripted play, no finish";
    EXPECT_FALSE(quitWith);

    const QString hint = type(endEntry("showHint"));
    EXPECT_TRUE(hint.contains(localized("hint.11"))) << hint.toStdString();

    qsizetype before = printed.size();
    type(endEntry("changeLastEvents"));
    clock->advance(10ms);
    type("ok"); // the explanation, the first time
    ASSERT_TRUE(runUntil([&] { return printed.indexOf("   [2] ", before) >= 0; }, 10min));
    EXPECT_FALSE(reachedEnd()) << "back before the end, at the point";
    EXPECT_TRUE(printed.mid(before).contains("— back in time —"))
        << printed.mid(before).toStdString();
    type("2");
    ASSERT_TRUE(runUntil([&] { return reachedEnd().has_value(); }, 10min));

    before = printed.size();
    type(endEntry("restartFromBegining"));
    ASSERT_TRUE(
        runUntil([&] { return printed.indexOf("— the story starts over —", before) >= 0; }));
    EXPECT_FALSE(reachedEnd());
}

// Files go by the titles the chat uses; a picture gives the path to open it; the answers that
// wait come again under the file.
TEST_F(TerminalClientTest, FilesShowTheirTitlesAndPathsAndTheAnswersComeBack) {
    launch();
    ASSERT_TRUE(runUntilPrinted("   [2] Leave it"));
    ASSERT_TRUE(locator->artifactsService
                    ->save({Artifact{"F1", "F1", "mapfirst", true, false, clock->now()}})
                    .result()
                    .ok());
    clock->advance(2s); // the chat takes the artefact
    QString files = type("files");
    clock->settle();
    files = printed.mid(printed.lastIndexOf("  1. "));
    EXPECT_TRUE(files.startsWith("  1. " + localized("file.title.mapfirst")))
        << files.toStdString();
    EXPECT_FALSE(files.contains("  1. mapfirst"));
    EXPECT_TRUE(files.contains("   [2] Leave it")) << "the waiting answers come again";

    const qsizetype before = printed.size();
    type("open 1");
    clock->settle();
    const QString opened = printed.mid(before);
    EXPECT_TRUE(opened.contains(localized("file.title.mapfirst")));
    EXPECT_TRUE(opened.contains(fixture + "/images/map1Floor.png")) << opened.toStdString();
    EXPECT_TRUE(opened.contains("   [2] Leave it"));
}

TEST_F(TerminalClientTest, AQuestionIsAnsweredWithOkOrNo) {
    launch();
    ASSERT_TRUE(runUntilPrinted("Robert: Hello?"));
    const struct {
        const char* typed;
        bool withCancel;
        const char* runs;
    } cases[] = {
        {"ok", true, "ok"},  {"Y", true, "ok"},   {"yes", true, "ok"},
        {"no", true, "no"},  {"N", true, "no"},   {"cancel", true, "no"},
        {"да", true, "ok"},  {"Нет", true, "no"}, // in the player's own words
        {"no", false, "ok"},                      // a question with one button has one answer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.withCancel ? " (ok/no)" : " (ok)"));
        QString ran;
        auto alert = std::make_shared<AlertViewModel>(
            "Do you want\nthis?", AlertButton("Fine", [&ran] { ran += "ok"; }),
            c.withCancel
                ? std::optional<AlertButton>(AlertButton("Not now", [&ran] { ran += "no"; }))
                : std::nullopt);
        const qsizetype before = printed.size();
        locator->alerts()->present(alert);
        EXPECT_EQ(printed.mid(before),
                  c.withCancel
                      ? "\n  [!] Do you want\n      this?\n      (ok: Fine / no: Not now)\n"
                      : "\n  [!] Do you want\n      this?\n      (ok: Fine)\n");
        // Anything but an explicit answer (an empty line too) puts the question up again.
        const QString question = printed.mid(before);
        for (const char* other : {"maybe", "", "1"})
            EXPECT_EQ(type(other), question + "  (answer the question first: ok or no)\n") << other;
        EXPECT_EQ(ran, "");
        EXPECT_EQ(type(QString::fromUtf8(c.typed)), "");
        EXPECT_EQ(ran, QString::fromUtf8(c.runs));
        EXPECT_EQ(type("ok"), "  (unknown command; type help)\n") << "answered once";
    }
}

// A choice that answers itself says so, with the real time left; however fast the story clock
// runs, the player keeps five real seconds.
TEST_F(TerminalClientTest, ATimedChoiceShowsItsTimeAndLeavesFiveRealSeconds) {
    const struct {
        double scale;
        int secondsShown;
    } cases[] = {{1.0, 5}, {20.0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        terminal::ClientOptions options;
        options.timeScale = c.scale;
        launch(options, QStringLiteral(VESPERHOLM_CHAT_FIXTURE) + "/Moods.xml");
        ASSERT_TRUE(runUntilPrinted("   [1] "));
        ASSERT_TRUE(runUntil([&] { return printed.contains("⏱"); }, 1min));
        const QString shown = printed.mid(printed.indexOf("⏱"));
        EXPECT_TRUE(
            shown.startsWith(QString("⏱ this choice does not wait: %1 s").arg(c.secondsShown)))
            << shown.left(80).toStdString();
        const QDateTime announced = clock->now();
        ASSERT_TRUE(runUntil([&] { return printed.contains("(you said nothing; Robert went on)"); },
                             10min));
        EXPECT_GE(announced.msecsTo(clock->now()), qint64(5000 * c.scale) - 1000)
            << "the story time of five real seconds at least";
        stop();
        printed.clear();
        roots.data.remove();
        ASSERT_TRUE(QDir().mkpath(roots.data.path()));
    }
}

// The notification question comes while Robert writes on; when his next choice arrives, the
// question is put under it again, next to the prompt, instead of 20 lines up.
TEST_F(TerminalClientTest, AWaitingQuestionComesBackUnderTheNextChoice) {
    launch();
    ASSERT_TRUE(runUntilPrinted("Robert: Hello?"));
    locator->alerts()->present(std::make_shared<AlertViewModel>(
        "Allow notifications?", AlertButton("Allow"), AlertButton("Not now")));
    ASSERT_TRUE(runUntilPrinted("   [2] Leave it"));
    const QString afterChoices = printed.mid(printed.indexOf("   [2] Leave it"));
    EXPECT_TRUE(afterChoices.contains("[!] Allow notifications?")) << afterChoices.toStdString();
    EXPECT_TRUE(type("").contains("[!] Allow notifications?")) << "an empty line answers nothing";
    EXPECT_EQ(type("no"), "");
}

TEST_F(TerminalClientTest, TheAutopilotAnswersAQuestionOk) {
    launch(autopilotFirst());
    ASSERT_TRUE(runUntilPrinted("Robert: Hello?"));
    QString ran;
    locator->alerts()->present(
        std::make_shared<AlertViewModel>("Sure?", AlertButton("Yes", [&ran] { ran += "ok"; }),
                                         AlertButton("No", [&ran] { ran += "no"; })));
    clock->advance(400ms);
    EXPECT_EQ(ran, "") << "a moment to read it";
    clock->advance(200ms);
    EXPECT_EQ(ran, "ok");
}

// A run stopped between the two lines of one message: the next launch on the same records shows
// the whole chat once, and the records hold each line once.
TEST_F(TerminalClientTest, AStoppedRunContinuesWithNoLineLostOrDoubled) {
    launch(autopilotFirst());
    ASSERT_TRUE(runUntilPrinted("I can hear something."));
    ASSERT_FALSE(printed.contains("It sounds like a generator."))
        << "stopped too late to show anything";
    stop();

    printed.clear();
    launch(autopilotFirst());
    ASSERT_TRUE(runUntil([&] { return finished.has_value(); })) << printed.toStdString();
    EXPECT_FALSE(printed.contains("— a new story begins —"));
    EXPECT_EQ(chatLines(printed), wholeStory) << "the second run shows the whole chat once";
    EXPECT_EQ(storedIds(),
              (std::vector<std::string>{"FX01", "FX02", "FX03", "FX03_2", "FX06", "FX07", "FX09"}));
}

// A relaunch on an ended story shows the end again, and scripted play finishes there.
TEST_F(TerminalClientTest, ARelaunchAfterTheEndingFinishesAtOnce) {
    launch(autopilotFirst());
    ASSERT_TRUE(runUntil([&] { return finished.has_value(); }));
    stop();

    printed.clear();
    finished.reset();
    launch(autopilotFirst());
    ASSERT_TRUE(runUntil([&] { return finished.has_value(); }, 1min)) << printed.toStdString();
    EXPECT_EQ(*finished, "1");
    EXPECT_EQ(chatLines(printed), wholeStory);
    EXPECT_TRUE(printed.contains("   [e1] "));
    EXPECT_FALSE(printed.contains("  > ")) << "nothing left to answer";
}

} // namespace
