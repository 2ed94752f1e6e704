/*
 * Queues the parse operations that carry the story forward and picks up a step that was cut short.
 * A new step goes through carryOut, which gives a ParseOperation the changes to begin with and the
 * node to continue from. After a stop, `resume` reads the stored plan and chooses between
 * finishing a restart, beginning the step again, delivering what is left, or, without a plan,
 * working from the stored messages.
 */
#include "gameplay/NodeParserHelperOld.h"

#include "gameplay/QueuePusher.h"

#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/Records.h>
#include <records/VisitIds.h>

#include <QDebug>

#include <algorithm>

namespace vesperholm {

namespace {

void warn(const char* line) {
    qWarning().noquote() << "parse:" << line;
}

} // namespace

std::string nodeOf(const Noda& record) {
    const auto& element =
        std::visit([](const auto& r) -> const std::string& { return r.elementId; }, record);
    // Records without an element id fall back to their own id, passed through lineIdOf.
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

void NodeParserHelperOld::parseFrom(const std::string& id, std::function<void()> completion) {
    carryOut({}, id, std::move(completion));
}

void NodeParserHelperOld::carryOut(StepStart start, const std::string& continueFrom,
                                   std::function<void()> completion) {
    queue.addOperation(std::make_shared<ParseOperation>(continueFrom, data, queuePusher, divider,
                                                        services, std::move(start),
                                                        std::move(completion)));
}

void NodeParserHelperOld::cancelAll() {
    // Parses are cancelled before deliveries, so that a waiting parse cannot start and fill the
    // push queue just after it was emptied.
    queue.cancelAll();
    queuePusher->queue().cancelAll();
}

void NodeParserHelperOld::setRestart(std::function<void(std::function<void()>)> restart) {
    std::lock_guard guard(lock_);
    restart_ = std::move(restart);
}

void NodeParserHelperOld::resume(std::function<void()> completion) {
    // Holds `completion` by reference, so it may be called only here in `resume`, and only on
    // paths that have not moved `completion` away.
    auto finished = [&completion] {
        if (completion) completion();
    };
    // A step this run is carrying out owns the current plan: it is not a stop to finish (a first
    // launch starts the story and then the chat, whose start resumes).
    if (queue.operationCount() > 0) return finished();
    const auto progress = services.records->plan();
    if (!progress) return resumeWithoutPlan(std::move(completion));
    const DeliveryPlan& plan = progress->plan;
    if (plan.wipe) {
        std::function<void(std::function<void()>)> restart;
        {
            // The callback is copied under the lock and run outside it, so a restart may use this
            // object freely.
            std::lock_guard guard(lock_);
            restart = restart_;
        }
        if (restart) return restart(std::move(completion));
        return warn("a restart was cut short and nothing can finish it");
    }
    if (plan.records.empty()) {
        // Nothing of the step was delivered yet: it starts again from what it begins with.
        if (!plan.hasPreparation() && plan.continueFrom.empty()) return finished();
        // Rebuilds the step's beginning from the plan: the same deletions, and the player's own
        // line if there was one.
        StepStart start;
        start.changes.deleteAfter = plan.deleteAfter;
        start.changes.deleteAnswers = plan.deleteAnswers;
        if (plan.ownLine) start.changes.messages.push_back(*plan.ownLine);
        return carryOut(std::move(start), plan.continueFrom, std::move(completion));
    }
    std::vector<Noda> left;
    std::optional<int> from;
    if (progress->delivered) {
        // The stored count is capped at the plan's size. With 5 records and 3 delivered, the last
        // 2 are left and `from` is 3; a count of 7 would leave none instead of reading past the
        // end.
        const auto done =
            std::min<std::size_t>(std::size_t(*progress->delivered), plan.records.size());
        left.assign(plan.records.begin() + std::ptrdiff_t(done), plan.records.end());
        from = int(done);
    } else {
        // Without a count, what is left is worked out by comparing the plan with the stored
        // messages and artefacts, and `from` stays empty.
        left = undelivered(plan.records, services.messages->getAll(), services.artifacts->getAll());
    }
    // With nothing left to deliver, a plan that still names a node to continue from is not
    // finished and goes on to the queue.
    if (left.empty() && plan.continueFrom.empty()) return finished();
    queue.addOperation(ParseOperation::finishing(std::move(left), from, plan.continueFrom, data,
                                                 queuePusher, divider, services,
                                                 std::move(completion)));
}

void NodeParserHelperOld::resumeWithoutPlan(std::function<void()> completion) {
    const auto stored = services.messages->getAll();
    if (stored.empty()) {
        if (completion) completion();
        return;
    }
    // Collects the distinct element ids in order of first appearance; the many lines of one split
    // message count once.
    std::vector<std::string> ids;
    for (const auto& message : stored)
        if (std::find(ids.begin(), ids.end(), message.elementId) == ids.end())
            ids.push_back(message.elementId);
    // Starts one element before the last, as the last may have been only partly delivered. The ids
    // a, b, c, d give c; with one or two ids it is the first.
    const auto& start = ids.size() < 3 ? ids.front() : ids[ids.size() - 2];
    auto operation = std::make_shared<ParseOperation>(start, data, queuePusher, divider, services,
                                                      StepStart{}, std::move(completion));
    // Must be set before the operation is queued, as it may start at once. Parsing begins at an
    // element that is already stored, which this setting accounts for.
    operation->setSkipStored(true);
    queue.addOperation(operation);
}

} // namespace vesperholm
