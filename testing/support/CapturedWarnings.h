/*
 * Swaps Qt's message handler for one that sorts messages into static lists, then puts the old
 * handler back. Qt takes a plain function pointer, so the lists, the lock and the saved handler
 * are shared by all instances; keep only one alive at a time.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the info and warning lines logged while it lives, instead of printing them.
class CapturedWarnings {
public:
    CapturedWarnings() { previous() = qInstallMessageHandler(&CapturedWarnings::handle); }
    ~CapturedWarnings() {
        // Restored before the lists are cleared, so the next instance starts empty.
        qInstallMessageHandler(previous());
        std::lock_guard guard(lock());
        infos().clear();
        lines().clear();
    }
    CapturedWarnings(const CapturedWarnings&) = delete;
    CapturedWarnings& operator=(const CapturedWarnings&) = delete;

    QStringList warnings() const {
        std::lock_guard guard(lock());
        return lines();
    }
    QString warningLines() const { return warnings().join('\n'); }
    QString infoLines() const {
        std::lock_guard guard(lock());
        return infos().join('\n');
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        std::lock_guard guard(lock());
        // Messages of other types are dropped, neither kept nor printed.
        if (type == QtInfoMsg) infos().append(message);
        if (type == QtWarningMsg) lines().append(message);
    }
    static std::mutex& lock() {
        static std::mutex instance;
        return instance;
    }
    static QStringList& lines() {
        static QStringList instance;
        return instance;
    }
    static QStringList& infos() {
        static QStringList instance;
        return instance;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler instance = nullptr;
        return instance;
    }
};
