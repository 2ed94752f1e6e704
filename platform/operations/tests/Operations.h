#pragma once

#include <operations/AsynchronousOperation.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>

namespace testing_operations {

using vesperholm::operations::AsynchronousOperation;

// An operation whose work is a test-supplied function; it finishes whenever that function (or
// whatever it hands the operation to) calls done().
class Step final : public AsynchronousOperation {
public:
    explicit Step(std::function<void(Step&)> work) : work_(std::move(work)) {}
    void done() { finish(); }
    int executions() const { return executions_.load(); }

protected:
    void execute() override {
        ++executions_;
        work_(*this);
    }

private:
    std::function<void(Step&)> work_;
    std::atomic<int> executions_{0};
};

// Waits for a signal; the deadline only stops a broken test from hanging.
inline bool arrives(const std::shared_future<void>& signal) {
    return signal.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
}

} // namespace testing_operations
