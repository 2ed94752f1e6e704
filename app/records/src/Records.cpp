/*
 * Holds one in-memory copy of a store's records and keeps it in step with the store. open() checks
 * the tables, loads them into Content and registers the result, so later calls for the same store
 * share it while it lives. Reads copy out of Content under lock_ and do not touch the store.
 * write() builds a transaction and hands the store a callback that repeats the same change in
 * memory with apply() and then informs the observers with tell(). The erase rules stand twice, as
 * filters in write() and in RecordChanges::removes(), and the two must agree.
 */
#include "records/Records.h"

#include "records/ArtifactEntry.h"
#include "records/ArtifactTranslator.h"
#include "records/MessageEntry.h"
#include "records/MessageTranslator.h"
#include "records/PlayedObjectEntry.h"
#include "records/PlayedObjectTranslator.h"

#include <async/Scheduler.h>
#include <daokit/RecordDAO.h>
#include <daokit/Store.h>

#include <QString>

#include <map>

namespace vesperholm {

namespace {

using MessageDAO = daokit::RecordDAO<Message, MessageEntry>;
using ArtifactDAO = daokit::RecordDAO<Artifact, ArtifactEntry>;
using PlayedDAO = daokit::RecordDAO<PlayedObject, PlayedObjectEntry>;

QString folded(const std::string& text) {
    return QString::fromStdString(text).toCaseFolded();
}

// The comparison is strict: with a cut at 12:00:00.000 a record of that very moment stays and one
// of 12:00:00.001 goes.
bool later(const QDateTime& moment, const std::optional<QDateTime>& cut) {
    // As the store compares: a record without a date is never created after anything.
    return cut && moment.isValid() && moment > *cut;
}

// The live records of each store: every part of the program reads the same copy.
struct Registry {
    std::mutex lock;
    // Weak, so the registry does not keep records alive; the key is the store's address and does
    // not own the store either.
    std::map<const daokit::Store*, std::weak_ptr<Records>> open;
} registry;

} // namespace

// The in-memory twin of the message filters in write(). The three conditions add up: one that
// holds is enough to remove the message.
bool RecordChanges::removes(const Message& message) const {
    return wipe || later(message.createDate, deleteAfter) ||
           (deleteAnswers && message.typeValue == rawValue(TellerType::answer));
}

// Artefacts are no answers, so deleteAnswers leaves them alone.
bool RecordChanges::removes(const Artifact& artefact) const {
    return wipe || later(artefact.createDate, deleteAfter);
}

// The plain data behind lock_; its methods take no lock, so the caller holds it or is the sole
// owner, as open() is while loading. Two rules hold between calls: unseen lists in rising order
// the index of each message not seen, and foldedNames matches artefacts position by position.
struct Records::Content {
    std::vector<Message> messages;
    // Where the unseen messages are, in store order: the chat asks for them every second, and a
    // long game holds many more seen ones.
    std::vector<std::size_t> unseen;
    std::vector<Artifact> artefacts;
    std::vector<QString> foldedNames; // the artefacts' names, case-folded, side by side with them
    std::unordered_set<std::string> played;
    std::optional<DeliveryPlan> plan;
    std::optional<int> delivered;
    QDateTime progressDate;

    // A known id is replaced where it stands, so store order does not change; a new one goes to
    // the end, and its index, being the highest, keeps unseen sorted.
    void putMessage(const Message& message) {
        for (std::size_t i = 0; i < messages.size(); ++i)
            if (messages[i].id == message.id) {
                if (messages[i].haveSeen != message.haveSeen) {
                    // The old copy tells whether i is listed. With unseen {1, 3} and message 3 now
                    // seen, the search lands on the 3 and leaves {1}; turned unseen again, 3 is
                    // inserted at its sorted place.
                    auto at = std::lower_bound(unseen.begin(), unseen.end(), i);
                    if (message.haveSeen)
                        unseen.erase(at);
                    else
                        unseen.insert(at, i);
                }
                messages[i] = message;
                return;
            }
        messages.push_back(message);
        if (!message.haveSeen) unseen.push_back(messages.size() - 1);
    }
    // Needed after messages are erased or replaced as a whole, because the old indices then point
    // at other messages.
    void findUnseen() {
        unseen.clear();
        for (std::size_t i = 0; i < messages.size(); ++i)
            if (!messages[i].haveSeen) unseen.push_back(i);
    }
    // The name is compared exactly here, so "Key" and "key" under one id are two items. A replaced
    // item has the same name, which is why its folded name needs no update.
    void putArtefact(const Artifact& artefact) {
        for (std::size_t i = 0; i < artefacts.size(); ++i)
            if (artefacts[i].id == artefact.id && artefacts[i].name == artefact.name) {
                artefacts[i] = artefact;
                return;
            }
        artefacts.push_back(artefact);
        foldedNames.push_back(folded(artefact.name));
    }
    // Closes the gaps in both vectors in one pass, keeping order. From a, b, c with b dropped, c
    // moves from 2 to 1 and both shrink to two entries. The test of kept against i avoids moving
    // an element onto itself.
    template <class Drop> void dropArtefacts(Drop drop) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < artefacts.size(); ++i) {
            if (drop(artefacts[i])) continue;
            if (kept != i) {
                artefacts[kept] = std::move(artefacts[i]);
                foldedNames[kept] = std::move(foldedNames[i]);
            }
            ++kept;
        }
        artefacts.resize(kept);
        foldedNames.resize(kept);
    }
};

async::Future<Result<std::shared_ptr<Records>>>
Records::open(std::shared_ptr<daokit::Store> store) {
    {
        // The lock covers only the lookup and is released before the store is asked for anything.
        std::lock_guard guard(registry.lock);
        auto found = registry.open.find(store.get());
        if (found != registry.open.end())
            if (auto live = found->second.lock())
                return async::ready(Result<std::shared_ptr<Records>>(live));
    }
    MessageDAO messages(std::make_shared<MessageTranslator>(), store);
    ArtifactDAO artefacts(std::make_shared<ArtifactTranslator>(), store);
    PlayedDAO played(std::make_shared<PlayedObjectTranslator>(), store);
    // Asked together: the store answers them one after the other, before anything asked later. A
    // file whose tables are not what the game keeps is damaged, not a game to play on.
    auto verified = store->verify({MessageEntry::schema(), ArtifactEntry::schema(),
                                   PlayedObjectEntry::schema(), DeliveryPlanEntry::schema()});
    auto read = async::zip(async::zip(messages.fetch(), artefacts.fetch()),
                           async::zip(played.fetch(), store->fetch(DeliveryPlanEntry::schema())));
    async::Promise<Result<std::shared_ptr<Records>>> opened;
    async::zip(verified, read).onResult([opened, store](const auto& checked) {
        const auto& [layout, all] = checked;
        // The layout is judged first: rows read from tables of the wrong shape are not looked at.
        if (!layout) return opened.resolve(layout.error());
        const auto& [chat, rest] = all;
        const auto& [messageRows, artefactRows] = chat;
        const auto& [playedRows, planRows] = rest;
        // The first failed read, in this order, becomes the error of the whole opening; no partly
        // filled records are handed out.
        for (const Error* error :
             {messageRows ? nullptr : &messageRows.error(),
              artefactRows ? nullptr : &artefactRows.error(),
              playedRows ? nullptr : &playedRows.error(), planRows ? nullptr : &planRows.error()})
            if (error) return opened.resolve(*error);
        auto content = std::make_unique<Content>();
        content->messages = *messageRows;
        content->findUnseen();
        // Added one by one so that the folded names are filled alongside.
        for (const auto& artefact : *artefactRows)
            content->putArtefact(artefact);
        for (const auto& object : *playedRows)
            content->played.insert(object.id);
        for (auto row : *planRows) {
            const auto entry = DeliveryPlanEntry::fromRow(std::move(row));
            if (entry.isPlan()) content->plan = entry.plan();
            if (entry.isProgress()) {
                content->delivered = entry.delivered();
                content->progressDate = entry.createDate;
            }
        }
        // Two openings can both miss the first lookup and read the store. Whoever gets here second
        // finds the slot live, returns those records and drops its own content, so there is still
        // one copy.
        std::lock_guard guard(registry.lock);
        auto& slot = registry.open[store.get()];
        if (auto live = slot.lock()) return opened.resolve(live); // opened meanwhile
        std::shared_ptr<Records> records(new Records(store, std::move(content)));
        slot = records;
        opened.resolve(records);
    });
    return opened.future();
}

Records::Records(std::shared_ptr<daokit::Store> store, std::unique_ptr<Content> content)
    : store_(std::move(store)), content_(std::move(content)) {}

// A new opening may have filled the slot between the last release and this point, so the entry
// goes only if it is expired. store_ is still held here, so the address used as key cannot yet
// belong to another store.
Records::~Records() {
    std::lock_guard guard(registry.lock);
    auto found = registry.open.find(store_.get());
    if (found != registry.open.end() && found->second.expired()) registry.open.erase(found);
}

std::vector<Message> Records::messages() const {
    std::lock_guard guard(lock_);
    return content_->messages;
}

// keep runs with lock_ held, so it should be short and leave the records alone.
std::vector<Message> Records::messagesWhere(const std::function<bool(const Message&)>& keep) const {
    std::lock_guard guard(lock_);
    std::vector<Message> kept;
    for (const auto& message : content_->messages)
        if (keep(message)) kept.push_back(message);
    return kept;
}

std::vector<Message> Records::unseenMessages() const {
    std::lock_guard guard(lock_);
    std::vector<Message> found;
    found.reserve(content_->unseen.size());
    for (std::size_t i : content_->unseen)
        found.push_back(content_->messages[i]);
    return found;
}

std::vector<Artifact> Records::artefacts() const {
    std::lock_guard guard(lock_);
    return content_->artefacts;
}

std::vector<Artifact>
Records::artefactsWhere(const std::function<bool(const Artifact&)>& keep) const {
    std::lock_guard guard(lock_);
    std::vector<Artifact> kept;
    for (const auto& artefact : content_->artefacts)
        if (keep(artefact)) kept.push_back(artefact);
    return kept;
}

// Matches the whole name ignoring case: "KEY" finds "Key" but not "keyring".
std::vector<Artifact> Records::artefactsNamed(const std::string& name) const {
    const QString wanted = folded(name);
    std::lock_guard guard(lock_);
    std::vector<Artifact> found;
    for (std::size_t i = 0; i < content_->artefacts.size(); ++i)
        if (content_->foldedNames[i] == wanted) found.push_back(content_->artefacts[i]);
    return found;
}

std::vector<Artifact> Records::artefactsNamesContaining(const std::string& text) const {
    const QString wanted = folded(text);
    std::lock_guard guard(lock_);
    std::vector<Artifact> found;
    for (std::size_t i = 0; i < content_->artefacts.size(); ++i)
        if (content_->foldedNames[i].contains(wanted)) found.push_back(content_->artefacts[i]);
    return found;
}

bool Records::wasPlayed(const std::string& id) const {
    std::lock_guard guard(lock_);
    return content_->played.count(id) > 0;
}

// Progress without a plan counts as nothing; a plan whose count could not be read comes with an
// unset count.
std::optional<PlanProgress> Records::plan() const {
    std::lock_guard guard(lock_);
    if (!content_->plan) return std::nullopt;
    return PlanProgress{*content_->plan, content_->delivered};
}

// Only messages and artefacts count: played objects or a plan alone still leave the records empty.
bool Records::empty() const {
    std::lock_guard guard(lock_);
    return content_->messages.empty() && content_->artefacts.empty();
}

// Invalid dates are passed over, and the result is itself invalid when no date was found.
QDateTime Records::newestMoment() const {
    std::lock_guard guard(lock_);
    QDateTime newest;
    auto consider = [&](const QDateTime& moment) {
        if (moment.isValid() && (!newest.isValid() || moment > newest)) newest = moment;
    };
    for (const auto& m : content_->messages)
        consider(m.createDate);
    for (const auto& a : content_->artefacts)
        consider(a.createDate);
    if (content_->plan) consider(content_->plan->createDate);
    consider(content_->progressDate);
    return newest;
}

async::Future<Result<Done>> Records::write(RecordChanges changes) {
    const MessageDAO messages(std::make_shared<MessageTranslator>(), store_);
    const ArtifactDAO artefacts(std::make_shared<ArtifactTranslator>(), store_);
    const PlayedDAO played(std::make_shared<PlayedObjectTranslator>(), store_);
    daokit::Transaction transaction;
    // Erasures come before the puts, so what the change brings survives its own cuts: a wipe with
    // message m1 leaves m1 as the only message. Played objects are not erased, even by a wipe.
    if (changes.wipe) {
        messages.erase(transaction);
        artefacts.erase(transaction);
    }
    if (changes.deleteAfter) {
        messages.erase(transaction, daokit::Filter::createdAfter(*changes.deleteAfter));
        artefacts.erase(transaction, daokit::Filter::createdAfter(*changes.deleteAfter));
    }
    if (changes.deleteAnswers)
        messages.erase(transaction, daokit::Filter::type(rawValue(TellerType::answer)));
    messages.put(transaction, changes.messages);
    artefacts.put(transaction, changes.artefacts);
    played.put(transaction, changes.played);
    const QDateTime moment = async::Scheduler::shared().now();
    if (changes.plan) {
        if (!changes.plan->createDate.isValid()) changes.plan->createDate = moment;
        // A new plan starts at zero unless the caller gives a count; otherwise the old plan's
        // progress would be read as belonging to the new one.
        if (!changes.delivered) changes.delivered = 0;
        transaction.put(DeliveryPlanEntry::schema(), {DeliveryPlanEntry::of(*changes.plan).row()});
    }
    if (changes.delivered)
        transaction.put(DeliveryPlanEntry::schema(),
                        {DeliveryPlanEntry::progress(*changes.delivered, moment).row()});
    // Held weakly: the records, and the store with them, go where their last holder lets go,
    // never on the store's own thread.
    std::weak_ptr<Records> weak = weak_from_this();
    // The same moment goes into the progress row and into memory, so both carry one date. apply()
    // runs before tell(), so an observer that reads the records finds the change already there.
    return store_->write(std::move(transaction), [weak, changes = std::move(changes), moment] {
        auto self = weak.lock();
        if (!self) return;
        self->apply(changes, moment);
        self->tell(changes);
    });
}

void Records::apply(const RecordChanges& changes, const QDateTime& moment) {
    std::lock_guard guard(lock_);
    Content& c = *content_;
    if (changes.wipe || changes.deleteAfter || changes.deleteAnswers) {
        std::erase_if(c.messages, [&](const Message& m) { return changes.removes(m); });
        c.dropArtefacts([&](const Artifact& a) { return changes.removes(a); });
        // Has to run before the puts below, since putMessage() relies on the indices in unseen.
        c.findUnseen();
    }
    for (const auto& message : changes.messages)
        c.putMessage(message);
    for (const auto& artefact : changes.artefacts)
        c.putArtefact(artefact);
    for (const auto& object : changes.played)
        c.played.insert(object.id);
    if (changes.plan) c.plan = changes.plan;
    if (changes.delivered) {
        c.delivered = changes.delivered;
        c.progressDate = moment;
    }
}

// An observer lasts as long as its owner; expired ones are cleared out here, at the next
// registration.
void Records::observe(std::weak_ptr<const void> owner, Observer observer) {
    std::lock_guard guard(lock_);
    std::erase_if(observers_, [](const auto& entry) { return entry.first.expired(); });
    observers_.emplace_back(std::move(owner), std::move(observer));
}

// The live observers are copied under the lock and called after its release, so they may read the
// records or register others. Holding each owner as a shared pointer keeps it alive through its
// call. One registered during the round is first called at the next change.
void Records::tell(const RecordChanges& changes) {
    std::vector<std::pair<std::shared_ptr<const void>, Observer>> alive;
    {
        std::lock_guard guard(lock_);
        for (const auto& [owner, observer] : observers_)
            if (auto live = owner.lock()) alive.emplace_back(std::move(live), observer);
    }
    for (const auto& [owner, observer] : alive)
        observer(changes);
}

} // namespace vesperholm
