#include "analytics/JsonLinesLog.h"

#include <async/Scheduler.h>
#include <dataroot/DataRoot.h>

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

QString analyticsFolder() {
    QString folder = dataroot::dataRoot() + "/analytics";
    QDir().mkpath(folder);
    return folder;
}

JsonLinesLog::JsonLinesLog(QString fileName) : fileName_(std::move(fileName)) {}

QString JsonLinesLog::path() const {
    return analyticsFolder() + "/" + fileName_;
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
        char last = '\n';
        if (file.seek(file.size() - 1)) file.getChar(&last);
        if (last != '\n') line.prepend('\n'); // an earlier crash left a line unfinished
    }
    return file.write(line) == line.size();
}

} // namespace vesperholm
