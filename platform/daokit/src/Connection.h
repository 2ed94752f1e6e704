#pragma once

// One SQLite connection, used by one thread at a time, with its prepared statements and the
// tables it has made sure of.

#include "daokit/Filter.h"
#include "daokit/Schema.h"
#include "daokit/Store.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vesperholm::daokit {

class Connection {
public:
    // Opens (creating when missing) in WAL mode; nothing and the reason when the file is unusable.
    // `code`, when given, receives SQLite's extended result code of the failure. A lock held
    // elsewhere is waited for up to `busyMilliseconds`.
    static std::unique_ptr<Connection> open(const QString& path, std::string& error,
                                            int* code = nullptr, int busyMilliseconds = 10000);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "ok", or what the integrity check found. A check that finds damage gives SQLITE_CORRUPT as
    // its code; a check that could not run gives the reason it could not.
    bool quickCheck(std::string& error, int* code = nullptr);

    // Each answers SQLite's extended result code: SQLITE_OK, or the failure with `error` saying
    // what it was. Writes go between begin() and commit(); a failed commit is rolled back.
    // The system's error number behind the last failure, if any.
    int systemError() const;
    int begin(std::string& error);
    int commit(std::string& error);
    void rollback();
    // Upserts by the schema's key; a replaced row keeps its place in store order.
    int put(const Schema& schema, const std::vector<Row>& rows, std::string& error);
    int erase(const Schema& schema, const std::optional<Filter>& filter, std::string& error);
    // Whether a table already in the file has every column of the schema and its key; a table not
    // there yet is fine (it is made on first use). SQLITE_CORRUPT, saying what is missing, when
    // not.
    int verify(const Schema& schema, std::string& error);
    // In store order.
    int fetch(const Schema& schema, const std::optional<Filter>& filter, std::vector<Row>& rows,
              std::string& error);

    // Marks the calling thread as a store's own; SQLite is meant to be called from no other.
    static void markStoreThread();
    // Statement steps taken since the program started, and how many of them off a store's thread.
    static Store::Steps steps();

    // Which generation of the store's files this connection belongs to.
    int generation = 0;

private:
    explicit Connection(sqlite3* db) : db_(db) {}
    bool execute(const std::string& sql, std::string& error);
    sqlite3_stmt* statement(const std::string& sql, std::string& error);
    bool ensureTable(const Schema& schema, std::string& error);
    std::string lastError() const;
    int lastCode() const;
    int failure() const;

    sqlite3* db_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::unordered_set<std::string> tables_;
};

} // namespace vesperholm::daokit
