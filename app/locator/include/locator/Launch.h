#pragma once

#include "locator/ServiceLocator.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace vesperholm {

// What a program was told to play with: folders (empty ones mean the default) and a story file
// (empty: the game's own).
struct LaunchRequest {
    dataroot::Roots folders;
    QString storyFile;
};
// The services' options for a launch: the roots from the environment under the folders given,
// the environment's audio and notification switches, and the story read and checked. The
// environment is read here and nowhere else. The story's fault when it cannot be played.
std::variant<ServiceLocator::Options, QString> servicesFor(const LaunchRequest& request);

// What opening the record store at launch found.
struct RecordsAtLaunch {
    // A save out of reach (locked by another copy, unreadable): the message for the player. It is
    // not started over; it stays as it is for the next launch.
    std::optional<QString> failure;
    // A damaged store was set aside here and a new one started.
    std::optional<QString> keptAs;
    // The story clock goes on from the newest stored moment, never back before it.
    QDateTime newestMoment;
};

// Opens (or starts) the record store of the data folder, in the current language's words.
RecordsAtLaunch openRecordsAtLaunch(const QString& dataFolder);
// Whether a story is under way in the records: a store that cannot be read is not an empty one,
// since a new story would erase the save.
enum class StoryAtLaunch { unreadable, fresh, underWay };
StoryAtLaunch storyAtLaunch(const ServiceLocator& locator);

// Tells the player about a damaged store set aside, once the services exist.
void reportRecordsAtLaunch(ServiceLocator& locator, const RecordsAtLaunch& records);

} // namespace vesperholm
