#pragma once

// Runs the built vesperholm-story the way an author or a build script does.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

struct ToolRun {
    int exitCode = -1;
    QJsonObject json; // with --json
    QString output;
};

inline ToolRun runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(STORY_TOOL), arguments);
    tool.waitForFinished(120000);
    ToolRun run;
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    QByteArray out = tool.readAllStandardOutput();
    run.output = QString::fromUtf8(out);
    run.json = QJsonDocument::fromJson(out).object();
    return run;
}

inline QString fixture(const QString& name) {
    return QStringLiteral(FIXTURES_DIR) + "/" + name;
}
