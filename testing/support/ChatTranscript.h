#pragma once

// Chat transcripts: a player's script played through the whole program and its chat in virtual
// time, and what the chat showed, written under each step. The format is in README.md beside this
// file.

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// The file's lines with what the chat showed under each step in place of what is written there.
// Each of `problems` is a step that could not be carried out (also shown in the lines, with "!").
struct PlayedTranscript {
    std::vector<std::string> lines;
    std::vector<std::string> problems;
};

// Plays the transcript; a story it names is looked for beside it, then in `stories`.
PlayedTranscript playTranscript(const std::filesystem::path& file,
                                const std::filesystem::path& stories);

// The transcripts in the folder, by name, without the extension.
std::vector<std::string> transcriptsIn(const std::filesystem::path& folder);

// Plays the transcript and fails the running test, with a diff, when the chat showed something
// else. With VESPERHOLM_UPDATE_TRANSCRIPTS=1 in the environment it writes what the chat showed
// into the file instead.
void checkTranscript(const std::filesystem::path& file, const std::filesystem::path& stories);

// A line diff: "-" expected only, "+" actual only, " " both, with a few lines of context.
std::string lineDiff(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual);

} // namespace test_support
