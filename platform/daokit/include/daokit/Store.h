#pragma once

// One SQLite database file in WAL mode, shared by every record kind kept in it. Everything runs on
// the store's own thread, one operation at a time, in the order asked for; nothing else calls
// SQLite. Every operation completes, with its value or an error. A write that fails in a way that
// may clear by itself (another program holds the file, the disk is full, the folder cannot be
// written) is not given up: it waits, with everything asked for after it, and is tried again until
// it is stored, so no write is lost or overtaken by a later one.

#include "daokit/Configuration.h"
#include "daokit/Filter.h"
#include "daokit/Schema.h"
#include "daokit/Transaction.h"

#include <async/Futures.h>
#include <async/Result.h>

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesperholm::daokit {

// One database file and the thread that works on it, shared by every record kind kept in it.
class Store {
public:
    // The longest pause between two tries of a write that waits.
    static constexpr std::chrono::milliseconds longestPause{2000};

    // The live store of the configuration's file, made on first ask and kept while anyone holds it.
    static std::shared_ptr<Store> forConfiguration(const Configuration& configuration);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const Configuration& configuration() const;

    // Stores the changes, all or nothing. A failure that may clear keeps the write (and what was
    // asked for after it) waiting, tried again after pauses that grow to `longestPause`; the
    // result comes once it is stored. Any other failure is the result at once; a store that closes
    // first answers `gone`. `committed` runs on the store's thread right after the commit, before
    // the store does anything else.
    async::Future<Result<Done>> write(Transaction transaction,
                                      std::function<void()> committed = {});
    // Whether the tables already in the file have the columns and keys of these schemas (a table
    // not there yet is made on first use); an error of kind damaged, naming what is missing, when
    // not.
    async::Future<Result<Done>> verify(std::vector<Schema> schemas);
    // The rows the filter lets through (all without one), in store order; one try.
    async::Future<Result<std::vector<Row>>> fetch(const Schema& schema,
                                                  std::optional<Filter> filter = std::nullopt);

    // Told on the store's thread when writes begin to wait on a failure (with it, and again when
    // the failure changes) and when they go on (with nothing).
    using HealthObserver = std::function<void(const std::optional<Error>& waitingOn)>;
    void observeHealth(HealthObserver observer);

    // Statement steps SQLite has taken in this program, and how many of them off a store's own
    // thread (in a debug build, such a step stops the program).
    struct Steps {
        std::uint64_t all = 0;
        std::uint64_t offStoreThread = 0;
    };
    static Steps steps();

    // What opening a file found.
    struct Health {
        enum class Verdict {
            healthy,
            damaged,     // SQLite calls it corrupt or no database, or the integrity check fails
            unavailable, // it could not be looked at (locked, disk full, no such folder, …)
        };
        Verdict verdict = Verdict::healthy;
        bool locked = false; // unavailable because another connection holds it
        std::string error;   // SQLite's words; empty when healthy
    };
    // Opens the file the way a store does, on the store's thread, and checks its integrity,
    // waiting for a lock held elsewhere at most `lockWait`. Only a damaged verdict says anything
    // about the file itself.
    static async::Future<Health>
    check(const Configuration& configuration,
          std::chrono::milliseconds lockWait = std::chrono::seconds(10));
    // Closes the live store's connections to the file, then renames it and its journal files
    // beside it as "<file>.damaged-<date and time>" (with "-wal", "-shm"), never over an existing
    // file. The kept path; nothing, with the reason, when not everything could be moved, in which
    // case everything stays where it was.
    static std::optional<QString> setAside(const Configuration& configuration,
                                           std::string* error = nullptr);
    // Closes the live store's connections to the file, then deletes it and its journal files; the
    // store starts a fresh file on its next operation. A failure to delete is ignored.
    static void removeFiles(const Configuration& configuration);

private:
    explicit Store(Configuration configuration);
    struct Private;
    std::shared_ptr<Private>
        d_; // shared with the store's thread, which may outlive a last release made on it
};

} // namespace vesperholm::daokit
