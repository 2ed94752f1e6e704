#pragma once

#include "daokit/Filter.h"
#include "daokit/Schema.h"

#include <optional>
#include <utility>
#include <vector>

namespace vesperholm::daokit {

// Changes that are stored together or not at all, in the order they were added.
class Transaction {
public:
    struct Change {
        Schema schema;
        bool erase = false;
        std::vector<Row> rows;        // to upsert, by the schema's key
        std::optional<Filter> filter; // what an erase removes; none: every row of the kind
    };

    Transaction& put(const Schema& schema, std::vector<Row> rows) {
        if (!rows.empty()) changes_.push_back({schema, false, std::move(rows), std::nullopt});
        return *this;
    }
    Transaction& erase(const Schema& schema, std::optional<Filter> filter = std::nullopt) {
        changes_.push_back({schema, true, {}, std::move(filter)});
        return *this;
    }

    bool empty() const { return changes_.empty(); }
    const std::vector<Change>& changes() const { return changes_; }

private:
    std::vector<Change> changes_;
};

} // namespace vesperholm::daokit
