// The game's own story, played by the scripted client to an ending in each language it ships.
// Robert's hours offline are skipped: the client's wait for him is tested on the fixture story.
// A whole playthrough takes minutes under the sanitizers on a busy machine: a wide limit.

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString client = QStringLiteral(VESPERHOLM_TERMINAL_CLIENT);
const QString shipped = QStringLiteral(VESPERHOLM_SHIPPED_RESOURCES);

struct ShippedRun {
    const char* locale;
    const char* rule;
    const char* robert; // how the client names him
    const char* end;    // the ending's banner
};

// In test names: the language and the autopilot's rule.
void PrintTo(const ShippedRun& run, std::ostream* out) {
    *out << run.locale << ", --autopilot " << run.rule;
}

class ShippedPlay : public testing::TestWithParam<ShippedRun> {};

TEST_P(ShippedPlay, ReachesAnEnding) {
    const ShippedRun run = GetParam();
    QTemporaryDir root;
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VESPERHOLM_AUDIO", "silent");
    environment.insert("LANG", run.locale);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(client, {"--data-root", root.path() + "/home", "--keychain",
                           root.path() + "/keychain", "--resources", shipped, "--autopilot",
                           run.rule, "--seed", "7", "--virtual-time", "--skip-offline"});
    ASSERT_TRUE(process.waitForFinished(600000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_EQ(process.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromUtf8(run.robert))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(QString::fromUtf8(run.end) + R"(\(\d+\) —)")))
        << out.right(2000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedPlay,
    testing::Values(ShippedRun{"en_US.UTF-8", "first", "Robert: ", "— the end "},
                    ShippedRun{"ru_RU.UTF-8", "random", "Роберт: ", "— конец "}),
    [](const auto& info) {
        return std::string(info.param.locale).substr(0, 2) + "_" + info.param.rule;
    });

} // namespace
