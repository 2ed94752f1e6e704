#pragma once

#include "gameplay/ParseOperation.h"
#include "gameplay/Pusher.h"

#include <operations/OperationQueue.h>
#include <records/Noda.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace mapvault {
class Mapvault;
}

namespace vesperholm {

class DefaultsSettings;
class Divider;
class QueuePusher;

// Starts parses on the one parse queue: continuing a story from what is stored, and the steps the
// player takes.
class NodeParserHelperOld : public std::enable_shared_from_this<NodeParserHelperOld> {
public:
    NodeParserHelperOld(std::shared_ptr<Divider> divider,
                        std::shared_ptr<DefaultsSettings> defaultsSettings,
                        std::shared_ptr<QueuePusher> queuePusher,
                        std::shared_ptr<mapvault::Mapvault> data, PipelineServices services);

    // Finishes what a stop interrupted, from the current delivery plan and its progress: the
    // records it had not delivered, then the story from its node; nothing is delivered twice. A
    // plan of an earlier version may still hold the deletions and the line its step began with,
    // or have no progress (what it delivered is then found in the store); a store from before
    // plans re-runs the step after the second-to-last stored node (the first when fewer than
    // three), leaving out what is stored already. With nothing to do, or while this run's parse
    // queue is busy (the plan is its own), calls the completion at once.
    void resume(std::function<void()> completion);

    // A parse from the node, on the parse queue.
    void parseFrom(const std::string& id, std::function<void()> completion);

    // A step: the story from `continueFrom`, with what it begins with stored in the same write
    // as the plan of its first piece.
    void carryOut(StepStart start, const std::string& continueFrom,
                  std::function<void()> completion);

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

    mutable std::mutex lock_;
    std::function<void(std::function<void()>)> restart_;
};

// The story node a record was delivered from.
std::string nodeOf(const Noda& record);

} // namespace vesperholm
