// The client in Russian: every line of its own comes from the interface tables, so a Russian
// player meets no English word but the commands they type.

#include <utilities/StringTable.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString client = QStringLiteral(VESPERHOLM_TERMINAL_CLIENT);
const QString fixture = QStringLiteral(VESPERHOLM_PIPELINE_FIXTURE);
const QString shipped = QStringLiteral(VESPERHOLM_SHIPPED_RESOURCES);

// Lines that are the story's, not the client's: Robert's, the player's, the offered answers and
// the story's system lines.
bool isStoryLine(const QString& line) {
    static const QRegularExpression story(
        QStringLiteral(R"(^(Роберт: |\s*Вы: |   \[\d+\] |      · .* ·$))"));
    return story.match(line).hasMatch();
}

// What is left of a line of the client's once the words a player types are taken out.
QString withoutCommandWords(QString line) {
    static const QRegularExpression words(QStringLiteral(
        R"(\b(help|quit|files|open|endings|settings|set|skip|ok|no|language|fast|sounds|music|on|off|en|ru)\b|\[[re]\d+\])"));
    return line.remove(words);
}

TEST(RussianPlay, TheClientWritesNoEnglishOfItsOwn) {
    QTemporaryDir root;
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VESPERHOLM_AUDIO", "silent");
    environment.insert("LANG", "ru_RU.UTF-8");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(client, {"--data-root", root.path() + "/home", "--keychain",
                           root.path() + "/keychain", "--resources", shipped, "--story",
                           fixture + "/Vesperholm.xml", "--autopilot", "first", "--virtual-time"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_EQ(process.exitCode(), 0) << out.toStdString();

    for (const char* expected : {"— начинается новая история —", "Роберт печатает…",
                                 "Роберт: ", "    Вы: ", "Найдено концовок: ", "— конец (1) —"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                               << out.toStdString();
    for (const QString& line : out.split('\n')) {
        if (isStoryLine(line)) continue;
        EXPECT_FALSE(withoutCommandWords(line).contains(QRegularExpression("[A-Za-z]")))
            << line.toStdString();
    }
}

// The fixture story's interface table holds the terminal's texts as the game ships them.
TEST(RussianPlay, TheFixturesInterfaceTextsAreTheShippedEnglishOnes) {
    const QString path = fixture + "/strings/en/Localizable.ts";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    const auto fixtureTable = vesperholm::StringTable::read(path);
    const auto english = vesperholm::StringTable::read(shipped + "/strings/en/Localizable.ts");
    int keys = 0;
    for (const auto& match :
         QRegularExpression(QStringLiteral(R"re(id="([^"]+)")re")).globalMatch(xml)) {
        ++keys;
        EXPECT_EQ(fixtureTable.text(match.captured(1)), english.text(match.captured(1)))
            << match.captured(1).toStdString();
    }
    EXPECT_GT(keys, 0);
}

} // namespace
