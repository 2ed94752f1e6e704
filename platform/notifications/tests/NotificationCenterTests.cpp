/*
 * Drives the centre on a virtual clock with a presenter that just records, so intervals of months
 * pass without waiting. Tests build a centre with start or startGranted, read its state through
 * helpers that return what a completion brought, and move time with the clock. Destroying the
 * centre and calling start again on the same data folder stands for a restart; the fixture's
 * clock, presenter and state file outlive it. Answers, deliveries and completions are queued, so
 * the clock must settle or advance before they are checked.
 */
#include <CapturedWarnings.h>

#include <TemporaryRoots.h>
#include <async/Scheduler.h>
#include <notifications/NotificationCenter.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

using namespace vesperholm::notifications;
using namespace std::chrono_literals;
using vesperholm::async::Scheduler;
using vesperholm::async::VirtualScheduler;

namespace {

// Shared by the centres of one test, so its lists grow across restarts: a size unchanged after
// start means nothing was shown again.
class FakePresenter : public Presenter {
public:
    void show(const DeliveredNotification& notification) override { shown.push_back(notification); }
    void withdraw(const QStringList& identifiers) override { withdrawn += identifiers; }

    std::vector<DeliveredNotification> shown;
    QStringList withdrawn;
};

NotificationRequest request(const QString& identifier, std::chrono::milliseconds after,
                            const QString& body = "I'm back") {
    return {identifier, {"Robert", body, true, std::nullopt, {}}, {after}};
}

template <class T> QStringList identifiers(const std::vector<T>& items) {
    QStringList ids;
    for (const auto& item : items) {
        if constexpr (std::is_same_v<T, NotificationRequest>)
            ids.append(item.identifier);
        else
            ids.append(item.request.identifier);
    }
    return ids;
}

class NotificationCenterTest : public ::testing::Test {
protected:
    // Must come before a centre is created, since Core takes its time and wake-ups from
    // Scheduler::shared().
    void SetUp() override { Scheduler::setShared(clock); }
    void TearDown() override { Scheduler::setShared(nullptr); }

    // A start of the program: the centre comes up and shows what fell due meanwhile.
    std::unique_ptr<NotificationCenter> start(AuthorizationAsker asker = fixedAnswer(true)) {
        auto center =
            std::make_unique<NotificationCenter>(roots.dataFolder(), presenter, std::move(asker));
        clock->settle();
        return center;
    }

    // The grant is written to the state file, so a plain start later in the same test may show
    // notifications too.
    std::unique_ptr<NotificationCenter> startGranted() {
        auto center = start();
        center->requestAuthorization(AuthorizationOption::alert, nullptr);
        clock->settle();
        return center;
    }

    // Runs a call whose completion arrives on the main queue and returns what it brought.
    template <class T, class Call> T completed(Call call) {
        // Tells a completion that was not called from one that brought a default value. Capturing
        // it by reference relies on settle running the completion before this returns.
        std::optional<T> value;
        call([&](T v) { value = std::move(v); });
        clock->settle();
        EXPECT_TRUE(value.has_value());
        return value.value_or(T{});
    }
    std::vector<NotificationRequest> pending(NotificationCenter& center) {
        return completed<std::vector<NotificationRequest>>(
            [&](auto done) { center.pendingRequests(done); });
    }
    std::vector<DeliveredNotification> delivered(NotificationCenter& center) {
        return completed<std::vector<DeliveredNotification>>(
            [&](auto done) { center.deliveredNotifications(done); });
    }
    AuthorizationStatus status(NotificationCenter& center) {
        return completed<NotificationSettings>(
                   [&](auto done) { center.getNotificationSettings(done); })
            .authorizationStatus;
    }
    // Here T is itself optional: the outer one says the completion ran, the inner one is the
    // error. Success is therefore an empty result, hence ASSERT_FALSE around add in the tests.
    std::optional<NotificationError> add(NotificationCenter& center, NotificationRequest r) {
        return completed<std::optional<NotificationError>>(
            [&](auto done) { center.add(std::move(r), done); });
    }

    void removeStateFile() { QFile::remove(stateFile); }

    TemporaryRoots roots;
    QString stateFile = QDir(roots.data.path()).filePath("Notifications.json");
    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
    std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
};

// The parameter is the player's answer; Bool() runs the test once with false and once with true.
class AuthorizationTest : public NotificationCenterTest,
                          public ::testing::WithParamInterface<bool> {};

TEST_P(AuthorizationTest, AskedOnceAndRememberedAcrossStarts) {
    const bool granted = GetParam();
    int asked = 0;
    AuthorizationOptions askedFor;
    // The reply is kept instead of used at once, so the test can look at the centre while the
    // question is out.
    std::function<void(bool)> answer;
    auto center = start([&](AuthorizationOptions options, std::function<void(bool)> reply) {
        ++asked;
        askedFor = options;
        answer = std::move(reply);
    });
    EXPECT_EQ(status(*center), AuthorizationStatus::notDetermined);

    std::vector<std::pair<bool, bool>> answers; // granted, with an error
    auto record = [&](bool g, std::optional<NotificationError> e) {
        answers.emplace_back(g, e.has_value());
    };
    const AuthorizationOptions options = AuthorizationOption::alert | AuthorizationOption::sound;
    center->requestAuthorization(options, record);
    center->requestAuthorization(options, record); // while the question is still out
    clock->settle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(askedFor, options);
    EXPECT_TRUE(answers.empty());

    answer(granted);
    answer(!granted); // a second answer changes nothing
    clock->settle();
    // Decided by now, so this is answered from the stored status without the asker. With the two
    // that waited it makes three equal answers.
    center->requestAuthorization(options, record);
    clock->settle();
    const std::pair<bool, bool> expected(granted, false);
    EXPECT_EQ(answers, std::vector(3, expected));
    EXPECT_EQ(asked, 1);

    const auto determined = granted ? AuthorizationStatus::granted : AuthorizationStatus::denied;
    center.reset();
    int askedAgain = 0;
    // This asker counts calls and gives no answer, so the completion below can come only from the
    // status read back from the file.
    center = start([&](AuthorizationOptions, std::function<void(bool)>) { ++askedAgain; });
    EXPECT_EQ(status(*center), determined);
    center->requestAuthorization(options, record);
    clock->settle();
    EXPECT_EQ(askedAgain, 0);
    EXPECT_EQ(answers.back(), expected);
}

INSTANTIATE_TEST_SUITE_P(GrantedOrDenied, AuthorizationTest, ::testing::Bool());

TEST_F(NotificationCenterTest, PendingRequestsAreAddedReplacedRemovedAndKept) {
    auto center = startGranted();
    // Sound off, a badge and user data differ from what request() sets, so the comparison after
    // the restart covers those fields as well.
    NotificationRequest full{
        "a", {"Robert", "Back at last", false, 3, {{"kind", "reminder"}, {"n", 2}}}, {30min}};
    ASSERT_FALSE(add(*center, request("a", 10min)));
    ASSERT_FALSE(add(*center, request("b", 20min)));
    ASSERT_FALSE(add(*center, full)); // same identifier: replaces the first "a"
    EXPECT_EQ(pending(*center), (std::vector{request("b", 20min), full}));

    center.reset();
    center = start();
    EXPECT_EQ(pending(*center), (std::vector{request("b", 20min), full}));

    center->removePendingRequests({"b", "unknown"});
    EXPECT_EQ(identifiers(pending(*center)), QStringList{"a"});
    center->removeAllPendingRequests();
    EXPECT_TRUE(pending(*center).empty());

    // Goes past both the 20 and the 30 minute marks: wake-ups armed earlier may still come, but
    // must find nothing to show.
    clock->advance(1h);
    EXPECT_TRUE(presenter->shown.empty());
    center.reset();
    EXPECT_TRUE(pending(*start()).empty());
}

TEST_F(NotificationCenterTest, RefusesRequestsItCannotFire) {
    auto repeating = request("repeating", 1h);
    repeating.trigger.repeats = true;
    // Each differs from a valid request in one respect: no identifier, a zero interval, a negative
    // one, or a repeating trigger.
    const std::vector<NotificationRequest> refused = {
        request("", 1h),
        request("now", 0ms),
        request("past", -1s),
        repeating,
    };
    auto center = startGranted();
    for (const auto& r : refused) {
        SCOPED_TRACE(r.identifier.toStdString());
        auto error = add(*center, r);
        ASSERT_TRUE(error);
        EXPECT_FALSE(error->message.isEmpty());
    }
    EXPECT_TRUE(pending(*center).empty());
}

TEST_F(NotificationCenterTest, FiresAtExactlyItsIntervalAndNotBefore) {
    // 150 days is 12,960,000,000 ms, more than a 32-bit int holds, so it has to be reached in
    // steps; 1 ms is the shortest interval accepted.
    const std::vector<std::chrono::milliseconds> intervals = {1ms, 90s, 8h, 24h * 150};
    auto center = startGranted();
    for (auto interval : intervals) {
        SCOPED_TRACE(interval.count());
        const QString id = QString::number(interval.count());
        const QDateTime due = clock->now().addMSecs(interval.count());
        const std::size_t before = presenter->shown.size();
        ASSERT_FALSE(add(*center, request(id, interval)));

        // For the 1 ms interval this advances by zero, which must not fire it.
        clock->advance(interval - 1ms);
        EXPECT_EQ(presenter->shown.size(), before);
        EXPECT_EQ(identifiers(pending(*center)), QStringList{id});

        clock->advance(1ms);
        ASSERT_EQ(presenter->shown.size(), before + 1);
        const DeliveredNotification expected{request(id, interval), due, false};
        EXPECT_EQ(presenter->shown.back(), expected);
        EXPECT_EQ(delivered(*center).back(), expected);
        EXPECT_TRUE(pending(*center).empty());
    }
}

TEST_F(NotificationCenterTest, AReplacedRequestFiresOnItsNewTrigger) {
    auto center = startGranted();
    ASSERT_FALSE(add(*center, request("a", 10min)));
    // The first trigger would fire at minute 10, the replacement at 5 + 10 = 15. The next advance
    // stops 1 ms short of 15, so it passes the wake-up armed for minute 10, which must show
    // nothing.
    clock->advance(5min);
    ASSERT_FALSE(add(*center, request("a", 10min, "Still away")));
    clock->advance(10min - 1ms);
    EXPECT_TRUE(presenter->shown.empty());
    clock->advance(1ms);
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->shown[0].request.content.body, "Still away");
}

TEST_F(NotificationCenterTest, DeliveredNotificationsAreKeptRemovedAndWithdrawn) {
    auto center = startGranted();
    for (auto [id, after] : {std::pair{"a", 1min}, {"b", 2min}, {"c", 3min}})
        ASSERT_FALSE(add(*center, request(id, after)));
    clock->advance(3min);
    const auto shown = delivered(*center);
    EXPECT_EQ(identifiers(shown), (QStringList{"a", "b", "c"}));

    center.reset();
    center = start();
    EXPECT_EQ(delivered(*center), shown);
    EXPECT_EQ(presenter->shown.size(), 3u); // nothing shown again by the restart

    center->removeDeliveredNotifications({"b", "unknown"});
    EXPECT_EQ(identifiers(delivered(*center)), (QStringList{"a", "c"}));
    // "unknown" matched no delivered notification, so it must not reach the presenter.
    EXPECT_EQ(presenter->withdrawn, QStringList{"b"});
    center->removeAllDeliveredNotifications();
    EXPECT_TRUE(delivered(*center).empty());
    // The fake adds up both calls: "b" from the first, then "a" and "c" from the second.
    EXPECT_EQ(presenter->withdrawn, (QStringList{"b", "a", "c"}));

    center.reset();
    EXPECT_TRUE(delivered(*start()).empty());
}

TEST_F(NotificationCenterTest, WhatFellDueWhileNotRunningIsShownOnceAsLate) {
    auto center = startGranted();
    ASSERT_FALSE(add(*center, request("due", 10min)));
    ASSERT_FALSE(add(*center, request("later", 2h)));
    center.reset();

    clock->advance(1h);
    EXPECT_TRUE(presenter->shown.empty());

    center = start();
    // A late notification is dated when it is shown, at the restart, not when it fell due 50
    // minutes before.
    const DeliveredNotification late{request("due", 10min), clock->now(), true};
    EXPECT_EQ(presenter->shown, std::vector{late});
    EXPECT_EQ(delivered(*center), std::vector{late});
    EXPECT_EQ(identifiers(pending(*center)), QStringList{"later"});

    center.reset();
    center = start();
    EXPECT_EQ(presenter->shown.size(), 1u);

    // What is still ahead fires on time in the new run.
    clock->advance(1h);
    // The state keeps a fire date, not a remaining interval, so the restarts have not shifted it:
    // 1 h stopped plus 1 h running is the original 2 h.
    ASSERT_EQ(presenter->shown.size(), 2u);
    EXPECT_EQ(presenter->shown[1],
              (DeliveredNotification{request("later", 2h), clock->now(), false}));
}

TEST_F(NotificationCenterTest, WithoutPermissionNothingIsShownAndFiredRequestsAreDropped) {
    for (bool askFirst : {false, true}) { // never asked; asked and denied
        SCOPED_TRACE(askFirst);
        // Clears what the previous pass saved, so that both begin with an undetermined status.
        removeStateFile();
        auto center = start(fixedAnswer(false));
        if (askFirst) center->requestAuthorization(AuthorizationOption::alert, nullptr);
        // "running" falls due at minute 1 with a centre up to drop it. "stopped" falls due at
        // minute 60, when there is none, and is dropped by the start at minute 61.
        ASSERT_FALSE(add(*center, request("running", 1min)));
        ASSERT_FALSE(add(*center, request("stopped", 1h)));
        clock->advance(1min);
        center.reset();
        clock->advance(1h);
        // The default asker would grant, but nobody asks it, so the status from before the restart
        // still decides.
        center = start();

        EXPECT_TRUE(presenter->shown.empty());
        EXPECT_TRUE(delivered(*center).empty());
        EXPECT_TRUE(pending(*center).empty());
    }
}

TEST_F(NotificationCenterTest, ADamagedStateFileIsReportedAndReadsAsEmpty) {
    // Stays pending only while its fire date is ahead of the virtual clock; otherwise the start
    // would drop it as due, since nothing is granted here.
    const QString entry = R"({"identifier":"kept","title":"Robert","body":"Hi","interval":60000,)"
                          R"("fireDate":"2026-01-01T13:00:00.000Z"})";
    struct Case {
        const char* name;
        QByteArray contents;
        QStringList warned; // fragments of the warning
        QStringList pendingKept;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"pending\": [", {"is damaged", "kept as"}, {}},
        {"not an object", "[1, 2]", {"is damaged", "not a JSON object"}, {}},
        {"wrong lists",
         R"({"authorization":"maybe","pending":{},"delivered":[7]})",
         {"unknown authorisation", "\"pending\" is not a list", "delivered entry 0"},
         {}},
        {"one bad entry",
         ("{\"pending\":[{\"identifier\":\"x\",\"interval\":\"soon\"}," + entry + "]}").toUtf8(),
         {"pending entry 0 is unreadable"},
         {"kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope closes the file, so its contents are written out before the centre
            // reads them.
            QFile file(stateFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.contents);
        }
        std::unique_ptr<NotificationCenter> center;
        {
            CapturedWarnings log;
            center = start();
            EXPECT_TRUE(log.warningLines().contains(stateFile));
            for (const auto& fragment : c.warned)
                EXPECT_TRUE(log.warningLines().contains(fragment))
                    << log.warningLines().toStdString();
        }
        EXPECT_EQ(status(*center), AuthorizationStatus::notDetermined);
        EXPECT_EQ(identifiers(pending(*center)), c.pendingKept);
        EXPECT_TRUE(delivered(*center).empty());

        // The next change writes a sound file again.
        ASSERT_FALSE(add(*center, request("new", 1h)));
        center.reset();
        // Captures the second start alone: silence means the add replaced the damaged file with
        // one that reads without complaint.
        CapturedWarnings quiet;
        center = start();
        EXPECT_EQ(quiet.warningLines(), "");
        EXPECT_EQ(identifiers(pending(*center)), c.pendingKept + QStringList{"new"});
    }
}

} // namespace
