/*
 * Pins down when, in what order and on which thread a Dynamic calls its listeners. The listeners
 * write down what they receive, and most tests compare the whole record, so a missing, extra or
 * misplaced call fails.
 */
#include <utilities/Dynamic.h>

#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using vesperholm::Dynamic;

namespace {

TEST(Dynamic, BindAndFireCallsOnlyTheNewListenerAndEqualValuesStillNotify) {
    Dynamic<int> number(5);
    std::vector<std::string> calls;
    number.bind([&](int v) { calls.push_back("first " + std::to_string(v)); });
    number.bindAndFire([&](int v) { calls.push_back("second " + std::to_string(v)); });
    EXPECT_EQ(calls, (std::vector<std::string>{"second 5"}));

    // Assigning the value it already holds still calls both listeners, in the order they were
    // bound.
    number.setValue(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"second 5", "first 5", "second 5"}));
}

TEST(Dynamic, OnlyOneListenerReplacesTheWholeList) {
    Dynamic<bool> flag(false);
    std::vector<std::string> calls;
    flag.bind([&](bool) { calls.push_back("a"); });
    flag.bind([&](bool) { calls.push_back("b"); });
    // The `true` drops "a" and "b". Binding alone calls nobody, which the empty list confirms.
    flag.bind([&](bool) { calls.push_back("only"); }, true);
    EXPECT_TRUE(calls.empty());
    flag.setValue(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

// A listener that assigns during a notification: the later listeners of the outer notification see
// the value as it stands when they are called, not the value that started it.
TEST(Dynamic, EachListenerSeesTheValueAsItStandsAtItsCall) {
    Dynamic<int> number(0);
    std::vector<std::string> calls;
    number.bind([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Setting 2 here notifies both listeners before the outer round goes on, giving "first 2"
        // and "second 2"; the outer round then reaches the second listener, which also gets 2. The
        // condition keeps the nesting to one level.
        if (v == 1) number.setValue(2);
    });
    number.bind([&](int v) { calls.push_back("second " + std::to_string(v)); });
    number.setValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "second 2", "second 2"}));
    EXPECT_EQ(number.value(), 2);
}

TEST(Dynamic, ListenerBoundDuringANotificationIsFirstCalledAtTheNextChange) {
    Dynamic<int> number(0);
    std::vector<std::string> calls;
    number.bind([&](int v) {
        calls.push_back("outer " + std::to_string(v));
        // Binds while the listeners are being called, and only for the value 1, so there is just
        // one late listener when 2 arrives.
        if (v == 1) number.bind([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    number.setValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 1"}));
    number.setValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 1", "outer 2", "late 2"}));
}

TEST(Dynamic, InPlaceChangesNotifyWithTheChangedValue) {
    Dynamic<std::vector<int>> list({1});
    std::vector<std::vector<int>> seen;
    list.bind([&](const std::vector<int>& v) { seen.push_back(v); });
    // The listener is called once, after the change is done, and gets the whole list.
    list.mutate([](std::vector<int>& v) { v.push_back(2); });
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(list.value(), (std::vector<int>{1, 2}));
}

TEST(Dynamic, ListenersRunOnTheWritersThread) {
    Dynamic<int> number(0);
    Qt::HANDLE calledOn = nullptr;
    Qt::HANDLE writer = nullptr;
    number.bind([&](int) { calledOn = QThread::currentThreadId(); });
    // The join makes both thread ids safe to read afterwards. The last check rules out a call
    // handed over to the test's own thread.
    std::thread([&] {
        writer = QThread::currentThreadId();
        number.setValue(1);
    }).join();
    EXPECT_EQ(calledOn, writer);
    EXPECT_NE(calledOn, QThread::currentThreadId());
}

} // namespace
