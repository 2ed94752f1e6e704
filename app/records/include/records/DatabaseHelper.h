#pragma once

#include <daokit/Configuration.h>

namespace vesperholm {

// Opens the record database at launch, before any service touches it, and throws a damaged one
// away so that the game starts afresh.
class DatabaseHelper {
public:
    // "records.sqlite" in the data root.
    static daokit::Configuration defaultConfiguration();

    // True when the database opened and passed its check. Otherwise writes one warning line saying
    // so, with the error, and deletes the file.
    static bool openOrReset();
    // Deletes the default database file with its journal files; a failure to delete is ignored.
    static void deleteStoreFile();
};

} // namespace vesperholm
