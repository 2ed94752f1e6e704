/*
 * Remembers which story elements were shown and looks them up by id at once.
 */
#include "records/PlayedObjectService.h"

#include "records/PlayedObjectTranslator.h"

namespace vesperholm {

PlayedObjectService::PlayedObjectService(std::shared_ptr<daokit::Store> store)
    : dao(std::make_shared<PlayedObjectTranslator>(), std::move(store)) {}

async::Future<bool> PlayedObjectService::save(const std::vector<PlayedObject>& objects) const {
    return dao.persistOrFail(objects);
}

std::optional<std::vector<PlayedObject>> PlayedObjectService::findNow(const std::string& id) const {
    return dao.fetchNowOrFail(daokit::Filter::id(id));
}

// The id is matched as given: a caller holding "n5~2" must reduce it to "n5" with lineIdOf first.
bool PlayedObjectService::wasPlayedNow(const std::string& id) const {
    auto found = findNow(id);
    return found && !found->empty();
}

} // namespace vesperholm
