#pragma once

#include "records/Noda.h"

#include <daokit/Schema.h>

#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

// What the pipeline is doing, written before it does it, so that a stop at any moment can be
// finished exactly: the deletions a step starts with (a restart, a rewind, the offered answers),
// the records it is delivering with their final ids, and the story node it goes on from after
// them. There is one current plan; each step replaces it.
struct DeliveryPlan {
    bool wipe = false;                     // a restart: every message and artefact goes
    std::optional<QDateTime> deleteAfter;  // a rewind: what was created after this goes
    bool deleteAnswers = false;            // the offered answers go
    std::optional<Message> ownLine;        // then the player's chosen line is stored
    std::vector<Noda> records;             // delivered one by one, in this order
    std::string continueFrom;              // then the story goes on from this node, if any
    QDateTime createDate;

    bool operator==(const DeliveryPlan&) const = default;
};

// The plan as stored: one row, its content as JSON.
struct DeliveryPlanEntry {
    std::string id;
    std::string content;
    QDateTime createDate;

    static const daokit::Schema& schema();
    daokit::Row row() const;
    static DeliveryPlanEntry fromRow(daokit::Row row);
};

} // namespace vesperholm
