// What a typed line asks for, and which answer the autopilot takes.

#include <terminal/Autopilot.h>
#include <terminal/Command.h>
#include <terminal/Output.h>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace vesperholm::terminal;
using Kind = Command::Kind;

namespace {

struct Typed {
    const char* line;
    Kind kind;
    int number;
    QStringList arguments;
};

TEST(CommandTest, ATypedLineIsReadAsOneCommand) {
    const Typed cases[] = {
        {"", Kind::nothing, 0, {}},
        {"   ", Kind::nothing, 0, {}},
        {"2", Kind::answer, 2, {}},
        {" 12  ", Kind::answer, 12, {}},
        {"-1", Kind::answer, -1, {}},
        {"r3", Kind::rewind, 3, {}},
        {"R3", Kind::rewind, 3, {}},
        {"r 4", Kind::rewind, 4, {}},
        {"r x", Kind::rewind, 0, {}},
        {"r3 now", Kind::unknown, 0, {}}, // a rewind takes nothing after it
        {"r", Kind::unknown, 0, {}},
        {"e1", Kind::endEntry, 1, {}},
        {"e2 please", Kind::endEntry, 2, {}},
        {"e 3", Kind::endEntry, 3, {}},
        {"skip", Kind::skip, 0, {}},
        {"files", Kind::files, 0, {}},
        {"open 2", Kind::open, 0, {"2"}},
        {"open Notebook", Kind::open, 0, {"Notebook"}}, // a name keeps its case
        {"open", Kind::open, 0, {}},                    // which then explains itself
        {"endings", Kind::endings, 0, {}},              // not e<N>
        {"settings", Kind::settings, 0, {}},
        {"set Fast ON", Kind::set, 0, {"Fast", "ON"}},
        {"set", Kind::set, 0, {}},
        {"help", Kind::help, 0, {}},
        {"?", Kind::help, 0, {}},
        {"quit", Kind::quit, 0, {}},
        {"exit", Kind::quit, 0, {}}, // not e<N>
        {"hello", Kind::unknown, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto command = Command::parse(QString::fromUtf8(c.line));
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.number, c.number);
        EXPECT_EQ(command.arguments, c.arguments);
    }
}

TEST(AutopilotTest, FirstTakesTheFirstAnswer) {
    Autopilot pilot;
    EXPECT_EQ(pilot.pick({"A", "B", "C"}, 0), 1);
    EXPECT_EQ(pilot.pick({"A", "B", "C"}, 7), 1);
}

TEST(AutopilotTest, RandomDependsOnlyOnTheSeedAndTheProgress) {
    Autopilot pilot{Autopilot::Rule::random, 1, false};
    const std::vector<std::string> offered{"FX07", "FX08", "FX16"};
    std::set<int> picks;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        pilot.seed = seed;
        for (std::size_t said = 0; said < 3; ++said) {
            const int pick = pilot.pick(offered, said);
            ASSERT_GE(pick, 1);
            ASSERT_LE(pick, 3);
            // A relaunch at the same question picks the same.
            EXPECT_EQ(Autopilot(pilot).pick(offered, said), pick);
            picks.insert(pick);
        }
    }
    EXPECT_EQ(picks.size(), 3u) << "every answer is taken by some seed";
    EXPECT_EQ(pilot.pick({"only"}, 5), 1);
}

} // namespace

namespace {

using vesperholm::terminal::Output;

// Lines wrap between words, never inside one, and a continuation starts under the text it
// continues.
TEST(OutputWrapping, KeepsEveryWordWholeAndIndentsContinuations) {
    const QString robert =
        "Robert: i counted the steps again, thirty-one of them, and the thirty-second is missing, "
        "which is not a thing a staircase is allowed to do";
    const QString russian = "Robert: я пересчитал ступеньки ещё раз, их тридцать одна, а тридцать "
                            "второй нет, чего лестнице делать не положено";
    const QString own = "   You: keep counting, and tell me what is at the top of the tower   [r3]";
    const QString choice =
        "   [2] Go back down and look for the porter's lodge before it gets dark";
    for (int width : {40, 100}) {
        for (const QString& line : {robert, russian, own, choice}) {
            SCOPED_TRACE(QString("%1 at %2").arg(line.left(12)).arg(width).toStdString());
            const QStringList wrapped = Output::wrapped(line, width);
            const int indent = int(line.indexOf(QRegularExpression(R"((?<=: |\] )\S)")));
            QStringList words;
            for (int i = 0; i < wrapped.size(); ++i) {
                EXPECT_LE(wrapped[i].size(), width) << wrapped[i].toStdString();
                if (i > 0) {
                    EXPECT_EQ(wrapped[i].indexOf(QRegularExpression("\\S")), indent);
                }
                words += wrapped[i].split(' ', Qt::SkipEmptyParts);
            }
            EXPECT_EQ(words, line.split(' ', Qt::SkipEmptyParts)) << "a word was broken";
            if (line.size() <= width) {
                EXPECT_EQ(wrapped, QStringList{line});
            }
        }
    }
    // Only a word longer than a whole line is broken, at the line's end.
    const auto broken = Output::wrapped("Robert: " + QString(50, 'a'), 40);
    ASSERT_EQ(broken.size(), 2);
    EXPECT_EQ(broken[0], "Robert: " + QString(32, 'a'));
    EXPECT_EQ(broken[1], QString(8, ' ') + QString(18, 'a'));
}

} // namespace

namespace {

// On a terminal the typing state stays as the last line while it holds: lines said meanwhile go
// above it, and it goes when it ends. Elsewhere each change is one line.
TEST(OutputStatus, HoldsInPlaceOnATerminalAndIsOneLinePerChangeElsewhere) {
    const QString erase = "\r\x1b[K";
    QString terminal, pipe;
    QTextStream toTerminal(&terminal), toPipe(&pipe);
    for (auto [stream, width] : {std::pair{&toTerminal, 60}, std::pair{&toPipe, 0}}) {
        Output out(*stream, width);
        out.setStatus("Robert is typing…");
        out.say("Robert: hello?");
        out.setStatus("Robert is typing…"); // unchanged: nothing
        out.say("Robert: anyone?");
        out.typed("files"); // echoed by the terminal after the state
        out.setStatus({});
        out.say("   [1] Yes");
    }
    EXPECT_EQ(terminal, "Robert is typing…" + erase + "Robert: hello?\nRobert is typing…" + erase +
                            "Robert: anyone?\nRobert is typing…" + "\x1b[1A" + erase +
                            "files\nRobert is typing…" + erase + "   [1] Yes\n");
    EXPECT_EQ(pipe, "Robert is typing…\nRobert: hello?\nRobert: anyone?\n   [1] Yes\n");
}

// Leaving while the state is on the last line takes it away, so the shell's prompt that follows
// begins a line of its own; with nothing on the last line, or on a pipe, leaving writes nothing.
TEST(OutputStatus, LeavesTheLastLineEmptyForTheShell) {
    const QString erase = "\r\x1b[K";
    const struct {
        int width;
        bool typing;
        QString expected;
    } cases[] = {
        {60, true, "Robert: hello?\nRobert is typing…" + erase},
        {60, false, "Robert: hello?\n"},
        {0, true, "Robert: hello?\nRobert is typing…\n"},
    };
    for (const auto& c : cases) {
        QString printed;
        QTextStream stream(&printed);
        Output out(stream, c.width);
        out.say("Robert: hello?");
        if (c.typing) out.setStatus("Robert is typing…");
        out.leave();
        out.say({}); // anything after the leave would find no state to bring back
        EXPECT_EQ(printed, c.expected + "\n");
    }
}

} // namespace
