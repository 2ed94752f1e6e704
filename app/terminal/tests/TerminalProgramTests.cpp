// The terminal client as a separate process: what only the program shows, its options and a whole
// scripted run on a data root of its own.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Both paths are compiled in through macros, which have to expand to string literals because
// QStringLiteral accepts nothing else. The tests start the built program at the first path and
// pass the second as its resources folder.
const QString client = QStringLiteral(VESPERHOLM_TERMINAL_CLIENT);
const QString fixture = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE);

// GoogleTest builds a new fixture object for each test, so each test starts with its own empty
// temporary folder and no stored game from another test. Several runs inside one test do share
// that folder.
class TerminalProgramTest : public ::testing::Test {
protected:
    // What one finished process leaves behind. Output and error text are kept apart because the
    // tests check which of the two a message went to.
    struct Run {
        int exitCode = -1;
        QString out, err;
    };
    // With a data root and a keychain of the test's own, unless the arguments are the whole
    // command line.
    Run play(const QStringList& more, bool ownRoots = true) const {
        QProcess process;
        // The child inherits the whole environment, so whatever it needs to start stays in place,
        // and only two variables are overridden. LANG is fixed because the tests compare English
        // lines, and a new data root holds no stored language choice.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VESPERHOLM_AUDIO", "silent");
        environment.insert("LANG", "en_US.UTF-8");
        process.setProcessEnvironment(environment);
        const QStringList roots{"--data-root", home(), "--keychain", root.path() + "/keychain"};
        // The caller's arguments come last, after the fixture's --resources. The row below that
        // passes "/nowhere" relies on this: the option is then given twice, and the expected
        // message names the later value.
        process.start(client, (ownRoots ? roots : QStringList()) +
                                  QStringList{"--resources", fixture} + more);
        // EXPECT rather than ASSERT, since ASSERT can't return from a function that has a result.
        // After a minute without an exit the failure is recorded and the run is still returned
        // with the output so far; QProcess kills the child when it is destroyed.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // Only a path: the fixture never creates this folder. That is what lets a test take its
    // existence as proof that the program wrote something.
    QString home() const { return root.path() + "/home"; }

    QTemporaryDir root;
};

// All rows share one temporary folder, so a row that did create the data root would make the rows
// after it fail as well. When several fail, look at the first.
TEST_F(TerminalProgramTest, WrongOptionsStopBeforeAnythingIsWritten) {
    const QString story = fixture + "/Vesperholm.xml";
    const QString broken = root.path() + "/broken.xml";
    {
        // The inner block closes and flushes the file before any child reads it. The text leaves
        // both elements open, which makes it a readable file but not well-formed XML.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<map version=\"1.0.1\"><node ID=\"central\">");
    }
    // A named pipe would keep the story's read waiting for a writer for ever.
    const QString pipe = root.path() + "/pipe.xml";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Each row pairs a command line with the beginning of the message it must give. The order of
    // the program's checks shows here too: "--seed abc" without --autopilot must complain about
    // the number, while "--seed 3" without it must complain about the missing --autopilot. The
    // seed 4294967296 is 2^32, one more than an unsigned 32-bit number can hold.
    const struct {
        QStringList arguments;
        QString says;
    } cases[] = {
        {{"--story", story, "--autopilot", "sideways"}, "--autopilot takes first or random"},
        {{"--story", story, "--time-scale", "0"}, "--time-scale takes a number from 0.01 to 10000"},
        {{"--story", story, "--time-scale", "fast"},
         "--time-scale takes a number from 0.01 to 10000"},
        {{"--story", story, "--time-scale", "inf"},
         "--time-scale takes a number from 0.01 to 10000"},
        {{"--story", story, "--time-scale", "nan"},
         "--time-scale takes a number from 0.01 to 10000"},
        {{"--story", story, "--time-scale", "1e308"},
         "--time-scale takes a number from 0.01 to 10000"},
        {{"--story", story, "--time-scale", "1e-300"},
         "--time-scale takes a number from 0.01 to 10000"},
        {{"--story", story, "--autopilot", "random", "--seed", "abc"},
         "--seed takes a whole number"},
        {{"--story", story, "--autopilot", "random", "--seed", "-1"},
         "--seed takes a whole number"},
        {{"--story", story, "--autopilot", "random", "--seed", "4294967296"},
         "--seed takes a whole number"},
        {{"--story", story, "--autopilot", "first", "--virtual-time", "--max-hours", "lots"},
         "--max-hours takes a number of hours"},
        {{"--story", story, "--autopilot", "first", "--virtual-time", "--max-hours", "-5"},
         "--max-hours takes a number of hours"},
        {{"--story", story, "--autopilot", "first", "--virtual-time", "--max-hours", "1e300"},
         "--max-hours takes a number of hours"},
        {{"--story", "/dev/zero", "--autopilot", "first"}, "/dev/zero is not a regular file"},
        {{"--story", pipe, "--autopilot", "first"},
         pipe + " is not a regular file (a pipe, a device or a folder)"},
        {{"--story", root.path(), "--autopilot", "first"}, root.path() + " is not a regular file"},
        // Each option only where it means something; one message, never a quiet default.
        {{"--story", story, "--skip-offline"}, "--skip-offline needs --autopilot"},
        {{"--story", story, "--let-time-run-out"}, "--let-time-run-out needs --autopilot"},
        {{"--story", story, "--seed", "3"}, "--seed needs --autopilot"},
        {{"--story", story, "--seed", "abc"}, "--seed takes a whole number"},
        {{"--story", story, "--autopilot", "first", "--max-hours", "2"},
         "--max-hours needs --virtual-time"},
        {{"--story", story, "--max-hours", "2"}, "--max-hours needs --virtual-time"},
        {{"--story", story, "stray"}, "unexpected word 'stray'; every option begins with --"},
        {{"--story", story, "--autopilot", "first", "--virtual-time", "72"},
         "unexpected word '72'"},
        {{"--story", story, "--autoplay", "first"}, "Unknown option 'autoplay'."},
        {{"--story"}, "Missing value after '--story'."},
        {{"--story", story, "--verbose=1"}, "Unexpected value after '--verbose'."},
        {{"--story", story, "--resources", root.path() + "/nowhere"},
         "--resources: no folder " + root.path() + "/nowhere"},
        {{"--story", story, "--root", root.path() + "/all"},
         "--root already sets the data root and the keychain"},
        {{"--story", story, "--data-root", ""}, "--data-root needs a folder"},
        {{"--story", story, "--keychain", " "}, "--keychain needs a folder"},
        {{"--story", story, "--virtual-time"}, "--virtual-time needs --autopilot"},
        {{"--story", root.path() + "/missing.xml", "--autopilot", "first"},
         "cannot read " + root.path() + "/missing.xml"},
        {{"--story", broken, "--autopilot", "first"}, broken + ": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        auto run = play(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // Only the beginning is compared, so a message may go on after the text in the row. For
        // the broken story the row ends at the path and a colon, which leaves the wording of the
        // parse error open.
        EXPECT_TRUE(run.err.startsWith("vesperholm-terminal: " + c.says)) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(QDir(home()).exists()) << "nothing written";
    }
}

TEST_F(TerminalProgramTest, ScriptedPlayReachesAnEndingInVirtualTime) {
    auto run =
        play({"--story", fixture + "/Vesperholm.xml", "--autopilot", "first", "--virtual-time"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    QStringList lines;
    // Keeps the spoken lines and drops the rest of the screen. Lines of "You: " may be indented,
    // hence the trimming before the test. The section call cuts from the first "   [" on and
    // returns the whole line when there is none, so "Robert: Hello?   [x" becomes "Robert:
    // Hello?".
    for (const QString& line : run.out.split('\n'))
        if (line.startsWith("Robert: ") || line.trimmed().startsWith("You: "))
            lines << line.trimmed().section("   [", 0, 0);
    // The whole list is compared, so a missing, repeated or reordered line fails.
    EXPECT_EQ(lines, (QStringList{"Robert: Hello?", "Robert: I can hear something.",
                                  "Robert: It sounds like a generator.", "Robert: I found a lamp.",
                                  "You: Light it", "Robert: It burns."}));
    EXPECT_TRUE(run.out.endsWith("— the end (1) —\n")) << run.out.toStdString();
    EXPECT_TRUE(QFile::exists(home() + "/records.sqlite"));

    // The engine's and the chat's diagnostics give the story's hidden flags away and come in
    // floods: never in the chat, and in the log only when asked for.
    QFile log(home() + "/logs/vesperholm-terminal.log");
    // The log file has to exist even without --verbose. Stopping here matters: an unopened file
    // would read as empty, and the checks below that something is absent would pass without having
    // looked at anything.
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    for (const char* diagnostic : {"isCorrectAnswer", "conditions TRUE", "nextAfterCondition"}) {
        EXPECT_FALSE(run.out.contains(diagnostic)) << diagnostic;
        EXPECT_FALSE(run.err.contains(diagnostic)) << diagnostic;
        EXPECT_FALSE(logged.contains(diagnostic)) << diagnostic;
    }
}

// The counterpart of the checks at the end of the previous test: with --verbose the same three
// texts must appear in the log and on standard error, and still not in the chat on standard
// output.
TEST_F(TerminalProgramTest, VerbosePlayWritesDiagnosticsToTheLogAndStandardError) {
    auto run = play({"--story", fixture + "/Vesperholm.xml", "--autopilot", "first",
                     "--virtual-time", "--verbose"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile log(home() + "/logs/vesperholm-terminal.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // Keep this list equal to the one in the previous test. If the program's wording changes, this
    // test fails, whereas the other would go on passing because it only checks that the texts are
    // absent.
    for (const char* diagnostic : {"isCorrectAnswer", "conditions TRUE", "nextAfterCondition"}) {
        EXPECT_FALSE(run.out.contains(diagnostic)) << diagnostic;
        EXPECT_TRUE(run.err.contains(diagnostic)) << diagnostic;
        EXPECT_TRUE(logged.contains(diagnostic)) << diagnostic;
    }
}

TEST_F(TerminalProgramTest, OneRootHoldsTheRecordsAndTheKeychain) {
    const QString all = root.path() + "/all";
    // The false passed below leaves out the separate data root and keychain options, which the
    // program refuses to combine with --root.
    auto run = play({"--root", all, "--story", fixture + "/Vesperholm.xml", "--autopilot", "first",
                     "--virtual-time"},
                    false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("— the end (1) —\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("— a new story begins —"));
    EXPECT_TRUE(QFile::exists(all + "/records.sqlite"));
    // The ending found is kept in the keychain under the same root.
    EXPECT_FALSE(QDir(all + "/keychain").isEmpty());
    // The same root again is the same game: the story is under way and goes straight on.
    auto again = play({"--root", all, "--story", fixture + "/Vesperholm.xml", "--autopilot",
                       "first", "--virtual-time", "--max-hours", "0.01"},
                      false);
    // The limit of 0.01 hours is 36 seconds, so the second run need not reach an ending, and only
    // the absence of the opening line is checked.
    EXPECT_FALSE(again.out.contains("— a new story begins —")) << again.out.toStdString();
}

// A story whose ending comes after a long speech of Robert's: the ending's record is stored while
// his last lines still wait their turn in the chat. Scripted play ends only after the last of them.
TEST_F(TerminalProgramTest, ScriptedPlayEndsAfterTheEndingsLastLine) {
    // This folder replaces the fixture as the program's resources, so it needs the interface texts
    // as well as the story. The folders are made first because QFile::copy does not create them.
    const QString resources = root.path() + "/resources";
    QDir().mkpath(resources + "/strings/en");
    ASSERT_TRUE(QFile::copy(fixture + "/strings/en/Localizable.ts",
                            resources + "/strings/en/Localizable.ts"));
    // Five elements are left open here: map, central, start, T00 and T01. Each later line nests
    // inside the one before it, and the closing tags are added after the loop.
    QString story =
        "<map version=\"1.0.1\"><node ID=\"central\" TEXT=\"Tail\"><node ID=\"start\" "
        "TEXT=\"Start\">"
        "<node ID=\"T00\" TEXT=\"Are you there?\"><node ID=\"T01\" TEXT=\"Yes\" COLOR=\"#FF0303\">";
    QString table =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
        "language=\"en\">"
        "<context><name>LocalizableStory</name>"
        "<message id=\"T00\"><source>Are you there?</source><translation>Are you "
        "there?</translation></message>"
        "<message id=\"T01\"><source>Yes</source><translation>Yes</translation></message>";
    QStringList said;
    // Ids run one ahead of the counter because T01 is the answer: i = 1 gives T02 with "Ok 1.",
    // and i = 8 gives T09 with "Ok 8.". Story, table and expected lines are built from the same id
    // and text, so they can't drift apart.
    for (int i = 1; i <= 8; ++i) {
        const QString id = QStringLiteral("T%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const QString text = QStringLiteral("Ok %1.").arg(i);
        story += QStringLiteral("<node ID=\"%1\" TEXT=\"%2\">").arg(id, text);
        table +=
            QStringLiteral(
                "<message id=\"%1\"><source>%2</source><translation>%2</translation></message>")
                .arg(id, text);
        said << "Robert: " + text;
    }
    // The ending sits inside T09, directly after the last spoken line. The escaped brackets make
    // the node's text "<theend.1>" once the XML is read.
    story += "<node ID=\"T99\" TEXT=\"&lt;theend.1&gt;\" COLOR=\"#0000FF\"/>";
    // Ten closing tags: eight for the lines of the loop and two for T00 and T01. Changing the
    // number of lines means changing the 8 here too, or the XML is no longer well formed.
    for (int i = 0; i < 8 + 2; ++i)
        story += "</node>";
    story += "</node></node></map>";
    table += "</context></TS>\n";
    for (const auto& [name, text] :
         {std::pair{resources + "/Vesperholm.xml", story},
          std::pair{resources + "/strings/en/LocalizableStory.ts", table}}) {
        // Each file is closed at the end of its pass, so both are complete on disk before the
        // program starts.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // The same story runs once on virtual time and once on a clock sped up 200 times, since the
    // last lines must come before the end under either.
    for (const QStringList& clock :
         {QStringList{"--virtual-time"}, QStringList{"--time-scale", "200"}}) {
        SCOPED_TRACE(clock.join(' ').toStdString());
        // A new root for each clock; with a shared one the second run would find the first run's
        // game instead of starting its own.
        QTemporaryDir fresh;
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VESPERHOLM_AUDIO", "silent");
        environment.insert("LANG", "en_US.UTF-8");
        process.setProcessEnvironment(environment);
        // No --story is given, so the story has to be found as Vesperholm.xml in the resources
        // folder. This process is started directly because play() puts the fixture's resources on
        // the command line and waits 60 seconds, not 120.
        process.start(client, QStringList{"--root", fresh.path(), "--resources", resources,
                                          "--autopilot", "first"} +
                                  clock);
        ASSERT_TRUE(process.waitForFinished(120000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_EQ(process.exitCode(), 0) << out.toStdString();
        ASSERT_TRUE(out.endsWith("— the end (1) —\n")) << out.toStdString();
        QStringList robert;
        for (const QString& line : out.split('\n'))
            if (line.startsWith("Robert: ")) robert << line.section("   [", 0, 0).trimmed();
        // The opening question and then all eight lines, in order. Joining them into one text
        // makes a failure show the two conversations line by line.
        EXPECT_EQ(robert.join('\n').toStdString(),
                  ("Robert: Are you there?\n" + said.join('\n')).toStdString())
            << out.toStdString();
    }
}

// The same filter and the same cut at "   [" as in the scripted play test, but lines that begin
// with "· " are kept as well, so a notice of that kind among the spoken lines fails an exact
// comparison.
QStringList chatLines(const QString& out) {
    QStringList lines;
    for (const QString& line : out.split('\n'))
        if (line.startsWith("Robert: ") || line.trimmed().startsWith("You: ") ||
            line.trimmed().startsWith("· "))
            lines << line.trimmed().section("   [", 0, 0);
    return lines;
}

// Creates the parent folders first, so callers can name a path in a folder that does not exist
// yet. A failed ASSERT returns from this helper only: the failure is recorded, but the calling
// test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A story of an author's own, whose ids are the game's too: its own words, brackets removed, or
// those of the tables its author keeps beside it; never the game's lines under the same ids.
TEST_F(TerminalProgramTest, AnAuthorsStoryShowsItsOwnWords) {
    const QByteArray story =
        R"(<map version="1.0.1"><node ID="central" TEXT="Mine"><node ID="start" TEXT="Start">
  <node ID="FX01" TEXT="Good evening &lt;music.1&gt;">
    <node ID="FX07" TEXT="Evening." COLOR="#FF0303"><node ID="FX09" TEXT="Bye then."><node ID="FX11" TEXT="&lt;theend.1&gt;" COLOR="#0000FF"/></node></node>
  </node></node></node></map>)";
    // Only FX01 has an entry. The other lines must therefore fall back to the story's own text,
    // which is why the two cases below differ in their first line alone.
    const QByteArray table = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en"><context><name>LocalizableStory</name>
<message id="FX01"><source>Good evening &lt;music.1&gt;</source><translation>Good evening, whoever you are.</translation></message>
</context></TS>)";
    writeFile(root.path() + "/plain/Vesperholm.xml", story);
    writeFile(root.path() + "/tables/Vesperholm.xml", story);
    writeFile(root.path() + "/tables/strings/en/LocalizableStory.ts", table);
    const struct {
        const char* folder;
        QStringList lines;
    } cases[] = {
        {"plain", {"Robert: Good evening", "You: Evening.", "Robert: Bye then."}},
        {"tables",
         {"Robert: Good evening, whoever you are.", "You: Evening.", "Robert: Bye then."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Both cases use the same data root, and a root that holds a game continues it. Without
        // the removal the second case would not begin at the first line.
        QDir(home()).removeRecursively();
        // play() still passes the fixture as --resources, so the game's own tables are within the
        // program's reach while it shows the author's story.
        auto run = play({"--story", root.path() + "/" + c.folder + "/Vesperholm.xml", "--autopilot",
                         "first", "--virtual-time"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(chatLines(run.out), c.lines) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("Hello?")) << "the game's line under the same id";
    }
}

// What Freeplane saved is refused with the check's first findings and the fix; fixed, it plays.
TEST_F(TerminalProgramTest, AStorySavedByFreeplanePlaysOnceFixed) {
    const QString story = root.path() + "/mine/Vesperholm.xml";
    // The macro and the file name join into one literal at compile time. The bytes are copied into
    // the temporary folder because the fix below changes the story in place, and the fixture must
    // stay as it was saved.
    QFile saved(QStringLiteral(FREEPLANE_FIXTURE "/Vesperholm.xml"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    writeFile(story, bytes);
    auto refused = play({"--story", story, "--autopilot", "first", "--virtual-time"});
    EXPECT_EQ(refused.exitCode, 2);
    // The count of 8 and the leading LH02 follow from the contents of the saved fixture, so
    // editing that file means updating this text.
    EXPECT_TRUE(refused.err.startsWith("vesperholm-terminal: Cannot start: the story file " +
                                       story +
                                       " does not check: 8 errors, the first 5:\nerror   LH02"))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("vesperholm-story fix " + story)) << refused.err.toStdString();
    EXPECT_EQ(refused.out, "");
    EXPECT_FALSE(QDir(home()).exists()) << "nothing written";

    QProcess fix;
    // The tool works on the very path that was just refused and must finish before the story is
    // played again from it.
    fix.start(QStringLiteral(VESPERHOLM_STORY_TOOL), {"fix", story});
    ASSERT_TRUE(fix.waitForFinished(60000));
    EXPECT_EQ(fix.exitCode(), 0);
    auto run = play({"--story", story, "--autopilot", "first", "--virtual-time"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The refused run left no data root, so this one starts a new game and the list holds the
    // conversation from its first line.
    EXPECT_EQ(chatLines(run.out),
              (QStringList{"Robert: hello? is someone there?", "You: Yes, I'm here.",
                           "Robert: it's cold in here", "Robert: the key fits. I'm out"}))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith("— the end (1) —\n")) << run.out.toStdString();
}

} // namespace
