// The checks the crash test makes at every launch: reading the chat lines a launch printed,
// telling a launch that went on from one that dropped something, finding kept-aside files, and
// knowing the storage texts.

#include <Checks.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vesperholm::crashtest;

namespace {

// "R:a" is Robert's line a, "Y:b" the player's, "S:c" a system line, "A:d" an offered answer; an
// id after '#'.
std::vector<Entry> stored(std::initializer_list<const char*> lines) {
    std::vector<Entry> list;
    for (std::string line : lines) {
        // With no '#' the id is the text itself, so "R:a" gets the id "a". "R:a#a1" gets the id
        // "a1" and is cut back to "R:a"; the cut has to come before the text is taken below, or
        // the id would end up in the text as well.
        std::string id = line.substr(2);
        if (auto hash = line.find('#'); hash != std::string::npos) {
            id = line.substr(hash + 1);
            line.resize(hash);
        }
        // An offered answer gets a speaker of its own, so "A:yes" and "Y:yes" make different
        // entries although their text is the same. Any other first letter counts as a system line.
        const std::string who = line[0] == 'R'   ? "Robert"
                                : line[0] == 'Y' ? "You"
                                : line[0] == 'A' ? "answer"
                                                 : "system";
        const std::string text = line.substr(2);
        // The speaker and text are joined by a control character that the test lines don't
        // contain. The third value carries the id, which is how a case can expect "Robert: a
        // [a2]"; the last has the same form as the lines printed() makes, so the two can be
        // compared.
        list.push_back(
            {who + '\x1f' + text, id, who + ": " + text + " [" + id + "]", who + ": " + text});
    }
    return list;
}

// Takes the same shorthand as stored(), but knows neither 'A' nor '#': an answer would come out as
// a system line, and an id would stay in the text.
std::vector<std::string> printed(std::initializer_list<const char*> lines) {
    std::vector<std::string> list;
    for (std::string line : lines) {
        const std::string who = line[0] == 'R' ? "Robert" : line[0] == 'Y' ? "You" : "system";
        list.push_back(who + ": " + line.substr(2));
    }
    return list;
}

TEST(PrintedLinesTest, ReadsEachKindOfChatLineAndLinesOfSeveral) {
    // One reader takes the whole output in order, because the meaning of an indented line depends
    // on what came before it.
    PrintedLines lines;
    const char* output[] = {
        "— a new story begins —",
        "      Robert is typing…",
        "      · Robert is online ·",
        "Robert: the radio is crackling",
        "        I can barely hear myself",
        "        ", // a blank line inside the message: its indent alone
        "        over the storm",
        "   [1] Upstairs",
        "  > 1",
        "   You: Upstairs   [r1]",
        "      Robert is offline. He will be back at 11:36; you can quit and come back then.",
        "        not a continuation: the status above is no chat line",
        "   [e1] How do I change the past?",
    };
    for (const char* line : output)
        lines.take(QString::fromUtf8(line));
    // Each continuation becomes a line of its own under Robert's name, and the blank one adds
    // nothing yet does not end the message. The dots around the system line and the "[r1]" after
    // the player's are dropped. Typing, offers, the "> 1" echo, the offline status and the
    // indented line after it leave no trace.
    EXPECT_EQ(lines.lines(), (std::vector<std::string>{"system: Robert is online",
                                                       "Robert: the radio is crackling",
                                                       "Robert: I can barely hear myself",
                                                       "Robert: over the storm", "You: Upstairs"}));
}

TEST(ContinuityTest, TellsALaunchThatWentOnFromOneThatDroppedSomething) {
    struct Case {
        const char* what;
        // Filled in the order: entries stored before the launch, lines it printed, entries stored
        // after it, and, where given, whether it began a new story.
        Launch launch;
        const char* problem; // a part of the problem's text, or nothing
    };
    const Case cases[] = {
        {"went on",
         {stored({"R:a", "R:b"}), printed({"R:a", "R:b", "R:c"}), stored({"R:a", "R:b", "R:c"})},
         nullptr},
        {"stored a line before it showed it",
         {stored({"R:a"}), printed({"R:a"}), stored({"R:a", "R:b"})},
         nullptr},
        {"killed before it showed its history",
         {stored({"R:a", "R:b"}), printed({}), stored({"R:a", "R:b"})},
         nullptr},
        {"the player's line shown last, not yet stored",
         {stored({"R:a"}), printed({"R:a", "Y:yes"}), stored({"R:a"})},
         nullptr},
        {"the first launch",
         {{}, printed({"S:on", "R:a"}), stored({"S:on", "R:a"}), true},
         nullptr},
        {"an offered answer taken",
         {stored({"R:a", "A:yes", "A:no"}), printed({"R:a", "Y:yes", "R:b"}),
          stored({"R:a", "Y:yes", "R:b"})},
         nullptr},
        {"a line repeated in the story",
         {stored({"R:a"}), printed({"R:a", "R:a"}), stored({"R:a", "R:a#a~2"})},
         nullptr},
        {"a stored line gone",
         {stored({"R:a", "R:b"}), printed({"R:a"}), stored({"R:a"})},
         "line 2 stored before the launch is gone"},
        {"a stored line replaced",
         {stored({"R:a", "R:b"}), printed({"R:a", "R:x"}), stored({"R:a", "R:x"})},
         "is now Robert: x"},
        {"the same text under a new record",
         {stored({"R:a#a1"}), printed({"R:a"}), stored({"R:a#a2"})},
         "is now Robert: a [a2]"},
        {"showed a line it never stored",
         {stored({"R:a"}), printed({"R:a", "R:b", "R:c"}), stored({"R:a", "R:c"})},
         "showed \"Robert: b\""},
        {"the player's line lost under later lines",
         {stored({"R:a"}), printed({"R:a", "Y:yes", "R:b"}), stored({"R:a", "R:b"})},
         "showed \"You: yes\""},
        {"showed a line twice, stored once",
         {stored({}), printed({"R:a", "R:a"}), stored({"R:a"})},
         "its chat line 2"},
        {"a new story over stored lines",
         {stored({"R:a"}), printed({"R:a"}), stored({"R:a"}), true},
         "began a new story over 1 stored lines"},
        {"everything gone",
         {stored({"R:a", "R:b"}), printed({}), {}},
         "line 1 stored before the launch is gone"},
    };
    for (const auto& c : cases) {
        const auto problem = continuityProblem(c.launch);
        if (!c.problem) {
            EXPECT_FALSE(problem) << c.what << ": " << problem.value_or("");
        } else {
            // An assertion that ends the test, since the next line reads the problem's text; the
            // cases after it are then not run.
            ASSERT_TRUE(problem) << c.what;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << c.what << ": " << *problem;
        }
    }
}

TEST(DivergenceTest, TellsALaunchThatWentAnotherWayThanTheUninterruptedRun) {
    // Five lines, the number the "past the 5" case expects to find in the message.
    const auto story = printed({"S:on", "R:a", "R:b", "Y:yes", "R:c"});
    struct Case {
        const char* what;
        std::vector<std::string> launch;
        const char* problem;
    };
    // A launch may stop at any point of the story, but must match it line by line until then. In
    // "moved on past a line" the third line is "You: yes" where the story has "Robert: b", so it
    // is reported at 3 even though the story shows that same line fourth.
    const Case cases[] = {
        {"all of it", story, nullptr},
        {"stopped early", printed({"S:on", "R:a"}), nullptr},
        {"nothing yet", {}, nullptr},
        {"moved on past a line", printed({"S:on", "R:a", "Y:yes"}),
         "showed \"You: yes\" as its chat line 3, where the uninterrupted run first showed "
         "\"Robert: b\""},
        {"a line of another story", printed({"S:on", "R:x"}),
         "where the uninterrupted run showed \"Robert: a\""},
        {"a line shown twice", printed({"S:on", "R:a", "R:a"}), "as its chat line 3"},
        {"past the end", printed({"S:on", "R:a", "R:b", "Y:yes", "R:c", "R:d"}), "past the 5"},
    };
    for (const auto& c : cases) {
        const auto found = divergence(story, c.launch);
        if (!c.problem) {
            EXPECT_FALSE(found) << c.what << ": " << (found ? found->what : "");
        } else {
            ASSERT_TRUE(found) << c.what;
            EXPECT_NE(found->what.find(c.problem), std::string::npos)
                << c.what << ": " << found->what;
        }
    }
}

TEST(KeptAsideTest, FindsFilesSetAsideUnderEveryRootAndNothingElse) {
    QTemporaryDir work;
    const QString home = work.filePath("home"), keychain = work.filePath("keychain");
    // Opening a file for writing does not create its folder, so both roots must exist before the
    // loop below.
    QDir().mkpath(home + "/logs");
    QDir().mkpath(keychain);
    // The live database, its log, the settings and the key item must not be reported. The
    // set-aside names vary in what follows the time stamp: nothing, "-wal" or "-2".
    for (const QString& name :
         {home + "/records.sqlite", home + "/records.sqlite-wal", home + "/Defaults.json",
          home + "/records.sqlite.damaged-20260301-120000",
          home + "/records.sqlite.damaged-20260301-120000-wal", keychain + "/endingsKey.item",
          keychain + "/endingsKey.item.damaged-20260301-120001-2"}) {
        // Opening is enough to create the file, which stays empty: these files differ only in
        // name.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Each result starts with the name of its root folder, not the full path, and the lists are
    // compared in order.
    EXPECT_EQ(keptAsideFiles({home, keychain}),
              (QStringList{"home/records.sqlite.damaged-20260301-120000",
                           "home/records.sqlite.damaged-20260301-120000-wal",
                           "keychain/endingsKey.item.damaged-20260301-120001-2"}));
}

TEST(StorageTextsTest, KnowsTheGamesStorageAlertsAndRefusals) {
    QString error;
    // The texts come from the game's own English strings, so rewording them there can fail this
    // test.
    auto texts = StorageTexts::read(
        QStringLiteral(VESPERHOLM_RESOURCES "/strings/en/Localizable.ts"), error);
    ASSERT_TRUE(texts) << error.toStdString();
    EXPECT_EQ(texts->newStory, QString::fromUtf8("— a new story begins —"));
    struct Case {
        const char* line;
        bool alert;
    };
    // Neither half of an alert is enough alone: the notification line has the "[!]" mark with
    // another text, and Robert's line has an alert's words without the mark.
    const Case lines[] = {
        {"  [!] Your progress cannot be saved right now: the game cannot write to its storage",
         true},
        {"  [!] Your saved story could not be read: its file is damaged.", true},
        {"  [!] This ending could not be added to your collection", true},
        {"  [!] Robert would like to send you notifications", false},
        {"Robert: Your progress cannot be saved right now", false},
    };
    for (const auto& c : lines)
        EXPECT_EQ(bool(texts->alertIn(QString::fromUtf8(c.line))), c.alert) << c.line;
    // Both refusals have a path in the middle of the sentence, and the second also a database
    // error, so they can only be known by the fixed words around those parts.
    EXPECT_TRUE(texts->refusalIn(
        "vesperholm-terminal: Your saved story (/x/records.sqlite) is in use by another program, "
        "so the game cannot open it."));
    EXPECT_TRUE(texts->refusalIn(
        "vesperholm-terminal: The game cannot open your saved story (/x/records.sqlite): disk I/O "
        "error. Nothing was changed or deleted."));
    // The program's name in front does not make a line a refusal: a complaint about an option
    // starts the same way.
    EXPECT_FALSE(texts->refusalIn("vesperholm-terminal: --seed takes a whole number"));
}

} // namespace
