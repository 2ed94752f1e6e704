/*
 * Runs the tracker against fake providers that write what they receive into one shared log, then
 * compares that log line by line. Because all fakes share it, the log shows the order between
 * providers as well as the order of calls. The tests cover direct delivery, the queue before the
 * first install, its limit, and calls racing with an install. The last ones check how literals and
 * key names convert.
 */
#include <tallykit/Tracker.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace vesperholm::tallykit;

namespace {

// Writes "<tag> <call> <detail>" for every call it receives into a log shared by all fakes.
class RecordingProvider final : public Provider {
public:
    RecordingProvider(std::string tag, std::vector<std::string>& log, std::mutex& lock)
        : tag_(std::move(tag)), log_(log), lock_(lock) {}

    void reportLaunch(const LaunchOptions& options) override {
        note("launch " + options.value("from").toString().toStdString());
    }
    void identifyUser(const std::optional<QString>& id) override {
        // A dash stands for a missing value here and in recordEvent, where it keeps absent
        // parameters apart from an empty map, which logs 0.
        note("identify " + (id ? id->toStdString() : "-"));
    }
    void recordEvent(const QString& name, const std::optional<Parameters>& parameters) override {
        note("event " + name.toStdString() + " " +
             (parameters ? std::to_string(parameters->size()) : "-"));
    }
    void setUserProperties(const UserProperties& properties) override {
        note("properties " + std::to_string(properties.size()));
    }

private:
    // Takes its own lock, so the log stays whole even if the tracker were to let two calls through
    // at once.
    void note(const std::string& line) {
        std::lock_guard guard(lock_);
        log_.push_back(tag_ + " " + line);
    }
    std::string tag_;
    std::vector<std::string>& log_;
    std::mutex& lock_;
};

// The fakes hold references to log and lock, so a Hub must stay in place while they are in use.
// They must not write from a destructor: tracker is declared first and so is destroyed last, after
// log and lock.
struct Hub {
    Tracker tracker;
    std::vector<std::string> log;
    std::mutex lock;
    std::shared_ptr<Provider> provider(const std::string& tag) {
        return std::make_shared<RecordingProvider>(tag, log, lock);
    }
};

TEST(Tracker, HandsEveryCallToEachProviderInInstallOrder) {
    Hub hub;
    hub.tracker.install({hub.provider("a"), hub.provider("b")});
    hub.tracker.reportLaunch({{"from", "test"}});
    hub.tracker.identifyUser(std::nullopt);
    hub.tracker.recordEvent("filesScreen");
    hub.tracker.recordEvent("selectAnswer", Parameters{{"text", "Yes"}, {"id", "n1"}});
    hub.tracker.setUserProperties({{"isSoundOn", true}});
    // The log runs call by call, not provider by provider: both get the launch before either gets
    // the next call.
    EXPECT_EQ(hub.log, (std::vector<std::string>{"a launch test", "b launch test", "a identify -",
                                                 "b identify -", "a event filesScreen -",
                                                 "b event filesScreen -", "a event selectAnswer 2",
                                                 "b event selectAnswer 2", "a properties 1",
                                                 "b properties 1"}));
}

TEST(Tracker, KeepsCallsUntilTheFirstInstallThenHandsThemOverInOrder) {
    Hub hub;
    hub.tracker.setUserProperties({{"answersCount", 3}});
    hub.tracker.recordEvent("menuStartScreen");
    hub.tracker.install({}); // nobody to hand them to yet
    // An install without providers must not count as the first one, or these two calls would be
    // lost.
    EXPECT_EQ(hub.tracker.pending(), 2u);
    EXPECT_TRUE(hub.log.empty());

    hub.tracker.install({hub.provider("a"), hub.provider("b")});
    EXPECT_EQ(hub.tracker.pending(), 0u);
    // Installed after the queue was handed over, so this one gets no kept calls, only the identify
    // that follows.
    hub.tracker.install({hub.provider("late")});
    hub.tracker.identifyUser(QString("u1"));
    EXPECT_EQ(hub.log,
              (std::vector<std::string>{"a properties 1", "b properties 1",
                                        "a event menuStartScreen -", "b event menuStartScreen -",
                                        "a identify u1", "b identify u1", "late identify u1"}));
}

TEST(Tracker, KeepsOnlyTheNewestCallsBeforeInstall) {
    Hub hub;
    // Calls are named 0 to 260, which is 261 for 256 places. The first five, 0 to 4, are dropped,
    // so the log starts at 5 and ends at 260.
    const std::size_t extra = 5;
    for (std::size_t i = 0; i < Tracker::pendingLimit + extra; ++i)
        hub.tracker.recordEvent(QString::number(i));
    EXPECT_EQ(hub.tracker.pending(), Tracker::pendingLimit);
    hub.tracker.install({hub.provider("a")});
    ASSERT_EQ(hub.log.size(), Tracker::pendingLimit);
    EXPECT_EQ(hub.log.front(), "a event " + std::to_string(extra) + " -");
    EXPECT_EQ(hub.log.back(),
              "a event " + std::to_string(Tracker::pendingLimit + extra - 1) + " -");
}

TEST(Tracker, CallsFromSeveralThreadsAroundInstallReachEveryProviderOnceInOneOrder) {
    Hub hub;
    const int threads = 4;
    const int perThread = 50; // together below the kept-call limit, so none is dropped
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
                hub.tracker.recordEvent(QString("%1.%2").arg(t).arg(i));
        });
    // Runs while the workers may still be recording, so some calls can arrive through the queue
    // and others directly. The checks below hold however the two are split.
    hub.tracker.install({hub.provider("a"), hub.provider("b")});
    for (auto& worker : workers)
        worker.join();

    std::vector<std::string> a, b;
    // Splits the log by its one-letter tag and cuts the tag and the space, so "a event 2.17 -"
    // becomes "event 2.17 -" and the two lists can be compared.
    for (const auto& line : hub.log)
        (line[0] == 'a' ? a : b).push_back(line.substr(2));
    ASSERT_EQ(a.size(), std::size_t(threads * perThread));
    EXPECT_EQ(a, b);
    // A set drops repeats, so equal sizes mean that no call was delivered twice; with the count of
    // 200 above, none is missing either.
    EXPECT_EQ(std::set<std::string>(a.begin(), a.end()).size(), a.size());
    // Each thread's own calls keep their order.
    for (int t = 0; t < threads; ++t) {
        int last = -1;
        for (const auto& line : a) {
            // From "event 2.17 -" this takes "2.17", whose parts are the thread, 2, and its call
            // number, 17.
            QString name = QString::fromStdString(line).section(' ', 1, 1);
            if (name.section('.', 0, 0).toInt() != t) continue;
            int i = name.section('.', 1, 1).toInt();
            EXPECT_GT(i, last);
            last = i;
        }
    }
}

TEST(TrackerValues, LiteralsLandOnTheIntendedAlternative) {
    // A string literal must not decay to the boolean, nor an int to it.
    EXPECT_TRUE(std::holds_alternative<QString>(ParameterValue("later")));
    EXPECT_TRUE(std::holds_alternative<qint64>(ParameterValue(3)));
    EXPECT_TRUE(std::holds_alternative<bool>(ParameterValue(false)));
    EXPECT_TRUE(std::holds_alternative<QString>(PropertyValue("en")));
    EXPECT_TRUE(std::holds_alternative<qint64>(PropertyValue(5)));
    EXPECT_TRUE(std::holds_alternative<bool>(PropertyValue(true)));
    // The list is spelled out because a bare string literal selects the QString alternative, as
    // shown above.
    EXPECT_TRUE(std::holds_alternative<QStringList>(PropertyValue(QStringList{"e1"})));
    EXPECT_TRUE(isText(ParameterKey("id")));
    EXPECT_FALSE(isText(ParameterKey(PredefinedKey::achievementId)));
}

TEST(TrackerValues, KeyNames) {
    std::set<QString> names;
    for (auto key : {PredefinedKey::achievementId, PredefinedKey::itemId, PredefinedKey::itemName,
                     PredefinedKey::contentType, PredefinedKey::level, PredefinedKey::score,
                     PredefinedKey::value, PredefinedKey::success, PredefinedKey::method}) {
        EXPECT_FALSE(keyName(key).isEmpty());
        names.insert(keyName(ParameterKey(key)));
    }
    // Two keys with the same name would fall together in the set and bring it below nine. A new
    // enumerator has to be added to the loop and to this count.
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(keyName(ParameterKey(PredefinedKey::achievementId)), "achievement_id");
    EXPECT_EQ(keyName(ParameterKey("endId")), "endId");
}

} // namespace
