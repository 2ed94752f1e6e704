/*
 * Appends time-stamped lines to a log under the data folder and leads Qt's messages and
 * plotwheel's diagnostics into it. open() creates the log and install() hooks it up. Both hooks
 * hold it weakly, so its owner decides how long it lives, and the destructor takes them out again.
 */
#include "terminal/LogFile.h"

#include <plotwheel/Diagnostics.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace vesperholm::terminal {

namespace {

// Qt's message handler is a plain function: it finds the installed log here.
std::mutex installedLock;
std::weak_ptr<LogFile>& installed() {
    static std::weak_ptr<LogFile> log;
    return log;
}

void toLog(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::shared_ptr<LogFile> log;
    {
        // Guards only the lookup; the write happens after it is released, under the log's own
        // lock.
        std::lock_guard guard(installedLock);
        log = installed().lock();
    }
    // In the order of QtMsgType's values, where QtInfoMsg is 4; a value past the end is labelled
    // debug.
    static const char* const kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    const QString line = QString::fromLatin1(kinds[type < 5 ? type : 0]) + ": " + message;
    if (log)
        log->write(line);
    else
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

struct LogFile::File {
    QFile file;
};

std::shared_ptr<LogFile> LogFile::open(const QString& dataFolder, bool verbose) {
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("logs"));
    QDir().mkpath(folder);
    return std::shared_ptr<LogFile>(
        new LogFile(QDir(folder).filePath(QStringLiteral("vesperholm-terminal.log")), verbose));
}

LogFile::LogFile(QString path, bool verbose)
    : path_(std::move(path)), verbose_(verbose), file_(std::make_unique<File>()) {
    file_->file.setFileName(path_);
    // A failed open is reported but not fatal: write() then sends each line to stderr.
    if (!file_->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        std::fprintf(stderr, "vesperholm-terminal: the log %s cannot be written (%s)\n",
                     path_.toLocal8Bit().constData(),
                     file_->file.errorString().toLocal8Bit().constData());
}

LogFile::~LogFile() {
    // A log that was never installed must leave the hooks alone, as they may belong to another.
    if (!installed_) return;
    plotwheel::setDiagnosticSink({});
    qInstallMessageHandler(nullptr);
}

void LogFile::write(const QString& line) {
    const QString stamped =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + line;
    std::lock_guard guard(lock_);
    bool written = false;
    if (file_->file.isOpen()) {
        // QFile::write returns -1 on failure, and the line then goes to stderr even when not
        // verbose.
        written = file_->file.write((stamped + QLatin1Char('\n')).toUtf8()) >= 0;
        file_->file.flush();
    }
    if (verbose_ || !written) std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

void LogFile::install() {
    installed_ = true;
    {
        std::lock_guard guard(installedLock);
        // Needs a shared_ptr owner already in place, so this cannot be called from the
        // constructor.
        installed() = weak_from_this();
    }
    std::weak_ptr<LogFile> weak = weak_from_this();
    plotwheel::setDiagnosticSink([weak](const std::string& line) {
        if (auto log = weak.lock()) log->write(QString::fromStdString(line));
    });
    qInstallMessageHandler(toLog);
}

} // namespace vesperholm::terminal
