/*
 * Checks the operation's state rules without a queue, by calling start() and done() directly on
 * Step objects whose work is usually empty. A step with empty work stays executing until the test
 * finishes it, which leaves room to look at the states in between. The last two tests add a second
 * thread, to check where notifications arrive and what concurrent readers see.
 */
#include "Operations.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace vesperholm::operations;
using testing_operations::Step;

namespace {

TEST(OperationState, RawValues) {
    // Covers the three valid values and the nearest invalid one on each side, -1 and 3.
    const std::vector<std::pair<int, std::optional<OperationState>>> table = {
        {0, OperationState::ready},
        {1, OperationState::executing},
        {2, OperationState::finished},
        {-1, std::nullopt},
        {3, std::nullopt},
    };
    for (const auto& [raw, expected] : table)
        EXPECT_EQ(operationState(raw), expected) << raw;
}

TEST(AsynchronousOperation, GoesReadyExecutingFinished) {
    Step* seen = nullptr;
    bool readyWhileExecuting = true, executingWhileExecuting = false;
    // Samples the state from inside execute(), which start() calls only after it has set
    // executing.
    Step step([&](Step& self) {
        seen = &self;
        readyWhileExecuting = self.isReady();
        executingWhileExecuting = self.isExecuting();
    });
    EXPECT_TRUE(step.isReady());
    EXPECT_TRUE(step.isAsynchronous());
    EXPECT_EQ(step.state(), OperationState::ready);

    step.start();
    EXPECT_EQ(seen, &step);
    EXPECT_FALSE(readyWhileExecuting);
    EXPECT_TRUE(executingWhileExecuting);
    // The work returned without calling done(), so the end of start() does not end the operation.
    EXPECT_EQ(step.state(), OperationState::executing);

    step.done();
    EXPECT_TRUE(step.isFinished());
    EXPECT_FALSE(step.isExecuting());
    EXPECT_FALSE(step.isReady());

    // Finished is final, and a second start does nothing.
    step.setState(OperationState::executing);
    // start() returns at its first check because the earlier call already set the started mark, so
    // the count stays at 1.
    step.start();
    EXPECT_EQ(step.state(), OperationState::finished);
    EXPECT_EQ(step.executions(), 1);
}

TEST(AsynchronousOperation, CancelledBeforeStartFinishesWithoutExecuting) {
    Step step([](Step&) {});
    step.cancel();
    EXPECT_TRUE(step.isReady());
    step.start();
    EXPECT_TRUE(step.isFinished());
    EXPECT_EQ(step.executions(), 0);
}

TEST(AsynchronousOperation, CancellingWhileExecutingOnlyMarks) {
    Step step([](Step&) {});
    step.start();
    step.cancel();
    EXPECT_TRUE(step.isCancelled());
    EXPECT_TRUE(step.isExecuting());
}

TEST(AsynchronousOperation, NotifiesEveryAssignmentOnTheWritingThread) {
    Step step([](Step&) {});
    std::vector<std::pair<AsynchronousOperation::Change, OperationState>> seen;
    std::thread::id observedOn;
    // Reading state() here takes the state lock, so this would deadlock if notifications were sent
    // while setState() held it.
    step.observeState([&](const AsynchronousOperation& op, AsynchronousOperation::Change change) {
        seen.emplace_back(change, op.state());
        observedOn = std::this_thread::get_id();
    });
    std::thread writer([&] {
        step.setState(OperationState::ready); // unchanged, still notified
        step.setState(OperationState::executing);
    });
    // Taken before join(), because a joined thread no longer has an id to compare with.
    const auto writerId = writer.get_id();
    writer.join();
    using C = AsynchronousOperation::Change;
    // willChange is sent before the write, so the third entry still shows ready and the fourth
    // shows executing.
    const std::vector<std::pair<C, OperationState>> expected = {
        {C::willChange, OperationState::ready},
        {C::didChange, OperationState::ready},
        {C::willChange, OperationState::ready},
        {C::didChange, OperationState::executing},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(observedOn, writerId);
}

TEST(AsynchronousOperation, ReadersNeverSeeExecutingAndFinishedTogether) {
    for (int round = 0; round < 50; ++round) {
        Step step([](Step&) {});
        std::atomic<bool> both{false}, stop{false};
        std::thread reader([&] {
            while (!stop.load()) {
                // Finished first: once finished, executing must never come back.
                if (step.isFinished() && step.isExecuting()) both = true;
            }
        });
        step.start();
        std::thread finisher([&] { step.done(); });
        // The reader is stopped only after this join, so it keeps polling across the change to
        // finished.
        finisher.join();
        stop = true;
        reader.join();
        EXPECT_FALSE(both.load());
        EXPECT_TRUE(step.isFinished());
    }
}

} // namespace
