#pragma once

#include <records/Artifact.h>

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

namespace vesperholm {

class ArtifactsService;
class OnlineConfig;

// When Robert is away: the period an "offline.N" artefact stands for.
struct Offline {
    QDateTime endDate;
};

// Whether Robert is away now, until when, and the artefact that sent him.
struct OfflineState {
    bool isOffline = false;
    QDateTime endDate;
    std::optional<Artifact> artefact;
};

// Whether the story has sent Robert offline, until when, and ending that early. Runs on the
// caller's thread; it reads the records in memory.
class OfflineService {
public:
    OfflineService(std::shared_ptr<const ArtifactsService> artifactService,
                   std::shared_ptr<const OnlineConfig> onlineConfig);

    // Over the unseen artefacts, oldest first: only the newest offline artefact counts. A period
    // whose end has passed reports not offline, with its past end.
    OfflineState offlineState(const std::vector<Artifact>& artefacts) const;
    // The newest unseen offline artefact names a whole number above zero (any, not only 1–5).
    bool hasNumberedOffline() const;
    // Marks the newest unseen offline artefact seen, so it no longer counts.
    void endOffline() const;
    // "offline.1" … "offline.5": 2 min, 10 min, 30 min, 4 h, 8 h from the artefact's delivery.
    static std::optional<Offline> offline(const Artifact& artefact);
    // The newest artefact whose name holds "offline" (case matters).
    static std::optional<Artifact> lastOffline(const std::vector<Artifact>& artefacts);
    // Whether an artefact is one of those.
    static bool sendsOffline(const Artifact& artefact);

    const std::shared_ptr<const ArtifactsService> artifactService;
    const std::shared_ptr<const OnlineConfig> onlineConfig;
};

} // namespace vesperholm
