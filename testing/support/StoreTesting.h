#pragma once

// What tests of the record store share: waiting for results on the main queue, and catching the
// warning lines a failure writes.

#include <async/Futures.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

// The value, once there; nothing when it has not come within the wait.
template <class T>
std::optional<T> awaited(const vesperholm::async::Future<T>& future, int milliseconds = 30000) {
    QDeadlineTimer deadline(milliseconds);
    while (!future.isFinished()) {
        if (deadline.hasExpired()) return std::nullopt;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return future.result();
}

// Runs SQL on a database file from a connection of its own, as another program would (to make a
// file whose tables are not the expected ones, say); whether it ran.
inline bool runSql(const QString& databasePath, const char* sql) {
    sqlite3* db = nullptr;
    const bool ran = sqlite3_open(databasePath.toUtf8().constData(), &db) == SQLITE_OK &&
                     sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ran;
}

// Runs the main queue for a while, for handlers that must not run.
inline void runMainQueueFor(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Collects warning lines, from any thread, while it lives.
class WarningLog {
public:
    WarningLog() {
        current() = this;
        previous_ = qInstallMessageHandler(&WarningLog::handle);
    }
    ~WarningLog() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::vector<QString> lines() const {
        std::lock_guard guard(lock_);
        return lines_;
    }
    // Waits until at least `count` lines have come.
    bool waitFor(std::size_t count, int milliseconds = 30000) const {
        QDeadlineTimer deadline(milliseconds);
        while (lines().size() < count) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

private:
    static std::atomic<WarningLog*>& current() {
        static std::atomic<WarningLog*> log{nullptr};
        return log;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        WarningLog* log = current();
        if (!log || type < QtWarningMsg) return;
        std::lock_guard guard(log->lock_);
        log->lines_.push_back(message);
    }

    mutable std::mutex lock_;
    std::vector<QString> lines_;
    QtMessageHandler previous_ = nullptr;
};
