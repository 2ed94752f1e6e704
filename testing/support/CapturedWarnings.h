#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the warnings logged while it lives, instead of printing them.
class CapturedWarnings {
public:
    CapturedWarnings() { previous() = qInstallMessageHandler(&CapturedWarnings::handle); }
    ~CapturedWarnings() {
        qInstallMessageHandler(previous());
        std::lock_guard guard(lock());
        lines().clear();
    }
    CapturedWarnings(const CapturedWarnings&) = delete;
    CapturedWarnings& operator=(const CapturedWarnings&) = delete;

    QStringList warnings() const {
        std::lock_guard guard(lock());
        return lines();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtWarningMsg) return;
        std::lock_guard guard(lock());
        lines().append(message);
    }
    static std::mutex& lock() {
        static std::mutex instance;
        return instance;
    }
    static QStringList& lines() {
        static QStringList instance;
        return instance;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler instance = nullptr;
        return instance;
    }
};
