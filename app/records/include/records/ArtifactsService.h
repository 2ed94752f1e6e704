#pragma once

#include "records/Artifact.h"

#include <async/Futures.h>
#include <async/Result.h>

#include <memory>
#include <string>
#include <vector>

namespace vesperholm {

class Records;

// The collected artefacts of the record store. Reads answer at once, from the records in memory;
// "by creation": oldest first, equal dates in store order. Writes complete once stored (see
// Records).
class ArtifactsService {
public:
    explicit ArtifactsService(std::shared_ptr<Records> records);

    // An artefact with a stored id and name replaces it.
    async::Future<Result<Done>> save(const std::vector<Artifact>& artifacts) const;
    std::vector<Artifact> getAll() const;
    std::vector<Artifact> getSeen() const;
    std::vector<Artifact> getUnseen() const;
    // For the engine's condition checks: the artefacts named `name`, ignoring case, by creation.
    std::vector<Artifact> withName(const std::string& name) const;
    // Those whose name holds `text`, ignoring case, by creation.
    std::vector<Artifact> withNameContaining(const std::string& text) const;

    const std::shared_ptr<Records>& records() const { return records_; }

private:
    std::shared_ptr<Records> records_;
};

} // namespace vesperholm
