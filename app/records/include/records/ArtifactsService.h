#pragma once

#include "records/Artifact.h"
#include "records/ArtifactEntry.h"

#include <async/Futures.h>
#include <daokit/RecordDAO.h>

#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

// The collected artefacts in the record store. Every call completes, with its outcome: a read
// answers nothing and a write false when the store failed (the store has logged why). "By
// creation": oldest first, equal dates in store order.
class ArtifactsService {
public:
    using DAO = daokit::RecordDAO<Artifact, ArtifactEntry>;
    using Artefacts = std::optional<std::vector<Artifact>>;

    explicit ArtifactsService(std::shared_ptr<daokit::Store> store);

    async::Future<bool> save(const std::vector<Artifact>& artifacts) const;
    // The artefacts the filter lets through (all without one), by creation.
    async::Future<Artefacts> get(const std::optional<daokit::Filter>& filter) const;
    async::Future<Artefacts> getSeen() const;
    async::Future<Artefacts> getUnseen() const;
    // As getUnseen, at once on the caller's thread.
    Artefacts getUnseenNow() const;
    // Removes what was created strictly after the date.
    async::Future<bool> deleteAfter(const QDateTime& date) const;
    async::Future<bool> deleteAll() const;
    // For the engine's condition checks: the stored artefacts named `name`, ignoring case, by
    // creation.
    async::Future<Artefacts> withName(const std::string& name) const;

    DAO dao;
};

} // namespace vesperholm
