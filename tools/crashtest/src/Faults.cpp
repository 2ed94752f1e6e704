/*
 * Makes and clears storage faults from the test's own process, in two ways. A lock is a write
 * transaction that DatabaseLock holds on its own SQLite connection from take until release or
 * destruction. The other faults are a word in a control file, which ShimControl replaces as a
 * whole while the client runs; preloadShim sets up the environment that loads the shim and tells
 * it where that file is, so it has to be applied before the client starts.
 */
#include "Faults.h"

#include <sqlite3.h>

#include <QFile>
#include <QSaveFile>

namespace vesperholm::crashtest {

// These words are both what faultNamed accepts and what ShimControl writes to the control file, so
// changing one alters both.
const char* nameOf(Fault fault) {
    switch (fault) {
    case Fault::lock:
        return "lock";
    case Fault::full:
        return "full";
    case Fault::readonly:
        return "readonly";
    }
    return "";
}

std::optional<Fault> faultNamed(const QString& name) {
    for (Fault fault : {Fault::lock, Fault::full, Fault::readonly})
        if (name == QLatin1String(nameOf(fault))) return fault;
    return std::nullopt;
}

DatabaseLock::~DatabaseLock() {
    release();
}

bool DatabaseLock::take(const QString& database, QString& error) {
    release();
    if (!QFile::exists(database)) {
        error = database + " does not exist yet";
        return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        error = QString::fromUtf8(db ? sqlite3_errmsg(db) : "cannot open");
        // SQLite usually hands back a connection even when opening fails, so it is closed here
        // too; closing null does nothing. The message is copied first because it belongs to the
        // connection.
        sqlite3_close(db);
        return false;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A write of the client's own is let through first, however long it takes.
    sqlite3_busy_timeout(db, 60000);
    char* message = nullptr;
    // IMMEDIATE takes the write lock at once; a plain BEGIN would hold nothing until its first
    // write.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &message) != SQLITE_OK) {
        error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    return true;
}

void DatabaseLock::release() {
    // Lets take and the destructor call this whether or not a lock is held.
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

bool ShimControl::set(std::optional<Fault> fault, QString& error) const {
    QSaveFile file(path_);
    // The shim notices a new file by its inode, so the rename must really happen.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = path_ + ": " + file.errorString();
        return false;
    }
    file.write(fault ? nameOf(*fault) : "none");
    file.write("\n");
    if (!file.commit()) {
        error = path_ + ": " + file.errorString();
        return false;
    }
    return true;
}

void preloadShim(QProcessEnvironment& environment, const QString& shim, const QString& control,
                 const QStringList& roots, const QString& spare) {
    const QString preload = environment.value("LD_PRELOAD");
    // The shim goes first and earlier preloads stay: "shim.so" with "a.so" already set gives
    // "shim.so:a.so".
    environment.insert("LD_PRELOAD", preload.isEmpty() ? shim : shim + ":" + preload);
    environment.insert("VESPERHOLM_FAULT_CONTROL", control);
    environment.insert("VESPERHOLM_FAULT_ROOTS", roots.join(':'));
    environment.insert("VESPERHOLM_FAULT_SPARE", spare);
    // The address sanitizer wants its runtime first among the preloaded libraries.
    const QString asan = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       (asan.isEmpty() ? QString() : asan + ":") + "verify_asan_link_order=0");
}

} // namespace vesperholm::crashtest
