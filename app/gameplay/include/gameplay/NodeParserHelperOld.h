#pragma once

#include "gameplay/Pusher.h"

#include <async/Futures.h>
#include <operations/OperationQueue.h>
#include <records/DeliveryPlan.h>
#include <records/Noda.h>

#include <functional>
#include <memory>
#include <mutex>

namespace mapvault {
class Mapvault;
}

namespace vesperholm {

class DefaultsSettings;
class Divider;
class QueuePusher;

// Starts parses on the one parse queue: continuing a story from what is stored.
class NodeParserHelperOld : public std::enable_shared_from_this<NodeParserHelperOld> {
public:
    NodeParserHelperOld(std::shared_ptr<Divider> divider,
                        std::shared_ptr<DefaultsSettings> defaultsSettings,
                        std::shared_ptr<QueuePusher> queuePusher,
                        std::shared_ptr<mapvault::Mapvault> data, PipelineServices services);

    // Finishes what a stop interrupted, from the current delivery plan: the deletions and the
    // player's line a step began with, the records it had not stored yet, then the story from
    // its node; nothing is delivered twice. A store from before plans re-runs the step after the
    // second-to-last stored node (the first when fewer than three), leaving out what is stored
    // already. With nothing to do, or while this run's parse queue is busy (the plan is its own),
    // calls the completion at once. A failed store read is logged and nothing follows.
    void resume(std::function<void()> completion);

    // A parse from the node, on the parse queue.
    void parseFrom(const std::string& id, std::function<void()> completion);

    // Writes the plan of a step before any of it happens; false when the store failed.
    async::Future<bool> writePlan(DeliveryPlan plan) const;

    // Carries a step out: writes its plan (unless it is the stored one being finished), then
    // the rewind's cut, the deletion of the offered answers and the player's line, each only when
    // the plan asks for it; then `prepared` (on the caller's thread when that is the main one)
    // and a parse from the plan's node. Each part may be done already: doing it again changes
    // nothing. A failed store call is logged and nothing follows.
    void carryOut(DeliveryPlan plan, std::function<void()> prepared, std::function<void()> completion,
                  bool writeFirst = true);

    // Cancels what the parse queue and the push queue hold (a rewind, a restart).
    void cancelAll();

    // How a restart that a stop interrupted is finished (the gameplay service's restart).
    void setRestart(std::function<void(std::function<void()>)> restart);

    const std::shared_ptr<Divider> divider;
    const std::shared_ptr<DefaultsSettings> defaultsSettings;
    const std::shared_ptr<QueuePusher> queuePusher;
    const std::shared_ptr<mapvault::Mapvault> data;
    const PipelineServices services;
    operations::OperationQueue queue;

private:
    void resumeWithoutPlan(std::function<void()> completion);
    void finishPlan(const DeliveryPlan& plan, std::function<void()> completion);

    mutable std::mutex lock_;
    std::function<void(std::function<void()>)> restart_;
};

// The story node a record was delivered from.
std::string nodeOf(const Noda& record);

} // namespace vesperholm
