// The pipeline's scenarios as chat transcripts, played through the whole program
// (transcripts/*.transcript; the format is in testing/support/README.md).

#include <ChatTranscript.h>

#include <gtest/gtest.h>

namespace {

class PipelineTranscript : public ::testing::TestWithParam<std::string> {};

TEST_P(PipelineTranscript, ChatShowsWhatIsWritten) {
    test_support::checkTranscript(std::filesystem::path(TRANSCRIPT_DIR) /
                                      (GetParam() + ".transcript"),
                                  VESPERHOLM_PIPELINE_FIXTURE);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PipelineTranscript,
                         ::testing::ValuesIn(test_support::transcriptsIn(TRANSCRIPT_DIR)),
                         [](const auto& info) { return info.param; });

} // namespace
