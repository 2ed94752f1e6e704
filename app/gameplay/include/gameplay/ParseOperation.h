#pragma once

#include "gameplay/Pusher.h"

#include <async/Futures.h>
#include <operations/AsynchronousOperation.h>
#include <plotwheel/ArtefactProviderDelegate.h>
#include <records/Noda.h>
#include <treeloom/XMLNodeElement.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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
//
// A long run of steps without a choice (a story that loops without asking anything, or a very
// long chain) is delivered in pieces of at most `maxStepsPerPiece` steps, each piece after the
// one before, so memory stays bounded and the first line comes soon. Before a piece is pushed,
// the records with their final ids and the node it goes on from are written down as the current
// delivery plan, so that a stop at any moment can be finished without losing or doubling a line.
class ParseOperation final : public operations::AsynchronousOperation,
                             public plotwheel::ArtefactProviderDelegate,
                             public std::enable_shared_from_this<ParseOperation> {
public:
    static constexpr int maxStepsPerPiece = 50;

    ParseOperation(std::string id, std::shared_ptr<mapvault::Mapvault> data,
                   std::shared_ptr<QueuePusher> queuePusher, std::shared_ptr<Divider> divider,
                   PipelineServices services, std::function<void()> completion = {});

    // Finishes a plan a stop cut short: delivers `records` (already divided, with their final
    // ids), then goes on from `continueFrom` when it names a node.
    static std::shared_ptr<ParseOperation> finishing(std::vector<Noda> records, std::string continueFrom,
                                                     std::shared_ptr<mapvault::Mapvault> data,
                                                     std::shared_ptr<QueuePusher> queuePusher,
                                                     std::shared_ptr<Divider> divider,
                                                     PipelineServices services,
                                                     std::function<void()> completion = {});

    // For stores written before plans existed: records already stored are not delivered again.
    void setSkipStored(bool skip) { skipStored_ = skip; }

    async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) override;

    const std::string& id() const { return id_; }
    std::vector<Noda> nodesInMemory() const;

protected:
    void execute() override;

private:
    struct Piece {
        std::vector<Noda> records;
        std::string next; // the node the story goes on from after this piece, if any
    };
    struct Gathering;

    void collectFrom(const std::string& nodeId);
    void step(std::shared_ptr<Gathering> gathering, treeloom::XMLNodeElement node);
    void deliver(std::vector<Noda> records, std::string next);
    void push(std::vector<Noda> records, std::string next);
    void afterPiece(const std::string& next);
    // Calls the completion, then finishes; once.
    void wrapUp();

    mutable std::mutex lock_;
    std::vector<Noda> nodesInMemory_;
    std::function<void()> completion_;
    std::atomic<bool> wrappedUp_{false};
    const std::shared_ptr<mapvault::Mapvault> data_;
    const std::shared_ptr<Divider> divider_;
    const std::shared_ptr<QueuePusher> queuePusher_;
    const PipelineServices services_;
    const std::string id_;
    std::optional<std::vector<Noda>> planned_;
    bool skipStored_ = false;
};

// Gives the messages of a piece that were stored before in this playthrough ids of their own
// (see records/VisitIds.h), so a story that leads back to a node shows its lines again.
void assignVisitIds(std::vector<Noda>& records, const std::vector<Message>& stored);

// The records of a plan not delivered yet: those not in the store (artefacts are kept per id and
// name). Offered answers go together: once any of them is stored (offered, or chosen as the
// player's line) none is delivered again, nor the auto-answer that came with them.
std::vector<Noda> undelivered(const std::vector<Noda>& records, const std::vector<Message>& messages,
                              const std::vector<Artifact>& artefacts);

} // namespace vesperholm
