#pragma once

#include <async/Futures.h>
#include <operations/AsynchronousOperation.h>
#include <plotwheel/ArtefactProviderDelegate.h>
#include <records/Noda.h>
#include <treeloom/XMLNodeElement.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mapvault {
class Mapvault;
}

namespace vesperholm {

class Divider;
class QueuePusher;

// Asks the engine for story steps from a node until the player must choose or nothing follows,
// then hands the divided records to the push queue and stays running until the last of them is
// delivered, so parses never overlap. Conditions it meets also see the artefacts it has produced
// but not yet delivered.
class ParseOperation final : public operations::AsynchronousOperation,
                             public plotwheel::ArtefactProviderDelegate,
                             public std::enable_shared_from_this<ParseOperation> {
public:
    ParseOperation(std::string id, std::shared_ptr<mapvault::Mapvault> data,
                   std::shared_ptr<QueuePusher> queuePusher, std::shared_ptr<Divider> divider,
                   std::function<void()> completion = {});

    async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) override;

    const std::string& id() const { return id_; }
    std::vector<Noda> nodesInMemory() const;

protected:
    void execute() override;

private:
    async::Future<std::vector<Noda>> collect(treeloom::XMLNodeElement node);
    void deliver(const std::vector<Noda>& records);
    // Calls the completion, then finishes; once.
    void wrapUp();

    mutable std::mutex lock_;
    std::vector<Noda> nodesInMemory_;
    std::function<void()> completion_;
    std::atomic<bool> wrappedUp_{false};
    const std::shared_ptr<mapvault::Mapvault> data_;
    const std::shared_ptr<Divider> divider_;
    const std::shared_ptr<QueuePusher> queuePusher_;
    const std::string id_;
};

} // namespace vesperholm
