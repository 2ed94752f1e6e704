#pragma once

#include "gameplay/Pusher.h"

#include <operations/OperationQueue.h>
#include <records/Noda.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vesperholm {

// Turns a batch of records into the pushers that deliver it.
class PusherFactory {
public:
    // One pusher per record in record order, except that the plain answer options go together
    // into one pusher at the end; each auto-answer learns the batch's plain options. With
    // `planned`, the place of the first record in the current plan: each pusher that stores
    // something stores the plan's progress with it (a story step's answers come last, so the
    // progress only grows).
    static std::vector<std::shared_ptr<Pusher>>
    makePushers(const std::vector<Noda>& records, const PipelineServices& services,
                std::optional<int> planned = std::nullopt);
};

// Turns a parsed batch into timed deliveries, one at a time, in order.
class QueuePusher {
public:
    explicit QueuePusher(PipelineServices services);

    // `completion` runs once, on the queue's thread, after the batch's last delivery has finished
    // (cancelled or not). An empty batch makes no pusher and never calls it. `planned`: see
    // PusherFactory.
    void push(const std::vector<Noda>& records, std::function<void()> completion,
              std::optional<int> planned = std::nullopt);

    // The pushers of the latest batch.
    std::vector<std::shared_ptr<Pusher>> pushers() const;
    operations::OperationQueue& queue() { return queue_; }
    const PipelineServices& services() const { return services_; }

private:
    const PipelineServices services_;
    mutable std::mutex lock_;
    std::vector<std::shared_ptr<Pusher>> pushers_;
    operations::OperationQueue queue_;
};

} // namespace vesperholm
