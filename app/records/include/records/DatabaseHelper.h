#pragma once

#include <daokit/Configuration.h>

namespace vesperholm::daokit {
class Store;
}

#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

namespace vesperholm {

// Opens the record database at launch, before any service touches it. Only a file that is really
// damaged is set aside (kept beside, renamed, never deleted) so that the game starts afresh; a
// database that is merely unavailable is left exactly as it is.
class DatabaseHelper {
public:
    struct OpenResult {
        enum class Outcome {
            opened,          // usable as it is (or made new on a first launch)
            damagedSetAside, // damaged: kept as `keptAs`; the game starts afresh
            unavailable,     // locked, disk full, unopenable path: nothing was touched
        };
        Outcome outcome = Outcome::opened;
        bool locked = false; // unavailable because another program holds the file
        QString path;        // the database file
        QString keptAs;      // where the damaged file now is
        QString error;       // what SQLite said; empty when it opened
    };

    // "records.sqlite" in the data folder.
    static daokit::Configuration configuration(const QString& dataFolder);

    // Opens and checks the database, waiting at most `lockWait` for another program's lock. On
    // anything but success writes one warning line saying what was found and what was done.
    static OpenResult openOrReset(const daokit::Configuration& configuration,
                                  std::chrono::milliseconds lockWait = std::chrono::seconds(10));
    // Deletes the database file with its journal files; a failure to delete is ignored.
    static void deleteStoreFile(const daokit::Configuration& configuration);
    // The newest moment anything was stored at (invalid when nothing is): the story clock starts
    // no earlier than this, so it never goes back across launches.
    static QDateTime newestStoredMoment(const std::shared_ptr<daokit::Store>& store);
};

} // namespace vesperholm
