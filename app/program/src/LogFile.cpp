/*
 * Gathers messages from two process-wide hooks, Qt's message handler and the engine's diagnostic
 * sink, into write(), which makes room, appends and flushes under one lock. The hooks hold only
 * weak references, so the log lives as long as its owners keep it, and the destructor takes the
 * hooks out again. The file's size is counted in memory, starting from what earlier launches left.
 */
#include "program/LogFile.h"

#include <plotwheel/Diagnostics.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace vesperholm::program {

namespace {

// Qt's message handler is a plain function: it finds the installed log here.
std::mutex installedLock;
std::weak_ptr<LogFile>& installed() {
    static std::weak_ptr<LogFile> log;
    return log;
}

// The strong reference taken under the lock keeps the log alive during write(), and the lock is
// released before any file work. With no live log the line goes to standard error.
void toLog(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::shared_ptr<LogFile> log;
    {
        std::lock_guard guard(installedLock);
        log = installed().lock();
    }
    // In the order of QtMsgType's values, where info is 4 and comes after fatal.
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
    qint64 size = 0;
};

std::shared_ptr<LogFile> LogFile::open(const QString& dataFolder, const QString& program,
                                       bool verbose, qint64 capBytes) {
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("logs"));
    QDir().mkpath(folder);
    // The constructor is private, so std::make_shared cannot reach it. Shared ownership is
    // required, because install() relies on weak_from_this().
    return std::shared_ptr<LogFile>(new LogFile(
        program, QDir(folder).filePath(program + QStringLiteral(".log")), verbose, capBytes));
}

LogFile::LogFile(QString program, QString path, bool verbose, qint64 capBytes)
    : program_(std::move(program)), path_(std::move(path)), verbose_(verbose), capBytes_(capBytes),
      file_(std::make_unique<File>()) {
    file_->file.setFileName(path_);
    if (!file_->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        std::fprintf(stderr, "%s: the log %s cannot be written (%s)\n",
                     program_.toLocal8Bit().constData(), path_.toLocal8Bit().constData(),
                     file_->file.errorString().toLocal8Bit().constData());
        // The file stays closed, which write() takes as the sign to use standard error.
        return;
    }
    file_->size = file_->file.size();
}

LogFile::~LogFile() {
    // A log that was never installed must leave the hooks of another one alone.
    if (!installed_) return;
    plotwheel::setDiagnosticSink({});
    qInstallMessageHandler(nullptr);
}

void LogFile::makeRoomFor(qint64 bytes) {
    // An empty log takes even a line larger than the cap, since a new file would not help. With a
    // cap of 4096 and lines of 129 bytes, 31 lines make 3999; one more would make 4128, so the
    // file is replaced first.
    if (!file_->file.isOpen() || file_->size == 0 || file_->size + bytes <= capBytes_) return;
    file_->file.close();
    const QString old = path_ + QStringLiteral(".1");
    // QFile::rename() does not overwrite an existing file, so the older log has to go first.
    QFile::remove(old);
    QFile::rename(path_, old);
    file_->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    file_->size = file_->file.isOpen() ? file_->file.size() : 0;
}

void LogFile::write(const QString& line) {
    const QByteArray stamped =
        (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + line +
         QLatin1Char('\n'))
            .toUtf8();
    std::lock_guard guard(lock_);
    makeRoomFor(stamped.size());
    bool written = false;
    if (file_->file.isOpen()) {
        written = file_->file.write(stamped) >= 0;
        file_->file.flush();
        if (written) file_->size += stamped.size();
    }
    if (verbose_ || !written) std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

void LogFile::install() {
    installed_ = true;
    {
        std::lock_guard guard(installedLock);
        installed() = weak_from_this();
    }
    if (verbose_) {
        std::weak_ptr<LogFile> weak = weak_from_this();
        plotwheel::setDiagnosticSink([weak](const std::string& line) {
            if (auto log = weak.lock()) log->write(QString::fromStdString(line));
        });
    } else {
        // The diagnostics need a sink that drops them: with none set, as after the destructor,
        // they would go to standard output.
        plotwheel::setDiagnosticSink([](const std::string&) {});
    }
    qInstallMessageHandler(toLog);
}

} // namespace vesperholm::program
