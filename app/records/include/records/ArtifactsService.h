#pragma once

#include "records/Artifact.h"
#include "records/ArtifactEntry.h"

#include <async/Futures.h>
#include <daokit/RecordDAO.h>
#include <plotwheel/StoryObjects.h>

#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

// The collected artefacts in the record store. Results come only from successful store calls; a
// failed call leaves its future unfulfilled. "By creation": oldest first, equal dates in store
// order.
class ArtifactsService {
public:
    using DAO = daokit::RecordDAO<Artifact, ArtifactEntry>;

    // Over the default database.
    ArtifactsService();
    explicit ArtifactsService(std::shared_ptr<daokit::Store> store);

    async::Future<bool> save(const std::vector<Artifact>& artifacts) const;
    // As save, but a failed store call answers false (for the pushers, which must move on).
    async::Future<bool> trySave(const std::vector<Artifact>& artifacts) const;
    // The artefacts the filter lets through (all without one), by creation.
    async::Future<std::vector<Artifact>> get(const std::optional<daokit::Filter>& filter) const;
    // As get and getUnseen, but a failed store call answers nothing.
    async::Future<std::optional<std::vector<Artifact>>>
    tryGet(const std::optional<daokit::Filter>& filter) const;
    async::Future<std::optional<std::vector<Artifact>>> tryGetUnseen() const;
    async::Future<std::vector<Artifact>> getSeen() const;
    async::Future<std::vector<Artifact>> getUnseen() const;
    // As getUnseen, at once on the caller's thread; empty when the store fails.
    std::vector<Artifact> getUnseenNow() const;
    // Removes what was created strictly after the date.
    async::Future<bool> deleteAfter(const QDateTime& date) const;
    // As deleteAfter, but a failed store call answers false.
    async::Future<bool> tryDeleteAfter(const QDateTime& date) const;
    async::Future<bool> deleteAll() const;

    // For the engine's condition checks: the stored artefacts named `name`, ignoring case, by
    // creation.
    async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) const;

    DAO dao;
};

} // namespace vesperholm
