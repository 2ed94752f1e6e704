/*
 * Swaps Qt's message handler for a static function while an object lives, then puts the old one
 * back. Qt takes a plain function pointer, so the lines sit in static lists behind a mutex and the
 * old handler in a static slot. Just one object may live at a time: a second would record handle
 * itself as the handler to restore.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the info and warning lines logged while it lives, instead of printing them.
class CapturedLog {
public:
    CapturedLog() { previous() = qInstallMessageHandler(&CapturedLog::handle); }
    ~CapturedLog() {
        qInstallMessageHandler(previous());
        // The lists outlast the object, so they are emptied for the next one.
        std::lock_guard guard(lock());
        infos().clear();
        warnings().clear();
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QString infoLines() const { return joined(infos()); }
    QString warningLines() const { return joined(warnings()); }

private:
    static QString joined(const QStringList& lines) {
        std::lock_guard guard(lock());
        return lines.join('\n');
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        std::lock_guard guard(lock());
        // Messages of other types are neither kept nor printed.
        if (type == QtInfoMsg) infos().append(message);
        if (type == QtWarningMsg) warnings().append(message);
    }
    static std::mutex& lock() {
        static std::mutex instance;
        return instance;
    }
    static QStringList& infos() {
        static QStringList instance;
        return instance;
    }
    static QStringList& warnings() {
        static QStringList instance;
        return instance;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler instance = nullptr;
        return instance;
    }
};
