/*
 * Takes the story from a delivery plan to queued parsing, and picks it up again after a stop.
 * carryOut prepares the store and then parses onward, while resume looks for a plan: finishPlan
 * restarts, prepares again or delivers what is left, and resumeWithoutPlan works out a starting
 * point from the stored messages when there is no plan. Parsing runs as ParseOperation objects in
 * the low-priority "parse" queue, and their records go on to the pusher's queue. Callbacks hold
 * the helper weakly, so a late answer does not keep it alive.
 */
#include "gameplay/NodeParserHelperOld.h"

#include "gameplay/ParseOperation.h"
#include "gameplay/QueuePusher.h"

#include <async/Scheduler.h>
#include <records/ArtifactsService.h>
#include <records/DeliveryPlanService.h>
#include <records/MessagesService.h>
#include <records/VisitIds.h>

#include <QDebug>

#include <algorithm>

namespace vesperholm {

namespace {

void warn(const char* line) {
    qWarning().noquote() << "parse:" << line;
}

using Stored = std::pair<std::optional<std::vector<Message>>, std::optional<std::vector<Artifact>>>;

} // namespace

// A record without an element id falls back to the line id derived from its own id, so the result
// can be used as a node id for messages and artifacts alike.
std::string nodeOf(const Noda& record) {
    const auto& element = std::visit([](const auto& r) -> const std::string& { return r.elementId; }, record);
    return element.empty() ? lineIdOf(idOf(record)) : element;
}

NodeParserHelperOld::NodeParserHelperOld(std::shared_ptr<Divider> divider_,
                                         std::shared_ptr<DefaultsSettings> defaults,
                                         std::shared_ptr<QueuePusher> pusher,
                                         std::shared_ptr<mapvault::Mapvault> data_,
                                         PipelineServices services_)
    : divider(std::move(divider_)), defaultsSettings(std::move(defaults)),
      queuePusher(std::move(pusher)), data(std::move(data_)), services(std::move(services_)),
      queue("parse", operations::QueuePriority::low) {}

// The completion goes to the operation, which calls it at most once when it wraps up. That
// includes a cancelled parse and an id with no story node, so a call to it does not prove that
// anything was delivered.
void NodeParserHelperOld::parseFrom(const std::string& id, std::function<void()> completion) {
    queue.addOperation(
        std::make_shared<ParseOperation>(id, data, queuePusher, divider, services, std::move(completion)));
}

// The plan is taken by value so that the date can be stamped without touching the caller's copy.
// With no plan service there is nothing to write, and the answer is true, the same as a successful
// save.
async::Future<bool> NodeParserHelperOld::writePlan(DeliveryPlan plan) const {
    auto plans = services.plans;
    if (!plans) return async::ready(true);
    plan.createDate = async::Scheduler::shared().now();
    return plans->save(plan);
}

// Both queues have to be cancelled: a parse hands its records to the pusher's queue, so cancelling
// the parse queue alone would leave records already handed over on their way.
void NodeParserHelperOld::cancelAll() {
    queue.cancelAll();
    queuePusher->queue().cancelAll();
}

void NodeParserHelperOld::setRestart(std::function<void(std::function<void()>)> restart) {
    std::lock_guard guard(lock_);
    restart_ = std::move(restart);
}

void NodeParserHelperOld::resume(std::function<void()> completion) {
    // A step this run is carrying out owns the current plan: it is not a stop to finish (a first
    // launch starts the story and then the chat, whose start resumes).
    if (queue.operationCount() > 0) {
        // The caller is answered at once, without waiting for the running operation to end.
        if (completion) completion();
        return;
    }
    auto plans = services.plans;
    if (!plans) return resumeWithoutPlan(std::move(completion));
    std::weak_ptr<NodeParserHelperOld> weak = weak_from_this();
    // The plan decides the rest: a failed read stops here with a warning and without calling
    // completion, while a successful read that finds no plan falls back to the stored messages.
    plans->current().then([weak, completion](const DeliveryPlanService::Read& read) {
        auto self = weak.lock();
        if (!self) return;
        if (!read.ok) return warn("the delivery plan could not be read; the story does not go on");
        if (!read.plan) return self->resumeWithoutPlan(completion);
        self->finishPlan(*read.plan, completion);
    });
}

// Three kinds of plan are told apart, and the order of the tests matters. A wipe is handed to the
// restart function whatever else the plan holds, a plan without records repeats its preparation,
// and a plan with records delivers those that are missing from the store.
void NodeParserHelperOld::finishPlan(const DeliveryPlan& plan, std::function<void()> completion) {
    if (plan.wipe) {
        std::function<void(std::function<void()>)> restart;
        {
            // The function is copied out and the lock released before it runs, so a restart that
            // calls setRestart does not deadlock on lock_.
            std::lock_guard guard(lock_);
            restart = restart_;
        }
        if (restart) return restart(std::move(completion));
        warn("a restart was cut short and nothing can finish it");
        return;
    }
    // Nothing of the step was delivered yet: it starts again from its preparation.
    if (plan.records.empty()) return carryOut(plan, {}, std::move(completion), false);

    if (!services.messages || !services.artifacts) return; // the program is going away
    std::weak_ptr<NodeParserHelperOld> weak = weak_from_this();
    async::zip(services.messages->getAll(), services.artifacts->get(std::nullopt))
        .then([weak, plan, completion](const Stored& stored) {
            auto self = weak.lock();
            if (!self) return;
            if (!stored.first || !stored.second)
                return warn("the stored chat could not be read; the story does not go on");
            // For a plan of A, B and C that continues from node n, with A and B stored, left holds
            // just C; the operation pushes C and then parses from n.
            auto left = undelivered(plan.records, *stored.first, *stored.second);
            // Both must be empty to finish here. With nothing left but a node to continue from,
            // the operation is still queued: it passes over the empty push and goes straight on to
            // that node.
            if (left.empty() && plan.continueFrom.empty()) {
                if (completion) completion();
                return;
            }
            self->queue.addOperation(ParseOperation::finishing(std::move(left), plan.continueFrom,
                                                               self->data, self->queuePusher,
                                                               self->divider, self->services,
                                                               completion));
        });
}

// Preparation may delete stored records and save the player's line before parsing starts. prepared
// runs once those steps have succeeded and before the parse is queued; completion runs after the
// parse, or right away when the plan names no node to continue from.
void NodeParserHelperOld::carryOut(DeliveryPlan plan, std::function<void()> prepared,
                                   std::function<void()> completion, bool writeFirst) {
    auto messages = services.messages;
    auto artifacts = services.artifacts;
    if (!messages || !artifacts) return; // the program is going away
    std::weak_ptr<NodeParserHelperOld> weak = weak_from_this();
    // The store runs its calls one at a time in the order given, so the steps are handed over
    // together instead of each waiting on this thread for the one before. A plan that cannot be
    // written still goes ahead: only a stop in the middle would suffer. A step that fails leaves
    // the plan in place, and the next start does the whole of it again.
    if (writeFirst) writePlan(plan);
    std::vector<async::Future<bool>> steps;
    if (plan.deleteAfter) {
        steps.push_back(messages->deleteAfter(*plan.deleteAfter));
        steps.push_back(artifacts->deleteAfter(*plan.deleteAfter));
    }
    if (plan.deleteAnswers) steps.push_back(messages->deleteAnswers());
    // This goes last because the store keeps the order of its calls: the deletions above are done
    // before the line exists, so they cannot remove it.
    if (plan.ownLine) steps.push_back(messages->save({*plan.ownLine}));
    async::whenAll(steps)
        .then([weak, continueFrom = plan.continueFrom, prepared, completion](
                  const std::vector<bool>& done) {
            auto self = weak.lock();
            if (!self) return;
            // A single failed step stops the story: neither prepared nor completion is called, and
            // no parse is queued on top of a half-changed chat.
            if (std::find(done.begin(), done.end(), false) != done.end())
                return warn("the stored chat could not be changed; the story does not go on");
            if (prepared) prepared();
            if (!continueFrom.empty()) return self->parseFrom(continueFrom, completion);
            if (completion) completion();
        });
}

// Without a plan the last messages show where the story stood. Parsing starts a little before the
// end and leaves out what is already stored, so a node that was delivered in part gets its missing
// lines.
void NodeParserHelperOld::resumeWithoutPlan(std::function<void()> completion) {
    std::weak_ptr<NodeParserHelperOld> weak = weak_from_this();
    services.messages->getAll().then(
        [weak, completion](const std::optional<std::vector<Message>>& stored) {
            if (!stored) return warn("the stored chat could not be read; the story does not go on");
            auto self = weak.lock();
            // An empty chat has no node to resume from, so this counts as finished.
            if (!self || stored->empty()) {
                if (completion) completion();
                return;
            }
            std::vector<std::string> ids;
            for (const auto& message : *stored)
                if (std::find(ids.begin(), ids.end(), message.elementId) == ids.end())
                    ids.push_back(message.elementId);
            // The ids are distinct and in order of first appearance. With a, b, c, d the start is
            // c, the last but one; with one or two ids it is the first. The size test also keeps
            // the index from going below zero for a single id.
            const auto& start = ids.size() < 3 ? ids.front() : ids[ids.size() - 2];
            auto operation = std::make_shared<ParseOperation>(start, self->data, self->queuePusher,
                                                              self->divider, self->services,
                                                              completion);
            // The start node already has stored lines. Without this flag they would get new visit
            // ids and be delivered a second time.
            operation->setSkipStored(true);
            self->queue.addOperation(operation);
        });
}

} // namespace vesperholm
