#include "records/PlayedObjectService.h"

#include "records/DatabaseHelper.h"
#include "records/PlayedObjectTranslator.h"

namespace vesperholm {

PlayedObjectService::PlayedObjectService()
    : PlayedObjectService(daokit::Store::forConfiguration(DatabaseHelper::defaultConfiguration())) {
}

PlayedObjectService::PlayedObjectService(std::shared_ptr<daokit::Store> store)
    : dao(std::make_shared<PlayedObjectTranslator>(), std::move(store)) {}

async::Future<bool> PlayedObjectService::save(const std::vector<PlayedObject>& objects) const {
    return dao.persist(objects);
}

std::vector<PlayedObject> PlayedObjectService::findNow(const std::string& id) const {
    return dao.fetchNow(daokit::Filter::id(id));
}

} // namespace vesperholm
