/*
 * Keeps the folder of the analytics logs and appends JSON records to files in it. The folder is a
 * process-wide setting, looked up again at each append, so one given after a log object was made
 * still applies to it.
 */
#include "analytics/JsonLinesLog.h"

#include <async/Scheduler.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <mutex>

namespace vesperholm {

namespace {
// One lock for every log: appends are rare and short, and it also covers two objects that name
// the same file.
std::mutex appendLock;
} // namespace

namespace {
// Guards configuredFolder(). An append takes this lock while holding appendLock, so code that
// holds this one must not append, or the two could deadlock.
std::mutex folderLock;
QString& configuredFolder() {
    static QString folder;
    return folder;
}
} // namespace

void useAnalyticsFolderIn(const QString& dataFolder) {
    std::lock_guard guard(folderLock);
    // An empty data folder clears the setting, which stops the logging again.
    configuredFolder() =
        dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("analytics"));
}

QString analyticsFolder() {
    QString folder;
    {
        std::lock_guard guard(folderLock);
        folder = configuredFolder();
    }
    // Done after the lock is released. mkpath also succeeds when the folder exists, so it can run
    // on each call.
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

QString analyticsFile(const QString& name) {
    const QString folder = analyticsFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

JsonLinesLog::JsonLinesLog(QString fileName) : fileName_(std::move(fileName)) {}

QString JsonLinesLog::path() const {
    return analyticsFile(fileName_);
}

QJsonObject JsonLinesLog::record(const QString& call) {
    QDateTime now = async::Scheduler::shared().now().toUTC();
    return QJsonObject{{"at", now.toString(Qt::ISODateWithMs)}, {"call", call}};
}

bool JsonLinesLog::append(const QJsonObject& record) const {
    QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact);
    line.append('\n');

    std::lock_guard guard(appendLock);
    QFile file(path());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) return false;
    if (file.size() > 0) {
        // Starts as a newline, so a failed seek or read adds no extra line break.
        char last = '\n';
        // The seek only serves the read: in append mode the write still lands at the end.
        if (file.seek(file.size() - 1)) file.getChar(&last);
        if (last != '\n') line.prepend('\n'); // an earlier crash left a line unfinished
    }
    // Any added line break is part of the same write, and a short write counts as failure.
    return file.write(line) == line.size();
}

} // namespace vesperholm
