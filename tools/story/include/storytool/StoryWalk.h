#pragma once

#include "storytool/Findings.h"

#include <QJsonObject>

#include <map>
#include <string>
#include <vector>

namespace storytool {

struct WalkOptions {
    int runs = 200; // random playthroughs
    unsigned seed = 1;
    bool everyBranch = false; // every choice instead of random ones
    int limit = 10000;        // playthroughs at most, every branch
    int maxChoices = 500;     // a playthrough is cut off after this many choices
    std::string stringsDir;   // story tables: visible texts and so typing times
    std::string language = "en";
    // Every step through the engine, one playthrough after another, as the game takes them. The
    // default replays steps already taken with the same records and plays on all cores; both
    // give the same result.
    bool plain = false;
};

// One playthrough, as long as it takes in real play.
struct PathSummary {
    int choices = 0;
    int lines = 0;                    // chat lines delivered
    double storySeconds = 0;          // typing, reading windows and artefact delays
    double offlineSeconds = 0;        // Robert away: counted apart
    std::vector<std::string> answers; // ids of the answers taken, in order
};

struct EndingStats {
    int count = 0;
    std::string nodeId, nodeText;
    PathSummary shortest, longest; // by story time
};

struct DeadEnd {
    std::string nodeId, nodeText;
    int line = 0;
    int count = 0;
    PathSummary example;
};

struct WalkResult {
    Report report;
    int playthroughs = 0;
    bool complete = false; // every branch: nothing was left for the limit
    int cutOff = 0;        // playthroughs stopped at the choice limit
    int loops = 0;         // every branch: choices that lead back to a state already on the path
    int deliverable = 0;   // nodes that can be delivered at all
    struct Node {
        std::string id, text;
        int line = 0;
    };
    std::vector<Node> notDelivered;     // in document order
    std::map<int, EndingStats> endings; // by ending id
    std::vector<DeadEnd> deadEnds;
    std::vector<double> endingSeconds; // story time of every playthrough that reached an ending
    int untimedLines = 0; // lines timed on their node text: no translation in the table
    std::map<std::string, int> visits; // every node ID: in how many playthroughs it was delivered

    QJsonObject toJson(const WalkOptions& options) const;
    std::string summary(const WalkOptions& options) const;
};

// Plays the story through the real engine with an in-memory artefact store.
WalkResult walkStory(const std::string& bytes, const std::string& fileName,
                     const WalkOptions& options);

} // namespace storytool
