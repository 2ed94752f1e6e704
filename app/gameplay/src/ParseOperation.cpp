/*
 * Walks the story engine from a node and delivers the resulting records piece by piece.
 * collectFrom gathers a piece by repeated calls of step, deliver settles the message ids and saves
 * a delivery plan, push hands the records to the pusher, and afterPiece starts the next piece or
 * ends the operation. An operation made by finishing enters at push, since its plan is already
 * written. Saving the plan before pushing is what lets a later start find the records still
 * missing. nodesInMemory_ is shared with the engine's artefact lookups and guarded by lock_.
 */
#include "gameplay/ParseOperation.h"

#include "gameplay/Divider.h"
#include "gameplay/QueuePusher.h"

#include <async/Scheduler.h>
#include <daokit/Filter.h>
#include <mapvault/Mapvault.h>
#include <plotwheel/Driver.h>
#include <records/ArtifactsService.h>
#include <records/DeliveryPlanService.h>
#include <records/MessagesService.h>
#include <records/VisitIds.h>
#include <story/NodaTranslator.h>

#include <QDebug>

#include <set>

namespace vesperholm {

namespace {

void warn(const std::string& line) {
    qWarning().noquote() << QString::fromStdString("parse: " + line);
}

using StoredRecords = std::pair<std::optional<std::vector<Message>>, std::optional<std::vector<Artifact>>>;

} // namespace

// Keeps the records the store does not hold yet, in their order. Messages are compared by id and
// artifacts by id and name together, so two artifacts with one id but different names count
// separately.
std::vector<Noda> undelivered(const std::vector<Noda>& records, const std::vector<Message>& messages,
                              const std::vector<Artifact>& artefacts) {
    std::set<std::string> lines;
    for (const auto& m : messages) lines.insert(m.id);
    std::set<std::pair<std::string, std::string>> items;
    for (const auto& a : artefacts) items.insert({a.id, a.name});
    auto isAnswer = [](const Noda& r) {
        const auto* m = std::get_if<Message>(&r);
        return m && m->type() == TellerType::answer;
    };
    // Answers count as a group: with a1 stored out of a1 and a2, neither is left. Comparing them
    // one by one would send a2 again after its group had already been delivered.
    bool answersDelivered = false;
    for (const auto& r : records)
        if (isAnswer(r) && lines.count(std::get<Message>(r).id)) answersDelivered = true;
    std::vector<Noda> left;
    for (const auto& r : records) {
        bool delivered = false;
        if (isAnswer(r))
            delivered = answersDelivered;
        else if (const auto* m = std::get_if<Message>(&r))
            delivered = lines.count(m->id) > 0;
        else if (const auto* a = std::get_if<Artifact>(&r))
            delivered = items.count({a->id, a->name}) > 0;
        if (!delivered) left.push_back(r);
    }
    return left;
}

// Gives a message whose id is already in use the lowest free visit number, so that a node visited
// again does not collide with its earlier lines. Artifacts keep their ids.
void assignVisitIds(std::vector<Noda>& records, const std::vector<Message>& stored) {
    std::set<std::string> taken;
    for (const auto& m : stored) taken.insert(m.id);
    for (auto& record : records) {
        auto* message = std::get_if<Message>(&record);
        if (!message) continue;
        if (taken.count(message->id)) {
            // The first visit keeps the plain id, so numbering starts at 2. If the plain id and
            // visit 2 are taken, the message gets visit 3.
            int visit = 2;
            while (taken.count(visitId(message->id, visit))) ++visit;
            message->id = visitId(message->id, visit);
        }
        // New ids are added as well, so a message that occurs twice within the same records also
        // gets two different ids.
        taken.insert(message->id);
    }
}

// The state of one piece while its steps run. The step handlers share it, and done is resolved
// when the piece ends, with its records and the node to go on from; an empty node id means there
// is none.
struct ParseOperation::Gathering {
    std::vector<Noda> records;
    int steps = 0;
    async::Promise<Piece> done;
};

ParseOperation::ParseOperation(std::string id, std::shared_ptr<mapvault::Mapvault> data,
                               std::shared_ptr<QueuePusher> queuePusher,
                               std::shared_ptr<Divider> divider, PipelineServices services,
                               std::function<void()> completion)
    : completion_(std::move(completion)), data_(std::move(data)), divider_(std::move(divider)),
      queuePusher_(std::move(queuePusher)), services_(std::move(services)), id_(std::move(id)) {}

// The node to continue from takes the place of the start id, and setting planned_ is what makes
// execute push instead of parse. Both may be empty, in which case the operation just wraps up.
std::shared_ptr<ParseOperation>
ParseOperation::finishing(std::vector<Noda> records, std::string continueFrom,
                          std::shared_ptr<mapvault::Mapvault> data,
                          std::shared_ptr<QueuePusher> queuePusher, std::shared_ptr<Divider> divider,
                          PipelineServices services, std::function<void()> completion) {
    auto operation = std::make_shared<ParseOperation>(
        std::move(continueFrom), std::move(data), std::move(queuePusher), std::move(divider),
        std::move(services), std::move(completion));
    operation->planned_ = std::move(records);
    return operation;
}

std::vector<Noda> ParseOperation::nodesInMemory() const {
    std::lock_guard guard(lock_);
    return nodesInMemory_;
}

void ParseOperation::wrapUp() {
    // Several paths can end the operation, such as a cancellation, an unknown node or the last
    // piece. The exchange lets the first one through, so completion_ and finish() run once.
    if (wrappedUp_.exchange(true)) return;
    if (completion_) completion_();
    finish();
}

void ParseOperation::execute() {
    if (isCancelled()) return wrapUp();
    if (planned_) {
        // The plan is already written: its records go as they are.
        auto records = std::move(*planned_);
        // Moving the records out leaves the optional set, so it is reset explicitly.
        planned_.reset();
        return push(std::move(records), id_);
    }
    collectFrom(id_);
}

void ParseOperation::collectFrom(const std::string& nodeId) {
    auto nodes = data_->findWithId(nodeId);
    if (nodes.empty()) {
        warn("no story node with id " + nodeId);
        return wrapUp();
    }
    if (isCancelled()) return wrapUp();
    auto gathering = std::make_shared<Gathering>();
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    gathering->done.future().then([weak](const Piece& piece) {
        auto self = weak.lock();
        if (!self) return;
        // Nothing to push would leave the parse queue waiting for good.
        if (self->isCancelled() || (piece.records.empty() && piece.next.empty())) return self->wrapUp();
        self->deliver(piece.records, piece.next);
    });
    // If several nodes share the id, the first one is used.
    step(gathering, nodes.front());
}

// One engine step; the next one is started from the handler, so a long chain grows no stack.
void ParseOperation::step(std::shared_ptr<Gathering> gathering, treeloom::XMLNodeElement node) {
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    auto driver = std::make_shared<plotwheel::Driver>(std::move(node), data_, shared_from_this());
    // The handler holds the driver so that it lives until its step has answered. The operation
    // itself is held weakly and checked again in the handler.
    driver->next().then([weak, gathering, driver](const std::vector<plotwheel::DriverObject>& results) {
        auto self = weak.lock();
        // A cancelled parse gathers nothing more; the caller sees the cancellation and finishes.
        if (!self || self->isCancelled()) return gathering->done.resolve({});
        auto records = NodaTranslator().nodas(results);
        {
            // The lock is needed because artefactsWithName reads this list. It lets the engine
            // find artefacts from earlier steps that have not reached the store yet.
            std::lock_guard guard(self->lock_);
            self->nodesInMemory_.insert(self->nodesInMemory_.end(), records.begin(), records.end());
        }
        auto& gathered = gathering->records;
        gathered.insert(gathered.end(), records.begin(), records.end());
        // A step without records means the story has no continuation from here, so the piece ends
        // with no next node.
        if (records.empty()) return gathering->done.resolve({std::move(gathered), {}});
        const auto& first = plotwheel::elementOf(results.front());
        // A single record whose element has no text is passed through: the walk goes on from it
        // even if it is of the answer type.
        bool skip = records.size() == 1 && first.text.empty();
        const auto* message = std::get_if<Message>(&records.front());
        // The story stops at an answer: what was gathered, the answers included, is delivered, and
        // no next node is named.
        if (!skip && message && message->type() == TellerType::answer)
            return gathering->done.resolve({std::move(gathered), {}});
        // Long chains are cut into pieces. With a limit of 3, the third step ends the piece and
        // names its first element as next, and gathering resumes there after the push.
        if (++gathering->steps >= maxStepsPerPiece)
            return gathering->done.resolve({std::move(gathered), first.id});
        self->step(gathering, first);
    });
}

// Turns a gathered piece into its final records and has them planned before they are pushed. The
// stored records are read first because both the filtering and the new ids depend on them.
void ParseOperation::deliver(std::vector<Noda> records, std::string next) {
    auto divided = divider_->divide(records);
    const auto& stored = services_;
    // The program is going away: its services are gone.
    if (!stored.messages || !stored.artifacts) return wrapUp();
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    async::zip(stored.messages->getAll(), stored.artifacts->get(std::nullopt))
        .then([weak, divided = std::move(divided), next](const StoredRecords& stored) mutable {
            auto self = weak.lock();
            if (!self) return;
            if (self->isCancelled()) return self->wrapUp();
            if (!stored.first || !stored.second) {
                warn("the stored chat could not be read; the story does not go on");
                return self->wrapUp();
            }
            // Filtering has to come before the ids are assigned. A stored line that had already
            // been given a new visit id would no longer match and would be delivered twice.
            if (self->skipStored_) divided = undelivered(divided, *stored.first, *stored.second);
            assignVisitIds(divided, *stored.first);
            DeliveryPlan plan;
            // The plan holds the final ids, the same ones the pusher receives, so a later start
            // can match the plan against the store.
            plan.records = divided;
            plan.continueFrom = next;
            plan.createDate = async::Scheduler::shared().now();
            auto plans = self->services_.plans;
            if (!plans) return self->push(std::move(divided), next);
            // Pushing waits for the save to answer, so no record goes out ahead of the plan. A
            // failed save is logged and the records go out all the same.
            plans->save(plan).onResult(
                [weak, divided = std::move(divided), next](bool saved) mutable {
                    auto self = weak.lock();
                    if (!self) return;
                    if (!saved) warn("the delivery plan was not stored; a stop now may repeat lines");
                    self->push(std::move(divided), next);
                });
        });
}

void ParseOperation::push(std::vector<Noda> records, std::string next) {
    // With nothing to push, the pusher is passed over and the next node is taken up directly.
    if (records.empty()) return afterPiece(next);
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    queuePusher_->push(records, [weak, next] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard guard(self->lock_);
            // The records are dropped once the pusher is done. If they stayed, artefactsWithName
            // would list a stored artefact twice, once from the store and once from memory.
            self->nodesInMemory_.clear();
        }
        self->afterPiece(next);
    });
}

void ParseOperation::afterPiece(const std::string& next) {
    if (next.empty() || isCancelled()) return wrapUp();
    collectFrom(next);
}

// Answers the engine's question about artefacts by joining the stored ones with those still in
// memory, stored ones first. Duplicates are not removed.
async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
ParseOperation::artefactsWithName(const std::string& name) {
    std::vector<plotwheel::ArtefactWithoutElement> inMemory;
    {
        std::lock_guard guard(lock_);
        for (const auto& record : nodesInMemory_)
            if (const auto* a = std::get_if<Artifact>(&record); a && a->name == name)
                inMemory.push_back({a->id, a->name, a->state, a->createDate});
    }
    async::Promise<std::vector<plotwheel::ArtefactWithoutElement>> found;
    auto artifacts = services_.artifacts;
    if (!artifacts) { // the program is going away
        // Without the store the engine still gets an answer, made up of what is in memory.
        found.resolve(std::move(inMemory));
        return found.future();
    }
    artifacts->withName(name).onResult([found, inMemory, name](const std::optional<std::vector<Artifact>>& stored) {
            // The engine waits for an answer: a failed read counts as nothing stored.
            if (!stored)
                qWarning().noquote() << QString::fromStdString(
                    "parse: stored artefacts named " + name + " could not be read");
            std::vector<plotwheel::ArtefactWithoutElement> all;
            for (const auto& a : stored.value_or(std::vector<Artifact>()))
                all.push_back({a.id, a.name, a.state, a.createDate});
            all.insert(all.end(), inMemory.begin(), inMemory.end());
            found.resolve(std::move(all));
        });
    return found.future();
}

} // namespace vesperholm
