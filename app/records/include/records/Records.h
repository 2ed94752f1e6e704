#pragma once

#include "records/Artifact.h"
#include "records/DeliveryPlan.h"
#include "records/Message.h"
#include "records/PlayedObject.h"

#include <async/Futures.h>
#include <async/Result.h>

#include <QDateTime>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace vesperholm::daokit {
class Store;
}

namespace vesperholm {

// What one write changes. The changes go into the record store in this order, in one
// transaction: all of them are stored, or none.
struct RecordChanges {
    bool wipe = false;                    // every message and artefact goes (a restart)
    std::optional<QDateTime> deleteAfter; // messages and artefacts created strictly after it go
    bool deleteAnswers = false;           // the offered answers go
    std::vector<Message> messages;        // each replaces the stored one with its id
    std::vector<Artifact> artefacts;      // each replaces the stored one with its id and name
    std::vector<PlayedObject> played;     // remembered as played, for good
    std::optional<DeliveryPlan> plan;     // the current plan, none of it delivered yet
    std::optional<int> delivered;         // how many records of the current plan are delivered

    bool touchesChat() const {
        return wipe || deleteAfter || deleteAnswers || !messages.empty() || !artefacts.empty();
    }
    // Whether the deletions take a stored record away.
    bool removes(const Message& message) const;
    bool removes(const Artifact& artefact) const;
};

// The current delivery plan and how far it has got.
struct PlanProgress {
    DeliveryPlan plan;
    // Records of the plan delivered so far; nothing for a plan written before progress was kept,
    // whose delivered records are then found in the store.
    std::optional<int> delivered;
};

// The record store of the game and, in memory, everything in it: every message, artefact and
// played object and the current delivery plan, as of the last write the store committed. It is
// read from the store once, when opened; from then on every write goes through here and updates
// the copy at the moment of its commit, so a read never waits on the store and never takes a
// store that cannot be read for an empty one.
//
// Any thread may read and write. Reads answer at once from memory. Writes complete once stored:
// a failure that may clear waits and is tried again (daokit::Store::write), so a write's result
// is an error only for one that cannot clear. Observers hear of every committed write, on the
// store's thread, after the copy is up to date.
class Records : public std::enable_shared_from_this<Records> {
public:
    // The records of the store, read once; the live ones when they are open already.
    static async::Future<Result<std::shared_ptr<Records>>>
    open(std::shared_ptr<daokit::Store> store);
    ~Records();
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // In store order: the order they were first stored in; a replaced record keeps its place.
    std::vector<Message> messages() const;
    std::vector<Message> messagesWhere(const std::function<bool(const Message&)>& keep) const;
    std::vector<Message> unseenMessages() const;
    std::vector<Artifact> artefacts() const;
    std::vector<Artifact> artefactsWhere(const std::function<bool(const Artifact&)>& keep) const;
    // Names compared ignoring case (Unicode case folding).
    std::vector<Artifact> artefactsNamed(const std::string& name) const;
    std::vector<Artifact> artefactsNamesContaining(const std::string& text) const;
    bool wasPlayed(const std::string& id) const;
    std::optional<PlanProgress> plan() const;
    bool empty() const;
    // The newest moment anything was stored at (invalid when nothing is).
    QDateTime newestMoment() const;

    async::Future<Result<Done>> write(RecordChanges changes);

    // Told on the store's thread after every committed write, while the owner lives.
    using Observer = std::function<void(const RecordChanges& changes)>;
    void observe(std::weak_ptr<const void> owner, Observer observer);

    const std::shared_ptr<daokit::Store>& store() const { return store_; }

private:
    struct Content;
    Records(std::shared_ptr<daokit::Store> store, std::unique_ptr<Content> content);
    void apply(const RecordChanges& changes, const QDateTime& moment);
    void tell(const RecordChanges& changes);

    const std::shared_ptr<daokit::Store> store_;
    mutable std::mutex lock_;
    std::unique_ptr<Content> content_;
    std::vector<std::pair<std::weak_ptr<const void>, Observer>> observers_;
};

// Oldest first; equal dates keep the store's order.
template <class Record> std::vector<Record> byCreation(std::vector<Record> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.createDate < b.createDate; });
    return records;
}

} // namespace vesperholm
