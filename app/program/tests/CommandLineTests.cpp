// The options every program reads the same way: help and the version answered, a wrong command
// line refused with one line naming the program and status 2.

#include <program/CommandLine.h>
#include <vesperholm/Version.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using vesperholm::program::CommandLine;

// What a read wrote to standard output and standard error, and its verdict.
struct Read {
    std::optional<int> status;
    std::string out, err;
};

// Puts "prog" in front because the parser skips the first argument as the program's name. Both
// streams are captured around the read, so a test can also check that the other one stayed empty.
Read readWith(CommandLine& line, const QStringList& arguments) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Read read;
    read.status = line.read(QStringList{"prog"} + arguments);
    read.out = testing::internal::GetCapturedStdout();
    read.err = testing::internal::GetCapturedStderr();
    return read;
}

// Covers three kinds of option: a value without a default, a plain flag, and a value with a
// default. It returns a pointer because the parser inside cannot be copied.
std::unique_ptr<CommandLine> sample() {
    auto line = std::make_unique<CommandLine>("prog", "A program for the tests.");
    line->add({QCommandLineOption("data-root", "Where.", "dir"),
               QCommandLineOption("verbose", "Say more."),
               QCommandLineOption("seed", "A seed.", "n", "1")});
    return line;
}

TEST(CommandLine, RefusesAWrongCommandLineWithOneLineAndStatusTwo) {
    // The first three messages carry the parser's own error text, so they depend on Qt's English
    // wording; the last two come from the check for words in read(). With "more words", only the
    // first word is named.
    const struct {
        QStringList arguments;
        std::string says;
    } cases[] = {
        {{"--sideways"}, "prog: Unknown option 'sideways'. (see --help)\n"},
        {{"--data-root"}, "prog: Missing value after '--data-root'. (see --help)\n"},
        {{"--verbose=yes"}, "prog: Unexpected value after '--verbose'. (see --help)\n"},
        {{"stray"}, "prog: unexpected word 'stray'; every option begins with -- (see --help)\n"},
        {{"--verbose", "more", "words"},
         "prog: unexpected word 'more'; every option begins with -- (see --help)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A new object for each case keeps one parse from affecting the next.
        auto line = sample();
        const Read read = readWith(*line, c.arguments);
        EXPECT_EQ(read.status, 2);
        EXPECT_EQ(read.err, c.says);
        EXPECT_EQ(read.out, "");
    }
}

TEST(CommandLine, AnswersHelpAndVersionOnStandardOutput) {
    // "-help" is the case that depends on the single-dash mode set in the constructor.
    for (const char* help : {"--help", "-h", "-help"}) {
        auto line = sample();
        const Read read = readWith(*line, {help});
        EXPECT_EQ(read.status, 0) << help;
        EXPECT_EQ(read.err, "");
        // rfind() with position 0 can match only at the start, so this checks how the help begins.
        EXPECT_EQ(read.out.rfind("Usage: prog [options]\nA program for the tests.\n", 0), 0u)
            << read.out;
        // "--data-root DIR" is the longest spelling here, so no padding follows it, just the two
        // spaces between columns. "--seed N" is padded to the same width, so its description is
        // not part of the searched text.
        for (const char* shown :
             {"--data-root DIR  Where.", "--seed N", "(default 1)", "--version", "--verbose"})
            EXPECT_NE(read.out.find(shown), std::string::npos) << shown << " in\n" << read.out;
    }
    auto line = sample();
    const Read read = readWith(*line, {"--version"});
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.out, "prog " VESPERHOLM_VERSION "\n");
    EXPECT_EQ(vesperholm::program::version(), VESPERHOLM_VERSION);
}

TEST(CommandLine, GoesOnWithGoodOptionsAndTheWordsItTakes) {
    auto line = sample();
    Read read = readWith(*line, {"--data-root", "/tmp/x", "--verbose"});
    EXPECT_EQ(read.status, std::nullopt);
    // Joining the two streams checks in one step that a good command line writes nothing to
    // either.
    EXPECT_EQ(read.out + read.err, "");
    EXPECT_EQ(line->parser().value("data-root"), "/tmp/x");

    auto words = sample();
    // The name given here is only shown in the help, and its being non-empty is what lets words
    // through: "answers" and "typing" are not checked against it, and both come back in order.
    words->allowWords("[POINT...]", "Points.");
    read = readWith(*words, {"answers", "typing"});
    EXPECT_EQ(read.status, std::nullopt);
    EXPECT_EQ(words->words(), (QStringList{"answers", "typing"}));
}

} // namespace
