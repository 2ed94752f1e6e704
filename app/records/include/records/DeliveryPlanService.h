#pragma once

#include "records/DeliveryPlan.h"

#include <async/Futures.h>
#include <daokit/RecordDAO.h>

#include <memory>
#include <optional>

namespace vesperholm {

// The current delivery plan in the record store.
class DeliveryPlanService {
public:
    using DAO = daokit::RecordDAO<DeliveryPlan, DeliveryPlanEntry>;
    struct Read {
        bool ok = false;                   // false: the store failed, nothing is known
        std::optional<DeliveryPlan> plan;  // none stored (a store from before plans, or new)
    };

    explicit DeliveryPlanService(std::shared_ptr<daokit::Store> store);

    // Replaces the current plan; false when the store failed.
    async::Future<bool> save(const DeliveryPlan& plan) const;
    async::Future<Read> current() const;

    DAO dao;
};

} // namespace vesperholm
