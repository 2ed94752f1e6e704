/*
 * Checks how OnlineConfig drives its client: what it calls on construction, when it activates, and
 * that a fetch completes exactly once. Most tests use a fake that notes each call as text and
 * answers on the caller's thread, so the order can be compared directly. The last one runs the
 * offline client for real and reads its log, waiting on a promise because that answer comes from
 * another thread.
 */
#include <TemporaryRoots.h>
#include <analytics/JsonLinesLog.h>
#include <analytics/OfflineRemoteConfig.h>
#include <analytics/OnlineConfig.h>
#include <async/Futures.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vesperholm;
using Status = RemoteConfigClient::FetchStatus;

// The status by name, in test names and failures.
namespace vesperholm {
// The enum's value indexes the array, so the names must keep the order of FetchStatus. It stands
// in the enum's namespace because GoogleTest finds it by argument-dependent lookup.
void PrintTo(RemoteConfigClient::FetchStatus status, std::ostream* out) {
    const char* const names[] = {"noFetchYet", "success", "failure", "throttled"};
    *out << names[int(status)];
}
} // namespace vesperholm

namespace {

// Answers at once with the status it is given; holds activations until told to finish them.
class FakeRemoteConfig final : public RemoteConfigClient {
public:
    void setSettings(const Settings& s) override {
        settings = s;
        calls.push_back("settings");
    }
    void setDefaults(const QVariantMap& defaults) override {
        calls.push_back("defaults " + std::to_string(defaults.size()));
    }
    void activate(std::function<void(bool)> completion) override {
        // An empty completion is noted differently, which tells the activation at construction
        // from the one after a fetch.
        calls.push_back(completion ? "activate" : "activate without waiting");
        if (completion) activations.push_back(std::move(completion));
    }
    void fetch(std::chrono::seconds expiration, std::function<void(Status)> completion) override {
        calls.push_back("fetch " + std::to_string(expiration.count()));
        // With answers at 2 the fake breaks the rule of answering exactly once, to test that the
        // caller copes.
        for (int i = 0; i < answers; ++i)
            completion(status);
    }
    void finishActivations() {
        // Taking the list out first lets a completion ask for another activation without
        // disturbing the loop.
        auto pending = std::move(activations);
        for (auto& completion : pending)
            completion(true);
    }

    Status status = Status::failure;
    int answers = 1;
    // One second each differs from the client's defaults of 12 hours and 60 seconds, so finding
    // the defaults later proves that setSettings was called.
    Settings settings{std::chrono::seconds(1), std::chrono::seconds(1)};
    std::vector<std::string> calls;
    std::vector<std::function<void(bool)>> activations;
};

TEST(OnlineConfig, StartsWithTheClientsDefaultSettingsNoDefaultsAndActivatesWithoutWaiting) {
    auto client = std::make_shared<FakeRemoteConfig>();
    OnlineConfig config(client);
    EXPECT_EQ(client->calls,
              (std::vector<std::string>{"settings", "defaults 0", "activate without waiting"}));
    EXPECT_EQ(client->settings, RemoteConfigClient::Settings{});
    EXPECT_EQ(config.settings, RemoteConfigClient::Settings{});
    EXPECT_TRUE(config.defaults.isEmpty());
    EXPECT_EQ(config.remoteConfig, client);
}

class FetchOutcome : public ::testing::TestWithParam<Status> {};

TEST_P(FetchOutcome, CompletesOnceAndActivatesOnlyAfterSuccess) {
    auto client = std::make_shared<FakeRemoteConfig>();
    client->status = GetParam();
    OnlineConfig config(client);
    // Forgets the three calls made by the constructor, leaving only what the fetch causes.
    client->calls.clear();

    int completions = 0;
    config.fetch([&] { ++completions; });
    if (GetParam() == Status::success) {
        EXPECT_EQ(client->calls, (std::vector<std::string>{"fetch 3600", "activate"}));
        EXPECT_EQ(completions, 0); // not before the activation has finished
        client->finishActivations();
    } else {
        EXPECT_EQ(client->calls, (std::vector<std::string>{"fetch 3600"}));
    }
    // Without success the completion has already run inside fetch; with it, only finishActivations
    // brings it about.
    EXPECT_EQ(completions, 1);
}

// The printed status becomes part of each test's name, such as "throttled", so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Statuses, FetchOutcome,
                         ::testing::Values(Status::success, Status::noFetchYet, Status::failure,
                                           Status::throttled),
                         [](const auto& info) { return testing::PrintToString(info.param); });

// The status stays at failure, so each of the two answers would by itself lead straight to the
// completion.
TEST(OnlineConfig, AClientThatAnswersTwiceStillCompletesOnce) {
    auto client = std::make_shared<FakeRemoteConfig>();
    client->answers = 2;
    OnlineConfig config(client);
    int completions = 0;
    config.fetch([&] { ++completions; });
    EXPECT_EQ(completions, 1);
}

TEST(OnlineConfig, OfflineFetchFailsAndCompletesWithoutActivating) {
    TemporaryRoots roots;
    // Set before the config is built, because the constructor's calls must already reach the log.
    useAnalyticsFolderIn(roots.dataFolder());
    OnlineConfig config(std::make_shared<OfflineRemoteConfig>());
    async::Promise<async::Done> fetched;
    config.fetch([fetched] { fetched.resolve(async::Done{}); });
    // Blocks until the completion has run. Reading the log straight afterwards relies on the
    // client writing its fetch line before it answers.
    fetched.future().result(); // the answer comes from the background pool

    QFile log(roots.data.path() + "/analytics/remote-config.jsonl");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    std::vector<QJsonObject> lines;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (!line.isEmpty()) lines.push_back(QJsonDocument::fromJson(line).object());
    std::vector<QString> calls;
    for (const auto& line : lines)
        calls.push_back(line.value("call").toString());
    // The first three lines come from construction; a failed fetch adds its own line and no second
    // "activate".
    EXPECT_EQ(calls, (std::vector<QString>{"setSettings", "setDefaults", "activate", "fetch"}));
    EXPECT_EQ(lines.back().value("status").toString(), "failure");
    EXPECT_EQ(lines.back().value("expiration").toInt(), 3600);
    useAnalyticsFolderIn({});
}

} // namespace
