#pragma once

// One SQLite database file in WAL mode, shared by every record kind kept in it. Asynchronous
// operations run one at a time, in the order they were asked for, on the store's own thread and
// connection; fetchNow runs on the caller's thread with a connection of its own, after every write
// asked for before it. Nothing is opened before the first operation. A failed operation never
// calls its callback and writes a warning line, once per kind of failure: the same operation
// failing the same way again is not logged again until it has succeeded in between.

#include "daokit/Configuration.h"
#include "daokit/Filter.h"
#include "daokit/Schema.h"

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
    // The live store of the configuration's file, made on first ask and kept while anyone holds it.
    static std::shared_ptr<Store> forConfiguration(const Configuration& configuration);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const Configuration& configuration() const;

    // Upserts by "id"; a replaced row keeps its place in store order. All rows in one transaction.
    // `failed`, when given, is called after the warning of a failed write, for callers that must
    // move on either way.
    void persist(const Schema& schema, std::vector<Row> rows, std::function<void()> stored,
                 std::function<void()> failed = {});
    // The rows the filter lets through (all without one), in store order.
    void fetch(const Schema& schema, std::optional<Filter> filter,
               std::function<void(std::vector<Row>)> fetched, std::function<void()> failed = {});
    void erase(const Schema& schema, std::optional<Filter> filter, std::function<void()> erased,
               std::function<void()> failed = {});
    // As fetch, at once; nothing after a failure.
    std::optional<std::vector<Row>> fetchNow(const Schema& schema,
                                             const std::optional<Filter>& filter);

    // Statement steps SQLite has taken in this program, and how many of them off a store's own
    // thread.
    struct Steps {
        std::uint64_t all = 0;
        std::uint64_t offStoreThread = 0;
    };
    static Steps steps();

    // Told on the store's thread after each write it has committed: the table, and the rows
    // stored (none for an erase).
    using WriteObserver = std::function<void(const Schema& schema, const std::vector<Row>& rows)>;
    void observeWrites(WriteObserver observer);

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
    // Opens the file the way a store does and checks its integrity, waiting for a lock held
    // elsewhere at most `lockWait`. Only a damaged verdict says anything about the file itself.
    static Health check(const Configuration& configuration,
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
