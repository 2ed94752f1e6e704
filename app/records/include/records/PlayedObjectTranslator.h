#pragma once

#include "records/PlayedObject.h"
#include "records/PlayedObjectEntry.h"

#include <daokit/RecordTranslator.h>

namespace vesperholm {

// Converts between played objects and their stored entries.
class PlayedObjectTranslator final
    : public daokit::RecordTranslator<PlayedObject, PlayedObjectEntry> {
public:
    PlayedObjectEntry entry(const PlayedObject& record) const override;
    PlayedObject record(const PlayedObjectEntry& entry) const override;
};

} // namespace vesperholm
