#pragma once

#include "records/PlayedObject.h"
#include "records/PlayedObjectEntry.h"

#include <async/Futures.h>
#include <daokit/RecordDAO.h>

#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

// The ids of every message and artefact element shown at least once. Never cleared by a rewind
// or a restart.
class PlayedObjectService {
public:
    using DAO = daokit::RecordDAO<PlayedObject, PlayedObjectEntry>;

    explicit PlayedObjectService(std::shared_ptr<daokit::Store> store);

    // False when the store failed.
    async::Future<bool> save(const std::vector<PlayedObject>& objects) const;
    // The played objects with this id, at once on the caller's thread; nothing when the store
    // failed.
    std::optional<std::vector<PlayedObject>> findNow(const std::string& id) const;
    // Whether the id was shown before, at once; a store that fails answers no, so the passage is
    // played in full.
    bool wasPlayedNow(const std::string& id) const;

    DAO dao;
};

} // namespace vesperholm
