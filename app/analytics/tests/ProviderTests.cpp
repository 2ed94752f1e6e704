/*
 * Checks what product analytics, platform analytics and crash reporting receive when the program
 * talks to a single tracker. The tests share the AnalyticsHub fixture: they prepare keys or early
 * calls, install and launch, use the tracker, then read back the JSON-lines logs and compare them
 * with the expected records. Set-up order matters, because a key has to be in place before
 * installation and calls made before launch are expected to arrive afterwards. Two parameterised
 * suites cover event routing and key validation, and the last test pins the order of the provider
 * list without the fixture.
 */
#include "AnalyticsTesting.h"

#include <analytics/AdvertisingIdentifier.h>
#include <analytics/AnalyticsConfiguration.h>
#include <analytics/AnalyticsProviders.h>

#include <QDir>
#include <QJsonArray>

using namespace vesperholm;
using namespace analyticstesting;
using tallykit::Parameters;
using tallykit::PredefinedKey;
using namespace std::chrono_literals;

namespace {

// One event and what each service should get from it. An absent optional and an empty object are
// different expectations: "rate" with empty parameters expects an empty object in both logs, while
// an event with no parameters expects no properties field and no platform event.
struct EventCase {
    const char* label;
    QString name;
    std::optional<Parameters> parameters;
    std::optional<QJsonObject> productProperties;  // absent: the event carries none
    std::optional<QJsonObject> platformParameters; // absent: not sent at all
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its label instead
// of the raw bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.label;
}

class EventRouting : public AnalyticsHub, public ::testing::WithParamInterface<EventCase> {};

// The clock moves on between launch and event, so an event stamped with the launch time would fail
// the comparison with now().
TEST_P(EventRouting, ReachesTheServicesThatCanTakeIt) {
    const EventCase& c = GetParam();
    installAndLaunch();
    clock->advance(5s);
    tracker.recordEvent(c.name, c.parameters);

    auto productEvents = calls(log("product.jsonl"), "logEvent");
    // The count is asserted, not just expected, because the lines below index the first element.
    ASSERT_EQ(productEvents.size(), 1u);
    EXPECT_EQ(productEvents[0].value("name").toString(), c.name);
    EXPECT_EQ(productEvents[0].value("at").toString(), now());
    // Presence is checked apart from content: toObject() gives an empty object for a missing field
    // too, so the comparison below could not tell the two apart.
    EXPECT_EQ(productEvents[0].contains("properties"), c.productProperties.has_value());
    if (c.productProperties) {
        EXPECT_EQ(productEvents[0].value("properties").toObject(), *c.productProperties);
    }

    auto platformEvents = calls(log("platform.jsonl"), "logEvent");
    // Platform analytics takes the whole event or none of it. In "oneKeyNotText" the key "name" is
    // text but itemId is a predefined key, so no platform event is expected, while product
    // analytics gets both values, the second as "item_id".
    ASSERT_EQ(platformEvents.size(), c.platformParameters ? 1u : 0u);
    if (c.platformParameters) {
        EXPECT_EQ(platformEvents[0].value("name").toString(), c.name);
        EXPECT_EQ(platformEvents[0].value("parameters").toObject(), *c.platformParameters);
    }
    EXPECT_TRUE(records(log("crashes.jsonl")).empty());
}

const QJsonObject answer{{"text", "Yes, I will"}, {"id", "n12"}};

// Labels become part of the test names, so each must be unique within the suite and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Events, EventRouting,
    ::testing::Values(
        EventCase{"withoutParameters", "filesScreen", std::nullopt, std::nullopt, std::nullopt},
        EventCase{"endingKeyIsNotText", "saveNewEnd", Parameters{{endingParameterKey, "end7"}},
                  QJsonObject{{"achievement_id", "end7"}}, std::nullopt},
        EventCase{"textKeys", "selectAnswer", Parameters{{"text", "Yes, I will"}, {"id", "n12"}},
                  answer, answer},
        EventCase{"integerValue", "activityIndicatorTap", Parameters{{"type", 3}},
                  QJsonObject{{"type", 3}}, QJsonObject{{"type", 3}}},
        EventCase{"booleanValue", "askPermission", Parameters{{"granted", false}},
                  QJsonObject{{"granted", false}}, QJsonObject{{"granted", false}}},
        EventCase{"oneKeyNotText", "pushArtifact",
                  Parameters{{"name", "music.3"}, {PredefinedKey::itemId, "a1"}},
                  QJsonObject{{"name", "music.3"}, {"item_id", "a1"}}, std::nullopt},
        EventCase{"emptyParameters", "rate", Parameters{}, QJsonObject{}, QJsonObject{}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnalyticsHub, UserPropertiesReachPlatformAnalyticsAsTextAndProductAnalyticsAsValues) {
    installAndLaunch();
    tracker.setUserProperties({{"isSoundOn", true},
                               {"isMusicOn", false},
                               {"answersCount", 5},
                               {"language", "en"},
                               {"progressEndings", QStringList{"end1", "end4"}}});

    // Platform analytics gets one call per property. Collecting them by name makes the check
    // independent of their order; a repeated name would keep its last value.
    std::map<QString, QString> platformProperties;
    for (const auto& record : calls(log("platform.jsonl"), "setUserProperty"))
        platformProperties[record.value("name").toString()] = record.value("value").toString();
    // Every value is flattened to text: true becomes "true", 5 becomes "5", and the list of end1
    // and end4 becomes "end1,end4".
    EXPECT_EQ(platformProperties, (std::map<QString, QString>{{"isSoundOn", "true"},
                                                              {"isMusicOn", "false"},
                                                              {"answersCount", "5"},
                                                              {"language", "en"},
                                                              {"progressEndings", "end1,end4"}}));

    auto product = calls(log("product.jsonl"), "setUserProperties");
    // Product analytics gets all five properties in a single call, with their JSON types kept, so
    // the list stays an array.
    ASSERT_EQ(product.size(), 1u);
    EXPECT_EQ(product[0].value("properties").toObject(),
              (QJsonObject{{"isSoundOn", true},
                           {"isMusicOn", false},
                           {"answersCount", 5},
                           {"language", "en"},
                           {"progressEndings", QJsonArray{"end1", "end4"}}}));
    EXPECT_TRUE(records(log("crashes.jsonl")).empty());
}

TEST_F(AnalyticsHub, AnAbsentIdentifierChangesNoUserId) {
    installAndLaunch();
    const std::vector<QString> logs{log("product.jsonl"), log("platform.jsonl"),
                                    log("crashes.jsonl")};
    // Whole files are compared byte for byte, so a record of any kind written for the absent
    // identifier would show, not just a setUserId call.
    std::vector<QByteArray> before;
    for (const auto& path : logs)
        before.push_back(fileBytes(path));

    EXPECT_FALSE(advertisingIdentifier().has_value()); // the desktop never allows tracking
    tracker.identifyUser(advertisingIdentifier());
    for (std::size_t i = 0; i < logs.size(); ++i)
        EXPECT_EQ(fileBytes(logs[i]), before[i]) << logs[i].toStdString();

    // The same call with a real id must reach all three logs, which shows that the silence above
    // came from the absent identifier and not from a disconnected service.
    tracker.identifyUser(QString("player-1"));
    for (const auto& path : logs) {
        auto ids = calls(path, "setUserId");
        ASSERT_EQ(ids.size(), 1u) << path.toStdString();
        EXPECT_EQ(ids[0].value("userId").toString(), "player-1");
    }
}

TEST_F(AnalyticsHub, LaunchInitialisesProductAnalyticsOnlyWithAStableDeviceId) {
    installAndLaunch();
    auto initialised = records(log("product.jsonl"));
    // Launch alone leaves exactly one product record; the other two logs must still be empty at
    // this point.
    ASSERT_EQ(initialised.size(), 1u);
    EXPECT_EQ(initialised[0].value("call").toString(), "initialize");
    EXPECT_FALSE(product->deviceId().isEmpty());
    EXPECT_EQ(initialised[0].value("deviceId").toString(), product->deviceId());
    // The log identifies the key by its fingerprint, never by the key itself.
    EXPECT_EQ(initialised[0].value("keyFingerprint").toString(),
              AnalyticsConfiguration::fingerprint(validKey));
    EXPECT_TRUE(records(log("platform.jsonl")).empty());
    EXPECT_TRUE(records(log("crashes.jsonl")).empty());

    // A second client stands in for the next run of the program: it must come up with the same
    // device id, so the id has to outlive the client that first used it.
    ProductAnalyticsClient nextRun;
    ASSERT_TRUE(nextRun.initialize(QString(validKey)));
    EXPECT_EQ(nextRun.deviceId(), product->deviceId());
}

// With the properties set at minute 0, installation at minute 1 and launch at minute 2, the
// product log must hold initialize stamped minute 2, followed by setUserProperties stamped minute
// 1. A held call is therefore sent after initialisation but keeps the time of installation.
TEST_F(AnalyticsHub, CallsBeforeLaunchReachProductAnalyticsOnceItIsInitialised) {
    tracker.setUserProperties(
        {{"answersCount", 4}}); // as the answer counter does while the program is built
    clock->advance(1min);
    install();
    // Taken before the clock moves again, since the held call is compared with this moment and not
    // with launch.
    const QString installed = now();
    clock->advance(1min);
    tracker.reportLaunch();

    auto platformProperties = calls(log("platform.jsonl"), "setUserProperty");
    ASSERT_EQ(platformProperties.size(), 1u);
    EXPECT_EQ(platformProperties[0].value("value").toString(), "4");

    auto product = records(log("product.jsonl"));
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(product[0].value("call").toString(), "initialize");
    EXPECT_EQ(product[0].value("at").toString(), now());
    EXPECT_EQ(product[1].value("call").toString(), "setUserProperties");
    EXPECT_EQ(product[1].value("at").toString(), installed);
    EXPECT_EQ(product[1].value("properties").toObject(), (QJsonObject{{"answersCount", 4}}));
}

// A missing key silences product analytics alone: the event still reaches platform analytics.
TEST_F(AnalyticsHub, WithoutAKeyProductAnalyticsSendsNothingAndSaysSoOnce) {
    givenKey.reset();
    MessageCapture capture;
    tracker.setUserProperties({{"answersCount", 4}});
    installAndLaunch();
    tracker.recordEvent("selectAnswer", Parameters{{"text", "No"}, {"id", "n2"}});
    // Launch is reported again so that the single message expected below proves the notice is not
    // repeated.
    tracker.reportLaunch();

    EXPECT_FALSE(product->isInitialized());
    EXPECT_TRUE(product->deviceId().isEmpty());
    EXPECT_TRUE(records(log("product.jsonl")).empty());
    EXPECT_EQ(calls(log("platform.jsonl"), "logEvent").size(), 1u);
    EXPECT_EQ(capture.messages().filter("Product analytics is off").size(), 1);
}

// The two places a key can come from, and whether product analytics should end up on. An absent
// configFile means no file is written.
struct KeyCase {
    const char* label;
    std::optional<QByteArray> given; // by the program's environment
    std::optional<QByteArray> configFile;
    bool on;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.label;
}

class KeyConfiguration : public AnalyticsHub, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyConfiguration, ValidKeysTurnProductAnalyticsOnAndNoKeyIsEverWrittenOut) {
    const KeyCase& c = GetParam();
    givenKey = c.given ? std::optional(QString::fromUtf8(*c.given)) : std::nullopt;
    // The QFile closes at the end of this block, which flushes the content before installation can
    // read it.
    if (c.configFile) {
        QFile file(AnalyticsConfiguration::configFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*c.configFile);
    }

    MessageCapture capture;
    installAndLaunch();
    tracker.recordEvent("selectAnswer", Parameters{{"text", "Yes"}, {"id", "n1"}});
    EXPECT_EQ(product->isInitialized(), c.on);
    EXPECT_EQ(calls(log("product.jsonl"), "logEvent").size(), c.on ? 1u : 0u);

    // The valid key is searched for in every case, including those where it comes from the config
    // file. The given key is trimmed first: with its surrounding space and newline, a leaked bare
    // key would not match.
    QStringList secrets{validKey};
    if (c.given) secrets << QString::fromUtf8(*c.given).trimmed();
    QDir folder(roots.data.path() + "/analytics");
    for (const QString& name : folder.entryList(QDir::Files)) {
        // The config file is where a key is meant to stand, so finding one there is no leak.
        if (name == "config.json") continue;
        QByteArray content = fileBytes(folder.filePath(name));
        for (const auto& secret : secrets)
            EXPECT_FALSE(content.contains(secret.toUtf8())) << name.toStdString();
    }
    for (const QString& message : capture.messages())
        for (const auto& secret : secrets)
            EXPECT_FALSE(message.contains(secret)) << message.toStdString();
}

// Builds a one-field JSON object around the key: "ab" gives {"productAnalyticsKey": "ab"}. The key
// goes in unescaped, so it must not contain quotes or backslashes.
QByteArray configWith(const char* key) {
    return QByteArray(R"({"productAnalyticsKey": ")") + key + "\"}";
}

// A usable key is 32 lowercase hex digits once outer whitespace is trimmed. The rejected ones miss
// by little: 31 or 33 digits, a "g" in sixteenth place, or a space replacing one digit at the
// right length. "environmentWinsOverFile" pairs an uppercase key with a valid file and expects
// off, so a bad environment key does not fall back to the file.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyConfiguration,
    ::testing::Values(
        KeyCase{"environment", QByteArray(validKey), std::nullopt, true},
        KeyCase{"environmentTrimmed", QByteArray(" ") + validKey + "\n", std::nullopt, true},
        KeyCase{"configFile", std::nullopt, configWith(validKey), true},
        KeyCase{"nowhere", std::nullopt, std::nullopt, false},
        KeyCase{"environmentWinsOverFile", QByteArray("0123456789ABCDEF0123456789ABCDEF"),
                configWith(validKey), false},
        KeyCase{"uppercase", QByteArray("0123456789ABCDEF0123456789ABCDEF"), std::nullopt, false},
        KeyCase{"tooShort", QByteArray("0123456789abcdef0123456789abcde"), std::nullopt, false},
        KeyCase{"tooLong", QByteArray("0123456789abcdef0123456789abcdef0"), std::nullopt, false},
        KeyCase{"notHex", QByteArray("0123456789abcdeg0123456789abcdef"), std::nullopt, false},
        KeyCase{"innerSpace", QByteArray("0123456789abcdef 123456789abcdef"), std::nullopt, false},
        KeyCase{"malformedFile", std::nullopt, QByteArray("productAnalyticsKey=") + validKey,
                false}),
    [](const auto& info) { return std::string(info.param.label); });

// The cast yields null for any other type, so each line fixes both the kind of provider and its
// position.
TEST(AnalyticsProviders, InstallsProductThenPlatformThenCrashReporting) {
    TemporaryRoots roots;
    auto providers = analyticsProviders(AnalyticsClients::shared());
    ASSERT_EQ(providers.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ProductAnalytics>(providers[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<PlatformAnalytics>(providers[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<CrashReportingInstance>(providers[2]));
}

} // namespace
