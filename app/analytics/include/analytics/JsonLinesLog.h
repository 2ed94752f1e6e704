#pragma once

#include <QJsonObject>
#include <QString>

namespace vesperholm {

// One service's log: a file under <data root>/analytics/ holding one JSON object per line, the
// stand-in for what the service would send. Each record goes out in a single append, and a line
// left unfinished by a crash is closed before the next one, so a crash loses at most its own line.
class JsonLinesLog {
public:
    explicit JsonLinesLog(QString fileName);

    // Resolved at each use, so the log follows the data root of the run.
    QString path() const;

    // A record of the call, stamped with the program's clock.
    static QJsonObject record(const QString& call);
    // Safe from any thread.
    bool append(const QJsonObject& record) const;

private:
    QString fileName_;
};

// Where the analytics logs go: "analytics" in the data folder the program gives at launch, made
// on first use. Until a program gives one, nothing is logged.
void useAnalyticsFolderIn(const QString& dataFolder);
QString analyticsFolder();
// A file in that folder; empty, which no file opens, until there is one.
QString analyticsFile(const QString& name);

} // namespace vesperholm
