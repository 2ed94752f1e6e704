#pragma once

#include "records/Noda.h"

#include <daokit/Schema.h>

#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

// What the pipeline is delivering, so that a stop at any moment can be finished exactly: the
// records of a piece of the story with their final ids, and the story node it goes on from after
// them. The deletions and the player's line a step begins with are stored in the same write as
// the plan that follows them; plans stored by earlier versions of the game may still carry them
// as work to do. There is one current plan; each step replaces it.
struct DeliveryPlan {
    bool wipe = false;                    // a restart: every message and artefact goes
    std::optional<QDateTime> deleteAfter; // a rewind: what was created after this goes
    bool deleteAnswers = false;           // the offered answers go
    std::optional<Message> ownLine;       // then the player's chosen line is stored
    std::vector<Noda> records;            // delivered one by one, in this order
    std::string continueFrom;             // then the story goes on from this node, if any
    QDateTime createDate;

    // Deletions or a line still to be carried out (only plans of earlier versions have them).
    bool hasPreparation() const { return wipe || deleteAfter || deleteAnswers || ownLine; }

    bool operator==(const DeliveryPlan&) const = default;
};

// The plan as stored: the row "current" holds it as JSON; the row "delivered" holds how many of
// its records are delivered, written with each of them.
struct DeliveryPlanEntry {
    std::string id;
    std::string content;
    QDateTime createDate;

    static const daokit::Schema& schema();
    daokit::Row row() const;
    static DeliveryPlanEntry fromRow(daokit::Row row);

    static DeliveryPlanEntry of(const DeliveryPlan& plan);
    static DeliveryPlanEntry progress(int delivered, const QDateTime& moment);
    bool isPlan() const { return id == "current"; }
    bool isProgress() const { return id == "delivered"; }
    DeliveryPlan plan() const;
    // Nothing when the content is not a count.
    std::optional<int> delivered() const;
};

} // namespace vesperholm
