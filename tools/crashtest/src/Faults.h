#pragma once

// The storage faults the crash test puts the client through, each switched on and off from the
// test's own process: another program holding the record database (a write transaction of the
// test's own), a full disk and a read-only data root (the fault shim preloaded into the client,
// told through its control file).

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct sqlite3;

namespace vesperholm::crashtest {

enum class Fault { lock, full, readonly };

const char* nameOf(Fault fault);
std::optional<Fault> faultNamed(const QString& name);

// Holds the database's write lock as another program would: BEGIN IMMEDIATE on a connection of
// its own, waiting for a write under way to finish, until released. Closing it never checkpoints,
// so the client's log is left as the client left it.
class DatabaseLock {
public:
    DatabaseLock() = default;
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    bool take(const QString& database, QString& error);
    void release();
    bool held() const { return db_ != nullptr; }

private:
    sqlite3* db_ = nullptr;
};

// The control file the shim reads: written beside and renamed into place, so the shim never
// reads half of it.
class ShimControl {
public:
    explicit ShimControl(QString path) : path_(std::move(path)) {}
    bool set(std::optional<Fault> fault, QString& error) const;
    const QString& path() const { return path_; }

private:
    QString path_;
};

// Preloads the shim into a process started with `environment`: it reads its fault from
// `control` and fails calls on paths under `roots`, except those under `spare`.
void preloadShim(QProcessEnvironment& environment, const QString& shim, const QString& control,
                 const QStringList& roots, const QString& spare);

} // namespace vesperholm::crashtest
