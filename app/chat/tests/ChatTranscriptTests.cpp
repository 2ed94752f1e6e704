// The chat's scenarios as transcripts, played through the whole program
// (transcripts/*.transcript; the format is in testing/support/README.md).

#include <ChatTranscript.h>

#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The parameter is a transcript's name without its extension.
class ChatTranscript : public ::testing::TestWithParam<std::string> {};

TEST_P(ChatTranscript, ChatShowsWhatIsWritten) {
    test_support::checkTranscript(fs::path(TRANSCRIPT_DIR) / (GetParam() + ".transcript"),
                                  VESPERHOLM_PIPELINE_FIXTURE);
}

// The folder is listed when the tests are registered, so a new transcript becomes a test without a
// change here. Its name is used as the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, ChatTranscript,
                         ::testing::ValuesIn(test_support::transcriptsIn(TRANSCRIPT_DIR)),
                         [](const auto& info) { return info.param; });

// The player itself: a transcript that says something else fails, and the update switch writes
// what was shown but never hides a step that could not be carried out.
class TranscriptPlayer : public ::testing::Test {
protected:
    // Each test sets the update switch itself; one given to the whole run (to update the real
    // transcripts) is set aside meanwhile and put back for the tests after these.
    TranscriptPlayer() : outerSwitch_(qgetenv("VESPERHOLM_UPDATE_TRANSCRIPTS")) {
        qunsetenv("VESPERHOLM_UPDATE_TRANSCRIPTS");
    }
    ~TranscriptPlayer() override {
        if (outerSwitch_.isNull())
            qunsetenv("VESPERHOLM_UPDATE_TRANSCRIPTS");
        else
            qputenv("VESPERHOLM_UPDATE_TRANSCRIPTS", outerSwitch_);
    }
    const QByteArray outerSwitch_;

    fs::path written(const std::string& text) {
        fs::path file = fs::path(folder.path().toStdString()) / "written.transcript";
        std::ofstream(file) << text;
        return file;
    }
    static std::string contents(const fs::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void check(const fs::path& file) {
        test_support::checkTranscript(file, VESPERHOLM_PIPELINE_FIXTURE);
    }

    QTemporaryDir folder;
    // The wait covers the line expected at 0:00.750.
    const std::string steps = "story Vesperholm.xml\nlaunch\nwait 1s\n";
};

TEST_F(TranscriptPlayer, ADifferenceFailsWithTheLinesThatDiffer) {
    auto file = written(steps + "  0:00.750 robert Goodbye?\n");
    // Passes only if check() reports exactly one failure containing this text: "-" marks what was
    // written, "+" what the chat showed.
    EXPECT_NONFATAL_FAILURE(check(file), "-  0:00.750 robert Goodbye?\n+  0:00.750 robert Hello?");
    EXPECT_EQ(contents(file), steps + "  0:00.750 robert Goodbye?\n") << "left as written";
}

TEST_F(TranscriptPlayer, TheUpdateSwitchWritesWhatTheChatShowed) {
    auto file = written(steps + "  0:00.750 robert Goodbye?\n");
    qputenv("VESPERHOLM_UPDATE_TRANSCRIPTS", "1");
    check(file);
    EXPECT_EQ(contents(file), steps + "  0:00.750 robert Hello?\n");
    qunsetenv("VESPERHOLM_UPDATE_TRANSCRIPTS");
    // With the switch off again, the rewritten file must pass as an ordinary transcript.
    check(file);
}

TEST_F(TranscriptPlayer, AStepThatCannotBeCarriedOutFailsEvenWhenUpdating) {
    auto file = written(steps + "choose Light it\n");
    qputenv("VESPERHOLM_UPDATE_TRANSCRIPTS", "1");
    EXPECT_NONFATAL_FAILURE(check(file), "no answer \"Light it\" is offered");
    // The reason is also written into the file, at the step that failed.
    EXPECT_NE(contents(file).find("! no answer \"Light it\" is offered"), std::string::npos);
}

} // namespace
