#pragma once

#include "gameplay/Pusher.h"

#include <async/Futures.h>
#include <operations/AsynchronousOperation.h>
#include <plotwheel/ArtefactProviderDelegate.h>
#include <records/Noda.h>
#include <records/Records.h>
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

// What a step of the story begins with, stored in the same write as the plan of its first piece:
// a restart's wipe, a rewind's cut, the offered answers' deletion, the player's chosen line. The
// engine's steps see the story as it stands after it. `prepared` runs on the main queue once it
// is stored, before anything of the step is delivered.
struct StepStart {
    RecordChanges changes; // only wipe, deleteAfter, deleteAnswers and messages are used
    std::function<void()> prepared;
};

// Asks the engine for story steps from a node until the player must choose or nothing follows,
// then hands the divided records to the push queue and stays running until the last of them is
// delivered, so parses never overlap. The engine's questions are answered from the records in
// memory, with the artefacts this parse has produced but not yet delivered, so a step runs on
// this thread from start to end without waiting.
//
// A long run of steps without a choice (a story that loops without asking anything, or a very
// long chain) is delivered in pieces of at most `maxStepsPerPiece` steps, each piece after the
// one before, so memory stays bounded and the first line comes soon. A piece's records, with
// their final ids, and the node it goes on from are stored as the current delivery plan (with
// what the step begins with, for its first piece) in one write before any of them is delivered;
// each delivery then stores the plan's progress with its record, so a stop at any moment is
// finished exactly.
class ParseOperation final : public operations::AsynchronousOperation,
                             public plotwheel::ArtefactProviderDelegate,
                             public std::enable_shared_from_this<ParseOperation> {
public:
    static constexpr int maxStepsPerPiece = 50;

    ParseOperation(std::string id, std::shared_ptr<mapvault::Mapvault> data,
                   std::shared_ptr<QueuePusher> queuePusher, std::shared_ptr<Divider> divider,
                   PipelineServices services, StepStart start = {},
                   std::function<void()> completion = {});

    // Finishes the current plan, which a stop cut short: delivers `records` (already divided, with
    // their final ids, the plan's own from its record `from` on), then goes on from
    // `continueFrom` when it names a node. Without `from` (a plan stored before progress was
    // kept), the records are stored as a plan of their own first.
    static std::shared_ptr<ParseOperation>
    finishing(std::vector<Noda> records, std::optional<int> from, std::string continueFrom,
              std::shared_ptr<mapvault::Mapvault> data, std::shared_ptr<QueuePusher> queuePusher,
              std::shared_ptr<Divider> divider, PipelineServices services,
              std::function<void()> completion = {});

    // For stores written before plans existed: records already stored are not delivered again.
    void setSkipStored(bool skip) { skipStored_ = skip; }

    // At once, from the records in memory (as the step's beginning leaves them) and this parse's
    // undelivered artefacts.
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
    void collect(const std::shared_ptr<Gathering>& gathering, treeloom::XMLNodeElement node);
    std::optional<treeloom::XMLNodeElement>
    took(const std::shared_ptr<Gathering>& gathering,
         const std::vector<plotwheel::DriverObject>& results);
    void deliver(Piece piece);
    void plan(std::vector<Noda> records, std::string next);
    void push(std::vector<Noda> records, std::string next, std::optional<int> from);
    void afterPiece(const std::string& next);
    // Whether the engine may see a stored artefact, given what the step begins with.
    bool visible(const Artifact& artefact) const;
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
    // What the step begins with, as the engine must see it until it is stored.
    const RecordChanges begin_;
    std::atomic<bool> startStored_{false};
    // Until stored with the first piece.
    std::optional<StepStart> start_;
    std::optional<std::vector<Noda>> planned_;
    std::optional<int> plannedFrom_;
    bool skipStored_ = false;
};

// Gives the messages of a piece that were stored before in this playthrough ids of their own
// (see records/VisitIds.h), so a story that leads back to a node shows its lines again.
void assignVisitIds(std::vector<Noda>& records, const std::vector<Message>& stored);

// The records of a plan not delivered yet: those not in the store (artefacts are kept per id and
// name). Offered answers go together: once any of them is stored (offered, or chosen as the
// player's line) none is delivered again, nor the auto-answer that came with them. For plans
// stored before their progress was kept.
std::vector<Noda> undelivered(const std::vector<Noda>& records,
                              const std::vector<Message>& messages,
                              const std::vector<Artifact>& artefacts);

} // namespace vesperholm
