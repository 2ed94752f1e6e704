// The log: kept to its cap with one old file beside it, the story's diagnostics only with
// --verbose, library messages always.

#include <program/LogFile.h>

#include <plotwheel/Diagnostics.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using vesperholm::program::LogFile;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LogFile, StaysUnderItsCapAndKeepsOneOldFile) {
    QTemporaryDir root;
    constexpr qint64 cap = 4096;
    const QString line(100, QLatin1Char('x'));
    for (int launch = 0; launch < 2; ++launch) { // a later launch appends, and keeps to the cap too
        auto log = LogFile::open(root.path(), "prog", false, cap);
        for (int i = 0; i < 500; ++i)
            log->write(QStringLiteral("%1 %2").arg(i).arg(line));
        EXPECT_EQ(log->path(), root.path() + "/logs/prog.log");
    }
    const QString path = root.path() + "/logs/prog.log";
    EXPECT_LE(QFileInfo(path).size(), cap);
    EXPECT_LE(QFileInfo(path + ".1").size(), cap);
    EXPECT_GT(QFileInfo(path + ".1").size(), cap - 200); // the old file was full, one line short
    EXPECT_EQ(QDir(root.path() + "/logs").entryList(QDir::Files),
              (QStringList{"prog.log", "prog.log.1"}));
    // The newest lines are in the log, the ones just before them in the old file.
    EXPECT_TRUE(contents(path).endsWith("499 " + line.toUtf8() + "\n"));
    EXPECT_TRUE(contents(path + ".1").contains(" " + line.toUtf8() + "\n"));
}

TEST(LogFile, TakesTheStorysDiagnosticsOnlyWhenVerbose) {
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        QTemporaryDir root;
        testing::internal::CaptureStderr();
        {
            auto log = LogFile::open(root.path(), "prog", verbose);
            log->install();
            plotwheel::writeDiagnostic("🏪 conditions TRUE [lamp]");
            qWarning("a library warning");
        }
        const std::string err = testing::internal::GetCapturedStderr();
        const QByteArray logged = contents(root.path() + "/logs/prog.log");
        EXPECT_TRUE(logged.contains("warning: a library warning"));
        EXPECT_EQ(logged.contains("conditions TRUE"), verbose);
        EXPECT_EQ(err.find("conditions TRUE") != std::string::npos, verbose);
        EXPECT_EQ(err.find("a library warning") != std::string::npos, verbose);
    }
    // Gone with the log: the engine's lines find standard output again.
    testing::internal::CaptureStdout();
    plotwheel::writeDiagnostic("after the log");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "after the log\n");
}

} // namespace
