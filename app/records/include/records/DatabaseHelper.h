#pragma once

#include <async/Result.h>
#include <daokit/Configuration.h>

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace vesperholm {

class Records;

// Opens the record database at launch, before any service touches it. Only a file that is really
// damaged is set aside (kept beside, renamed, never deleted) so that the game starts afresh; a
// database that is merely unavailable is left exactly as it is.
class DatabaseHelper {
public:
    struct Opened {
        std::shared_ptr<Records> records; // everything stored, read once
        std::optional<QString> keptAs;    // a damaged file was set aside here: a fresh start
        QString damage;                   // what was wrong with it
    };

    // "records.sqlite" in the data folder.
    static daokit::Configuration configuration(const QString& dataFolder);

    // Opens, checks and reads the database, waiting at most `lockWait` for another program's
    // lock. The store's thread does the work; the caller waits for it, which only a launch does,
    // before anything is on screen. An unavailable database is an error of kind locked (another
    // program holds it) or another that may clear; the file is left as it is. On anything but a
    // plain success, writes one warning line saying what was found and what was done.
    static Result<Opened>
    openOrReset(const daokit::Configuration& configuration,
                std::chrono::milliseconds lockWait = std::chrono::seconds(10));
    // Deletes the database file with its journal files; a failure to delete is ignored.
    static void deleteStoreFile(const daokit::Configuration& configuration);
};

} // namespace vesperholm
