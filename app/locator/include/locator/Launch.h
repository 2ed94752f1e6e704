#pragma once

#include "locator/ServiceLocator.h"

#include <async/Result.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <memory>
#include <optional>

namespace vesperholm {

// What a program's environment says: the folders it names, the switches for a launch without
// sound or with notifications already allowed, and the product-analytics key.
struct ProgramEnvironment {
    dataroot::Roots folders;
    // VESPERHOLM_AUDIO=silent: the music and sounds keep their timing but make no sound.
    bool silentAudio = false;
    // VESPERHOLM_NOTIFICATIONS=granted: the notification question is answered yes without asking.
    bool notificationsGranted = false;
    // VESPERHOLM_PRODUCT_ANALYTICS_KEY; else the analytics settings under the data root.
    std::optional<QString> productAnalyticsKey;

    // Only a program's main hands its own environment over; tests hand one of their making.
    static ProgramEnvironment from(const QProcessEnvironment& environment);
};

// What a program was told to play with: folders (empty ones mean the environment's, else the
// standard ones), a story file (empty: the game's own) and its environment.
struct LaunchRequest {
    dataroot::Roots folders;
    ProgramEnvironment environment;
    QString storyFile;
    // An author's story that the story check finds broken is played all the same, as its author
    // asked (`vesperholm-story check` lists what is wrong with it).
    bool playBroken = false;
    // How many times faster than real time the story clock runs.
    double timeScale = 1.0;
};
// The options both games take for where they keep things, what they play and how fast.
struct LaunchOptions {
    QCommandLineOption root, dataRoot, keychain, resources, story, playBroken, timeScale;
    LaunchOptions();
    QList<QCommandLineOption> all() const {
        return {root, dataRoot, keychain, resources, story, playBroken, timeScale};
    }
    // What the options ask for, or the message for options that cannot go together or name
    // nothing usable (an empty folder name, a resources folder that is not there, both --root and
    // --data-root, a time scale that is no number within its bounds).
    Result<LaunchRequest> request(const QCommandLineParser& parser,
                                  ProgramEnvironment environment) const;
};

// The services' options for a launch: the roots the options and the environment name, the
// environment's audio and notification switches, and the story (the file asked for, else the
// documents' story or the shipped one) read and checked. An error naming the story's fault when
// it cannot be played.
Result<ServiceLocator::Options> servicesFor(const LaunchRequest& request);

// The story a launch plays and where its lines' words come from: an author's story reads the
// tables beside it, the shipped story (no texts) the shipped ones.
struct LaunchStory {
    std::shared_ptr<mapvault::Mapvault> story;
    std::shared_ptr<const StoryTexts> storyTexts;
};
// The story half of servicesFor, under `roots`: the window's relaunch reads the story again with
// it, so that the story and its words always come together.
Result<LaunchStory> storyFor(const LaunchRequest& request, const dataroot::Roots& roots);

// Whether an author's story (any but the shipped file) may be played: the layout every story
// needs, and the story check, whose errors would otherwise play as a chat that never ends or never
// branches (unless `playBroken`). The error names the file, the first findings and the commands
// that help.
Result<std::shared_ptr<mapvault::Mapvault>> playableStory(const QByteArray& bytes,
                                                          const QString& path, bool playBroken);

// What opening the record store at launch found.
struct RecordsAtLaunch {
    // A save out of reach (locked by another copy, unreadable): the message for the player. It is
    // not started over; it stays as it is for the next launch.
    std::optional<QString> failure;
    // Everything stored, read once: what the services are built over.
    std::shared_ptr<Records> records;
    // A damaged store was set aside here and a new one started.
    std::optional<QString> keptAs;
    // The story clock goes on from the newest stored moment, never back before it.
    QDateTime newestMoment;
};

// Opens (or starts) the record store of the data folder and reads it, a failure told in the words
// of `strings`; the caller waits, before anything is on screen.
RecordsAtLaunch openRecordsAtLaunch(const QString& dataFolder, const StringTables& strings);
// What every program does after opening its log, in this order: one set of string tables for the
// whole program (its own messages, then every service; tables already in `services` are kept),
// then the record store opened and read. Both go into `services`; on a failure the records stay
// unset and the program says the failure and stops.
RecordsAtLaunch prepareLaunch(ServiceLocator::Options& services);

// Tells the player about a damaged store set aside, once the services exist.
void reportRecordsAtLaunch(ServiceLocator& locator, const RecordsAtLaunch& records);

} // namespace vesperholm
