// The terminal client as a player meets it: a separate process on a data root of its own.

#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString client = QStringLiteral(VESPERHOLM_TERMINAL_CLIENT);
const QString fixture = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE);

class TerminalClientTest : public ::testing::Test {
protected:
    QStringList arguments(QStringList more) const {
        return QStringList{"--data-root",  root.path() + "/home", "--keychain", root.path() + "/keychain",
                           "--resources", fixture,              "--story",    fixture + "/Vesperholm.xml",
                           "--autopilot", "first"} +
               more;
    }
    void prepare(QProcess& process) const {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VESPERHOLM_AUDIO", "silent");
        environment.insert("LANG", "en_US.UTF-8");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
    }
    // Robert's and the player's lines, in the order printed.
    static QStringList chatLines(const QString& output) {
        QStringList lines;
        for (const QString& line : output.split('\n'))
            if (line.startsWith("Robert: ") || line.trimmed().startsWith("You: "))
                lines << line.trimmed().section("   [", 0, 0);
        return lines;
    }
    // Read straight from the file the client wrote, as another program would.
    std::vector<std::string> storedIds() const {
        std::vector<std::string> ids;
        sqlite3* db = nullptr;
        QByteArray path = (root.path() + "/home/records.sqlite").toUtf8();
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* rows = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT id FROM messages ORDER BY rowid", -1, &rows, nullptr) ==
                SQLITE_OK)
                while (sqlite3_step(rows) == SQLITE_ROW)
                    ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
            sqlite3_finalize(rows);
        }
        sqlite3_close(db);
        return ids;
    }

    QTemporaryDir root;
};

const QStringList wholeStory = {"Robert: Hello?", "Robert: I can hear something.",
                                "Robert: It sounds like a generator.", "Robert: I found a lamp.",
                                "You: Light it", "Robert: It burns."};

TEST_F(TerminalClientTest, ScriptedPlayReachesAnEndingInVirtualTime) {
    QProcess process;
    prepare(process);
    process.start(client, arguments({"--virtual-time"}));
    ASSERT_TRUE(process.waitForFinished(60000));
    QString output = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(chatLines(output), wholeStory);
    EXPECT_TRUE(output.contains("— the end (1) —"));
}

TEST_F(TerminalClientTest, AKilledRunContinuesWithNoLineLostOrDoubled) {
    QProcess first;
    prepare(first);
    first.start(client, arguments({"--time-scale", "3"}));
    ASSERT_TRUE(first.waitForStarted());
    QString seen;
    QDeadlineTimer deadline(60000);
    // Between the two lines of one message.
    while (!seen.contains("I can hear something.") && !deadline.hasExpired() &&
           first.state() == QProcess::Running) {
        first.waitForReadyRead(100);
        seen += QString::fromUtf8(first.readAllStandardOutput());
    }
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(seen.contains("I can hear something.")) << seen.toStdString();
    EXPECT_FALSE(seen.contains("It sounds like a generator.")) << "killed too late to show anything";

    QProcess second;
    prepare(second);
    second.start(client, arguments({"--time-scale", "3"}));
    ASSERT_TRUE(second.waitForFinished(60000));
    QString output = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(second.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(chatLines(output), wholeStory) << "the second run shows the whole chat once";
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"FX01", "FX02", "FX03", "FX03_2", "FX06", "FX07", "FX09"}));
}

} // namespace
