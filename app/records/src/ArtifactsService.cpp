/*
 * Answers artefact queries by taking the matching records from the shared Records and
 * stable-sorting them by creation date, and turns a save into a single RecordChanges that Records
 * writes.
 */
#include "records/ArtifactsService.h"

#include "records/Records.h"

namespace vesperholm {

ArtifactsService::ArtifactsService(std::shared_ptr<Records> records)
    : records_(std::move(records)) {}

async::Future<Result<Done>> ArtifactsService::save(const std::vector<Artifact>& artifacts) const {
    // Only the artefacts are filled in, so this write deletes nothing and leaves the delivery plan
    // alone; the list is stored whole or not at all.
    RecordChanges changes;
    changes.artefacts = artifacts;
    return records_->write(std::move(changes));
}

std::vector<Artifact> ArtifactsService::getAll() const {
    return byCreation(records_->artefacts());
}

std::vector<Artifact> ArtifactsService::getSeen() const {
    return byCreation(records_->artefactsWhere([](const Artifact& a) { return a.haveSeen; }));
}

std::vector<Artifact> ArtifactsService::getUnseen() const {
    return byCreation(records_->artefactsWhere([](const Artifact& a) { return !a.haveSeen; }));
}

std::vector<Artifact> ArtifactsService::withName(const std::string& name) const {
    return byCreation(records_->artefactsNamed(name));
}

std::vector<Artifact> ArtifactsService::withNameContaining(const std::string& text) const {
    return byCreation(records_->artefactsNamesContaining(text));
}

} // namespace vesperholm
