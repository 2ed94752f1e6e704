#pragma once

#include <operations/OperationQueue.h>
#include <records/Noda.h>

#include <functional>
#include <memory>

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
                        std::shared_ptr<mapvault::Mapvault> data);

    // Re-runs the step after the second-to-last stored node (the first when fewer than three), so
    // a delivery cut short by a stop comes again in full under the same record ids. With nothing
    // stored, calls the completion at once. A failed store read is logged and nothing follows.
    void resume(std::function<void()> completion);

    // A parse from the node, on the parse queue.
    void parseFrom(const std::string& id, std::function<void()> completion);

    const std::shared_ptr<Divider> divider;
    const std::shared_ptr<DefaultsSettings> defaultsSettings;
    const std::shared_ptr<QueuePusher> queuePusher;
    const std::shared_ptr<mapvault::Mapvault> data;
    operations::OperationQueue queue;
};

// Continues the story after the player's answer or a rewind.
class Coordinator {
public:
    Coordinator(std::shared_ptr<NodeParserHelperOld> nodeParser,
                std::shared_ptr<DefaultsSettings> defaultSettings);

    // Deletes the offered options, then parses from the record's node. A failed deletion is logged
    // and nothing follows.
    void continueAfter(const Noda& record, std::function<void()> completion);

    const std::shared_ptr<NodeParserHelperOld> nodeParser;
    const std::shared_ptr<DefaultsSettings> defaultSettings;
};

} // namespace vesperholm
