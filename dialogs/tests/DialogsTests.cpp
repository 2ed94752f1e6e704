/*
 * Drives the alert and spinner controllers without a window and checks the order in which closures
 * and host calls happen. The alert cases call tap and then dismissed by hand. The spinner cases go
 * through showThrough with a fake host that answers at once. Host calls and closures land in one
 * log there, so a single comparison checks both what ran and in which order.
 */
#include <panekit/AlertViewController.h>
#include <panekit/SpinnerViewController.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace panekit;
using Alert = AlertViewController;

namespace {

TEST(AlertTest, ButtonsShowWhenTheyHaveAViewModelAndRunAfterTheAlertHasGone) {
    std::vector<std::string> ran;
    auto model = std::make_shared<Alert::ViewModel>(
        "Start over?", Alert::AlertButtonViewModel("Yes", [&] { ran.push_back("ok"); }),
        Alert::AlertButtonViewModel("No", [&] { ran.push_back("cancel"); }));
    Alert alert(model);
    EXPECT_TRUE(alert.isShown(Alert::Button::ok));
    EXPECT_TRUE(alert.isShown(Alert::Button::cancel));
    EXPECT_FALSE(alert.isShown(Alert::Button::cancel2));

    alert.tap(Alert::Button::cancel);
    alert.tap(Alert::Button::ok); // the alert is already leaving
    EXPECT_TRUE(ran.empty()) << "nothing runs before the alert has gone";
    alert.dismissed();
    // The repeated call must not run the closure again: ran ends with one "cancel", not two.
    alert.dismissed();
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
}

TEST(AlertTest, AButtonWithoutClosureJustCloses) {
    Alert alert(std::make_shared<Alert::ViewModel>("Noted", Alert::AlertButtonViewModel("OK")));
    alert.tap(Alert::Button::ok);
    alert.dismissed();
    EXPECT_EQ(alert.tappedButton(), Alert::Button::ok);
}

// Keeps the presented spinner so a test can reach it, and runs the callbacks before returning, so
// the log can be checked right after the call.
class FakeHost final : public SpinnerViewController::Host {
public:
    void present(std::shared_ptr<SpinnerViewController> spinner,
                 std::function<void()> presented) override {
        shown = spinner;
        log.push_back("present");
        presented();
    }
    void dismiss(std::shared_ptr<SpinnerViewController>, std::function<void()> done) override {
        // The parameter is held by value, so the spinner outlives this reset until the call ends.
        shown.reset();
        // Logged before done runs, so whatever done logs comes after "dismiss".
        log.push_back("dismiss");
        if (done) done();
    }
    std::shared_ptr<SpinnerViewController> shown;
    std::vector<std::string> log;
};

TEST(SpinnerTest, WaitsOnlyForAConditionThatDoesNotHoldYet) {
    struct Case {
        const char* name;
        std::optional<bool> condition;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"no condition", std::nullopt, {"closure"}},
        {"condition already true", true, {"closure"}},
        {"condition false", false, {"present", "completion"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = std::make_shared<FakeHost>();
        // No value becomes a null pointer, which is a different case from a condition that holds
        // false.
        auto condition = c.condition ? std::make_shared<Dynamic<bool>>(*c.condition) : nullptr;
        auto model = std::make_shared<SpinnerViewController::ViewModel>(
            [&] { host->log.push_back("closure"); }, condition, false);
        SpinnerViewController::showThrough(model, host, [&] { host->log.push_back("completion"); });
        EXPECT_EQ(host->log, c.log);
    }
}

TEST(SpinnerTest, GoesAndRunsItsClosureOnceTheConditionHolds) {
    auto host = std::make_shared<FakeHost>();
    auto condition = std::make_shared<Dynamic<bool>>(false);
    auto model = std::make_shared<SpinnerViewController::ViewModel>(
        [&] { host->log.push_back("closure"); }, condition, true);
    SpinnerViewController::showThrough(model, host);
    // An ASSERT, because the next line dereferences shown and the test has to stop here if it is
    // null.
    ASSERT_TRUE(host->shown);
    EXPECT_TRUE(host->shown->isCloseButtonShown());
    condition->setValue(false);
    EXPECT_EQ(host->log, std::vector<std::string>{"present"}) << "false changes nothing";
    condition->setValue(true);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(host->log, (std::vector<std::string>{"present", "dismiss", "closure"}));
    EXPECT_FALSE(host->shown);
}

TEST(SpinnerTest, CloseButtonGoesWithoutTheFollowUp) {
    auto host = std::make_shared<FakeHost>();
    auto model = std::make_shared<SpinnerViewController::ViewModel>(
        [&] { host->log.push_back("closure"); }, std::make_shared<Dynamic<bool>>(false), true);
    SpinnerViewController::showThrough(model, host);
    // The condition stays false throughout, so the dismissal can only come from the button.
    host->shown->closeAction();
    EXPECT_EQ(host->log, (std::vector<std::string>{"present", "dismiss"}));
}

} // namespace
