/*
 * Stores artefacts and answers questions about them by handing a filter to the DAO. The
 * asynchronous reads pass the sort by creation along with the fetch, while the immediate read
 * sorts its own result on the caller's thread. Saves and erasures go straight to the DAO, so their
 * outcome is whatever it reports.
 */
#include "records/ArtifactsService.h"

#include "Adapting.h"
#include "records/ArtifactTranslator.h"

namespace vesperholm {

using daokit::Filter;
using Artefacts = ArtifactsService::Artefacts;

ArtifactsService::ArtifactsService(std::shared_ptr<daokit::Store> store)
    : dao(std::make_shared<ArtifactTranslator>(), std::move(store)) {}

async::Future<bool> ArtifactsService::save(const std::vector<Artifact>& records) const {
    return dao.persistOrFail(records);
}

async::Future<Artefacts> ArtifactsService::get(const std::optional<daokit::Filter>& filter) const {
    return dao.fetchOrFail(filter, records::sortByCreation<Artifact>);
}

async::Future<Artefacts> ArtifactsService::getSeen() const {
    return dao.fetchOrFail(Filter::haveSeen(true), records::sortByCreation<Artifact>);
}

async::Future<Artefacts> ArtifactsService::getUnseen() const {
    return dao.fetchOrFail(Filter::haveSeen(false), records::sortByCreation<Artifact>);
}

// An empty vector is a successful answer and stays distinct from nothing, which means the store
// failed. The sort dereferences the answer, so it runs only when there is one.
Artefacts ArtifactsService::getUnseenNow() const {
    auto unseen = dao.fetchNowOrFail(Filter::haveSeen(false));
    if (unseen) records::sortByCreation(*unseen);
    return unseen;
}

async::Future<bool> ArtifactsService::deleteAfter(const QDateTime& date) const {
    return dao.eraseOrFail(Filter::createdAfter(date));
}

async::Future<bool> ArtifactsService::deleteAll() const {
    return dao.eraseOrFail();
}

// Artefacts of different ids may share a name, so several records can come back.
async::Future<Artefacts> ArtifactsService::withName(const std::string& name) const {
    return dao.fetchOrFail(Filter::nameEqualsIgnoringCase(name), records::sortByCreation<Artifact>);
}

} // namespace vesperholm
