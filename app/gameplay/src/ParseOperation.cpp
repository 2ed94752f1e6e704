/*
 * Walks the story from a node, gathers records until a piece ends, stores the piece as a delivery
 * plan and then hands it to the pushers. Control goes from collectFrom through collect, took,
 * deliver, plan and push to afterPiece, which starts the next piece or wraps up. The plan is
 * written before its records are pushed, so an interrupted delivery can be taken up again through
 * finishing. Records gathered but not yet delivered stay in nodesInMemory_ under lock_, where the
 * engine's conditions can find them before the store has them.
 */
#include "gameplay/ParseOperation.h"

#include "gameplay/Divider.h"
#include "gameplay/QueuePusher.h"

#include <mapvault/Mapvault.h>
#include <plotwheel/Driver.h>
#include <records/ArtifactsService.h>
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

} // namespace

// Keeps the records that the store does not hold yet, in their original order. Messages are
// matched by id, artefacts by id and name together.
std::vector<Noda> undelivered(const std::vector<Noda>& records,
                              const std::vector<Message>& messages,
                              const std::vector<Artifact>& artefacts) {
    std::set<std::string> lines;
    for (const auto& m : messages)
        lines.insert(m.id);
    std::set<std::pair<std::string, std::string>> items;
    for (const auto& a : artefacts)
        items.insert({a.id, a.name});
    auto isAnswer = [](const Noda& r) {
        const auto* m = std::get_if<Message>(&r);
        return m && m->type() == TellerType::answer;
    };
    // Answers count as one group: if the plan offers a1 and a2 and only a2 is stored, the choice
    // has been made and both are dropped. This needs a pass of its own, since the stored answer
    // may come after others in the list.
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

// Makes message ids unique against the stored messages and within the batch, changing the records
// in place. Artefacts keep their ids.
void assignVisitIds(std::vector<Noda>& records, const std::vector<Message>& stored) {
    std::set<std::string> taken;
    for (const auto& m : stored)
        taken.insert(m.id);
    for (auto& record : records) {
        auto* message = std::get_if<Message>(&record);
        if (!message) continue;
        if (taken.count(message->id)) {
            // The first repeat is visit 2. If the plain id and its visit 2 are both taken, the
            // loop settles on visit 3.
            int visit = 2;
            while (taken.count(visitId(message->id, visit)))
                ++visit;
            message->id = visitId(message->id, visit);
        }
        // Registering the id at once keeps two messages with the same id in one batch apart.
        taken.insert(message->id);
    }
}

// The state of one piece in the making. It is held by shared pointer because a step that waits
// carries on from a handler after collect has returned.
struct ParseOperation::Gathering {
    std::vector<Noda> records;
    int steps = 0;
};

// begin_ copies the changes in the initializer list, before the body moves start away. The copy is
// needed because plan takes start_ out while visible still has to consult the beginning until it
// is stored.
ParseOperation::ParseOperation(std::string id, std::shared_ptr<mapvault::Mapvault> data,
                               std::shared_ptr<QueuePusher> queuePusher,
                               std::shared_ptr<Divider> divider, PipelineServices services,
                               StepStart start, std::function<void()> completion)
    : completion_(std::move(completion)), data_(std::move(data)), divider_(std::move(divider)),
      queuePusher_(std::move(queuePusher)), services_(std::move(services)), id_(std::move(id)),
      begin_(start.changes) {
    // A parse that begins with nothing stores no plan of its own when it finds nothing to deliver.
    if (start.changes.touchesChat() || start.prepared)
        start_ = std::move(start);
    else
        startStored_ = true;
}

// Builds an operation that resumes a known plan in place of gathering one. Its id is the node to
// continue from afterwards, and from is the progress already made; without it, execute sends the
// records through plan again.
std::shared_ptr<ParseOperation> ParseOperation::finishing(
    std::vector<Noda> records, std::optional<int> from, std::string continueFrom,
    std::shared_ptr<mapvault::Mapvault> data, std::shared_ptr<QueuePusher> queuePusher,
    std::shared_ptr<Divider> divider, PipelineServices services, std::function<void()> completion) {
    auto operation = std::make_shared<ParseOperation>(
        std::move(continueFrom), std::move(data), std::move(queuePusher), std::move(divider),
        std::move(services), StepStart{}, std::move(completion));
    operation->planned_ = std::move(records);
    operation->plannedFrom_ = from;
    return operation;
}

std::vector<Noda> ParseOperation::nodesInMemory() const {
    std::lock_guard guard(lock_);
    return nodesInMemory_;
}

// Several paths and callbacks can end up here, so the atomic exchange lets only the first one
// through. The completion runs before the operation is reported as finished.
void ParseOperation::wrapUp() {
    if (wrappedUp_.exchange(true)) return;
    if (completion_) completion_();
    finish();
}

void ParseOperation::execute() {
    if (isCancelled()) return wrapUp();
    if (planned_) {
        auto records = std::move(*planned_);
        // Moving the vector out leaves the optional engaged, so it has to be reset explicitly.
        planned_.reset();
        // A plan stored before its progress was kept is stored again, with it.
        if (!plannedFrom_) return plan(std::move(records), id_);
        return push(std::move(records), id_, plannedFrom_);
    }
    collectFrom(id_);
}

void ParseOperation::collectFrom(const std::string& nodeId) {
    auto nodes = data_->findWithId(nodeId);
    if (nodes.empty()) {
        warn("no story node with id " + nodeId);
        // An unknown node still goes through deliver, so a beginning that has not been stored yet
        // is written with an empty plan.
        return deliver({});
    }
    if (isCancelled()) return wrapUp();
    collect(std::make_shared<Gathering>(), nodes.front());
}

// Engine steps, one after the other on this thread while each answers at once (the records are
// in memory); a step that has to wait goes on from its handler, so a long chain grows no stack.
void ParseOperation::collect(const std::shared_ptr<Gathering>& gathering,
                             treeloom::XMLNodeElement node) {
    for (;;) {
        // The operation passes itself as the artefact provider, so conditions met in this step are
        // answered by artefactsWithName.
        auto driver =
            std::make_shared<plotwheel::Driver>(std::move(node), data_, shared_from_this());
        auto results = driver->next();
        if (!results.isFinished()) {
            std::weak_ptr<ParseOperation> weak = weak_from_this();
            // The handler also holds the driver, which keeps it alive until its results arrive.
            results.then(
                [weak, gathering, driver](const std::vector<plotwheel::DriverObject>& objects) {
                    auto self = weak.lock();
                    if (!self) return;
                    if (auto next = self->took(gathering, objects))
                        self->collect(gathering, std::move(*next));
                });
            return;
        }
        auto next = took(gathering, results.result());
        if (!next) return;
        node = std::move(*next);
    }
}

// Takes one step's objects in; the node to step from next, or nothing once the piece is whole.
std::optional<treeloom::XMLNodeElement>
ParseOperation::took(const std::shared_ptr<Gathering>& gathering,
                     const std::vector<plotwheel::DriverObject>& results) {
    // A cancelled parse gathers nothing more.
    if (isCancelled()) {
        wrapUp();
        return std::nullopt;
    }
    auto records = NodaTranslator().nodas(results);
    {
        // The records must be in memory before the next step runs, since a condition there may ask
        // for an artefact gathered just now. The lock covers readers on other threads.
        std::lock_guard guard(lock_);
        nodesInMemory_.insert(nodesInMemory_.end(), records.begin(), records.end());
    }
    auto& gathered = gathering->records;
    gathered.insert(gathered.end(), records.begin(), records.end());
    // A step without records is the end of this walk, so what was gathered is delivered with no
    // node to go on from.
    if (records.empty()) {
        deliver({std::move(gathered), {}});
        return std::nullopt;
    }
    const auto& first = plotwheel::elementOf(results.front());
    // A lone record without text does not end the piece, even if it is an answer: the walk passes
    // through it.
    bool skip = records.size() == 1 && first.text.empty();
    const auto* message = std::get_if<Message>(&records.front());
    // An answer closes the piece and leaves next empty, so the operation wraps up once the piece
    // is delivered.
    if (!skip && message && message->type() == TellerType::answer) {
        deliver({std::move(gathered), {}});
        return std::nullopt;
    }
    // Limits how much is gathered before it is stored and shown. The piece ends with the id of the
    // current node, and collectFrom later resumes there with a new step count.
    if (++gathering->steps >= maxStepsPerPiece) {
        deliver({std::move(gathered), first.id});
        return std::nullopt;
    }
    return first;
}

void ParseOperation::deliver(Piece piece) {
    if (isCancelled()) return wrapUp();
    // Nothing to deliver and nothing to store: there is no step.
    if (piece.records.empty() && piece.next.empty() && startStored_) return wrapUp();
    plan(divider_->divide(piece.records), std::move(piece.next));
}

// Combines the beginning, if it is still pending, with the new plan in a single write, and starts
// delivery only once that write has succeeded.
void ParseOperation::plan(std::vector<Noda> records, std::string next) {
    std::optional<StepStart> start;
    {
        std::lock_guard guard(lock_);
        // Taking the beginning out means that only the first plan of this parse carries it; later
        // pieces do not apply it again.
        start = std::exchange(start_, std::nullopt);
    }
    // What is stored, as the step's beginning leaves it.
    auto stored = services_.messages->getAll();
    if (start) {
        const auto& begin = start->changes;
        // The write has not happened yet, so its effect is worked out here: a message that a
        // rewind removes must not block its id. Removal comes before insertion so that the
        // beginning's own messages are not filtered out.
        std::erase_if(stored, [&](const Message& m) { return begin.removes(m); });
        stored.insert(stored.end(), begin.messages.begin(), begin.messages.end());
    }
    if (skipStored_) {
        std::vector<Artifact> artefacts;
        for (const auto& a : services_.artifacts->getAll())
            if (visible(a)) artefacts.push_back(a);
        records = undelivered(records, stored, artefacts);
    }
    // This has to follow the filtering above. A stored message given a new visit id first would no
    // longer match its stored copy and would be delivered twice.
    assignVisitIds(records, stored);

    RecordChanges changes = start ? start->changes : RecordChanges();
    changes.plan = DeliveryPlan();
    // A copy, because the records themselves move into the result handler for pushing.
    changes.plan->records = records;
    changes.plan->continueFrom = next;
    std::function<void()> prepared = start ? start->prepared : nullptr;
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    services_.records->write(std::move(changes))
        .onResult([weak, records = std::move(records), next = std::move(next),
                   prepared = std::move(prepared)](const Result<Done>& stored) mutable {
            auto self = weak.lock();
            if (!self) return;
            self->startStored_ = true;
            if (!stored) {
                // Without a stored plan nothing is pushed; the problem is reported and the
                // operation ends.
                reportCannotStore(self->services_, "parse",
                                  "the story's next step cannot be stored (" +
                                      stored.error().message() + "); it does not go on");
                return self->wrapUp();
            }
            // A rewind or a restart came meanwhile: it begins with a write of its own after this.
            if (self->isCancelled()) {
                // The beginning is already stored, so its effect still has to reach the screen
                // although nothing of the plan is delivered.
                if (prepared) async::dispatch(true, std::move(prepared));
                return self->wrapUp();
            }
            // Progress starts at 0 because none of the new plan's records has been delivered.
            if (!prepared) return self->push(std::move(records), std::move(next), 0);
            // What the step began with is on screen (a rewind's cut, a restart's empty chat)
            // before anything of what follows is delivered.
            async::dispatch(true, [weak, prepared = std::move(prepared),
                                   records = std::move(records), next = std::move(next)]() mutable {
                prepared();
                if (auto self = weak.lock()) self->push(std::move(records), std::move(next), 0);
            });
        });
}

void ParseOperation::push(std::vector<Noda> records, std::string next, std::optional<int> from) {
    // The queue attaches the completion to its last pusher, so with no records it would not be
    // called; the next piece is started directly.
    if (records.empty()) return afterPiece(next);
    std::weak_ptr<ParseOperation> weak = weak_from_this();
    queuePusher_->push(
        records,
        [weak, next] {
            auto self = weak.lock();
            if (!self) return;
            {
                std::lock_guard guard(self->lock_);
                // The delivered records are now answered for by the store. Keeping them here would
                // make artefactsWithName return them twice.
                self->nodesInMemory_.clear();
            }
            self->afterPiece(next);
        },
        from);
}

void ParseOperation::afterPiece(const std::string& next) {
    if (next.empty() || isCancelled()) return wrapUp();
    collectFrom(next);
}

// Hides artefacts that a pending beginning will remove, so conditions see the state after, for
// example, a rewind's cut even before it is written.
bool ParseOperation::visible(const Artifact& artefact) const {
    // Once stored, the beginning is what the records hold, and later artefacts are this parse's.
    return startStored_ || !begin_.removes(artefact);
}

// Answers with stored artefacts first and those gathered but undelivered after them. The future is
// ready at once, so this lookup gives the engine nothing to wait for.
async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
ParseOperation::artefactsWithName(const std::string& name) {
    std::vector<plotwheel::ArtefactWithoutElement> all;
    for (const auto& a : services_.artifacts->withName(name))
        if (visible(a)) all.push_back({a.id, a.name, a.state, a.createDate});
    std::lock_guard guard(lock_);
    for (const auto& record : nodesInMemory_)
        if (const auto* a = std::get_if<Artifact>(&record); a && a->name == name)
            all.push_back({a->id, a->name, a->state, a->createDate});
    return async::ready(std::move(all));
}

} // namespace vesperholm
