/*
 * Saves played objects as a change to the shared Records and asks those same records whether an id
 * was played, keeping no state of its own.
 */
#include "records/PlayedObjectService.h"

#include "records/Records.h"

namespace vesperholm {

PlayedObjectService::PlayedObjectService(std::shared_ptr<Records> records)
    : records_(std::move(records)) {}

async::Future<Result<Done>>
PlayedObjectService::save(const std::vector<PlayedObject>& objects) const {
    RecordChanges changes;
    changes.played = objects;
    return records_->write(std::move(changes));
}

bool PlayedObjectService::wasPlayed(const std::string& id) const {
    return records_->wasPlayed(id);
}

} // namespace vesperholm
