#pragma once

#include "gameplay/Pusher.h"

#include <audio/Audio.h>
#include <records/Artifact.h>

#include <memory>

namespace vesperholm {

// What the artefact pushers share: the artefact and the services it is delivered through.
class ArtefactPusher : public Pusher {
public:
    const Artifact& artefact() const { return artefact_; }

protected:
    ArtefactPusher(Artifact artefact, PipelineServices services)
        : Pusher(std::move(services)), artefact_(std::move(artefact)) {}
    std::string what() const override { return "artefact " + artefact_.name; }
    // Stores the artefact, dated now.
    async::Future<Result<Done>> storeArtefact();
    Artifact artefact_;
};

// "music.N": switches the music to the kind N (shuffled), or stops it when N names none, then
// is stored. No delay.
class MusicArtefactPusher final : public ArtefactPusher {
public:
    // Nothing unless the name begins with "music" and holds a dot.
    static std::shared_ptr<MusicArtefactPusher> make(const Artifact& artefact,
                                                     const PipelineServices& services);
    async::Future<Result<Done>> push() override;

    const SongId& songId() const { return songId_; }

private:
    MusicArtefactPusher(Artifact artefact, SongId songId, PipelineServices services);
    SongId songId_;
};

// Every other artefact. "noise" and "offline" wait 3 s, (noise: switch the noise state), wait
// 3 s more, then are stored; the rest are stored at once. Once started it is delivered even
// when cancelled.
class FlagArtefactPusher final : public ArtefactPusher {
public:
    static std::shared_ptr<FlagArtefactPusher> make(const Artifact& artefact,
                                                    const PipelineServices& services);
    // Stores the artefact, dated now, and tells the analytics.
    async::Future<Result<Done>> push() override;

protected:
    // The noise and offline waits around the push.
    void execute() override;

private:
    FlagArtefactPusher(Artifact artefact, PipelineServices services);
};

} // namespace vesperholm
