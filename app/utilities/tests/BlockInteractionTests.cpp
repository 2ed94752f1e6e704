/*
 * Checks when touches are blocked and given back, on a virtual clock that moves only when a test
 * advances it, so nothing really waits. FakeView goes through the shared pointer overload and
 * FakeItem, being a QObject, through the raw pointer one.
 */
#include <async/Scheduler.h>
#include <utilities/BlockInteraction.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;
using vesperholm::blockInteraction;
using vesperholm::async::Scheduler;
using vesperholm::async::VirtualScheduler;

namespace {

struct FakeView {
    bool enabled = true;
    // Keeps the order of the calls, which the flag alone would hide when the same value is set
    // twice.
    std::vector<bool> changes;
    void setEnabled(bool value) {
        enabled = value;
        changes.push_back(value);
    }
};

class FakeItem : public QObject {
public:
    bool enabled = true;
    void setEnabled(bool value) { enabled = value; }
};

class BlockInteractionTest : public ::testing::Test {
protected:
    // `blockInteraction` uses the shared scheduler, so the clock must be in place before a test
    // calls it.
    void SetUp() override { Scheduler::setShared(clock); }
    void TearDown() override { Scheduler::setShared(nullptr); }
    std::shared_ptr<VirtualScheduler> clock = std::make_shared<VirtualScheduler>();
};

TEST_F(BlockInteractionTest, DisablesAtOnceAndEnablesAfterTheDelay) {
    auto view = std::make_shared<FakeView>();
    blockInteraction(view, 1.5);
    EXPECT_FALSE(view->enabled);
    clock->advance(1499ms);
    EXPECT_FALSE(view->enabled);
    clock->advance(1ms);
    EXPECT_TRUE(view->enabled);
}

TEST_F(BlockInteractionTest, ALaterCallDoesNotPostponeTheFirstReEnable) {
    auto view = std::make_shared<FakeView>();
    blockInteraction(view, 1.5);
    clock->advance(1s);
    blockInteraction(view, 1.5);
    // The clock now stands at 1.5 s, when the first re-enable is due; the second follows at 2.5 s.
    clock->advance(500ms);
    EXPECT_TRUE(view->enabled);
    clock->advance(1s);
    EXPECT_EQ(view->changes, (std::vector<bool>{false, false, true, true}));
}

TEST_F(BlockInteractionTest, TargetsAreHeldWeakly) {
    auto view = std::make_shared<FakeView>();
    std::weak_ptr<FakeView> watch = view;
    blockInteraction(view, 5);
    view.reset();
    // The pending re-enable must not keep the view alive.
    EXPECT_TRUE(watch.expired());

    auto* item = new FakeItem();
    blockInteraction(item, 5);
    delete item;
    clock->advance(10s); // neither re-enable runs, nothing is touched
    EXPECT_EQ(clock->pending(), 0u);
}

TEST_F(BlockInteractionTest, WorksOnObjectsWithAnEnabledFlag) {
    FakeItem item;
    // 0.12 seconds becomes 120 ms, so the item is still blocked at 119.
    blockInteraction(&item, 0.12);
    EXPECT_FALSE(item.enabled);
    clock->advance(119ms);
    EXPECT_FALSE(item.enabled);
    clock->advance(1ms);
    EXPECT_TRUE(item.enabled);
}

} // namespace
