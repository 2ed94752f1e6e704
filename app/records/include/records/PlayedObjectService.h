#pragma once

#include "records/PlayedObject.h"

#include <async/Futures.h>
#include <async/Result.h>

#include <memory>
#include <string>
#include <vector>

namespace vesperholm {

class Records;

// The ids of every message and artefact element shown at least once. Never cleared by a rewind
// or a restart.
class PlayedObjectService {
public:
    explicit PlayedObjectService(std::shared_ptr<Records> records);

    async::Future<Result<Done>> save(const std::vector<PlayedObject>& objects) const;
    // Whether the id was shown before; at once, from the records in memory.
    bool wasPlayed(const std::string& id) const;

    const std::shared_ptr<Records>& records() const { return records_; }

private:
    std::shared_ptr<Records> records_;
};

} // namespace vesperholm
