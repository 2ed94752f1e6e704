#pragma once

#include "records/Artifact.h"
#include "records/ArtifactEntry.h"

#include <daokit/RecordTranslator.h>

namespace vesperholm {

// Converts between artefacts and their stored entries.
class ArtifactTranslator final : public daokit::RecordTranslator<Artifact, ArtifactEntry> {
public:
    ArtifactEntry entry(const Artifact& record) const override;
    Artifact record(const ArtifactEntry& entry) const override;
};

} // namespace vesperholm
