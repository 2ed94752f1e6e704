#include "records/ArtifactsService.h"

#include "Adapting.h"
#include "records/ArtifactTranslator.h"
#include "records/DatabaseHelper.h"

namespace vesperholm {

using daokit::Filter;

ArtifactsService::ArtifactsService()
    : ArtifactsService(daokit::Store::forConfiguration(DatabaseHelper::defaultConfiguration())) {}

ArtifactsService::ArtifactsService(std::shared_ptr<daokit::Store> store)
    : dao(std::make_shared<ArtifactTranslator>(), std::move(store)) {}

async::Future<bool> ArtifactsService::save(const std::vector<Artifact>& artifacts) const {
    return dao.persist(artifacts);
}

async::Future<bool> ArtifactsService::trySave(const std::vector<Artifact>& records) const {
    return dao.persistOrFail(records);
}

async::Future<std::vector<Artifact>>
ArtifactsService::get(const std::optional<daokit::Filter>& filter) const {
    return dao.fetch(filter, records::sortByCreation<Artifact>);
}

async::Future<std::optional<std::vector<Artifact>>>
ArtifactsService::tryGet(const std::optional<daokit::Filter>& filter) const {
    return dao.fetchOrFail(filter, records::sortByCreation<Artifact>);
}

async::Future<std::optional<std::vector<Artifact>>> ArtifactsService::tryGetUnseen() const {
    return dao.fetchOrFail(Filter::haveSeen(false), records::sortByCreation<Artifact>);
}

async::Future<std::vector<Artifact>> ArtifactsService::getSeen() const {
    return dao.fetch(Filter::haveSeen(true), records::sortByCreation<Artifact>);
}

async::Future<std::vector<Artifact>> ArtifactsService::getUnseen() const {
    return dao.fetch(Filter::haveSeen(false), records::sortByCreation<Artifact>);
}

std::vector<Artifact> ArtifactsService::getUnseenNow() const {
    return records::byCreation(dao.fetchNow(Filter::haveSeen(false)));
}

async::Future<bool> ArtifactsService::deleteAfter(const QDateTime& date) const {
    return dao.erase(Filter::createdAfter(date));
}

async::Future<bool> ArtifactsService::tryDeleteAfter(const QDateTime& date) const {
    return dao.eraseOrFail(Filter::createdAfter(date));
}

async::Future<bool> ArtifactsService::deleteAll() const {
    return dao.erase();
}

async::Future<std::vector<plotwheel::ArtefactWithoutElement>>
ArtifactsService::artefactsWithName(const std::string& name) const {
    auto found = dao.fetch(Filter::nameEqualsIgnoringCase(name), records::sortByCreation<Artifact>);
    return records::adapted(found, [](const std::vector<Artifact>& artifacts) {
        std::vector<plotwheel::ArtefactWithoutElement> artefacts;
        artefacts.reserve(artifacts.size());
        for (const auto& a : artifacts)
            artefacts.push_back({a.id, a.name, a.state, a.createDate});
        return artefacts;
    });
}

} // namespace vesperholm
