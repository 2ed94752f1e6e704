/*
 * Delivers artefacts, which are story records that change state instead of adding a chat line. A
 * music artefact starts or stops the audio player, and any other artefact is a named flag that is
 * stored after a possible delay and reported to the tracker. Both end in storeArtefact, whose
 * future tells the push queue that it may move on. The `make` functions are the way in, and
 * music's returns null when the name is not a music name, so a caller can try another kind.
 */
#include "gameplay/ArtefactPushers.h"

#include "PushSteps.h"

#include "gameplay/GameplayService.h"

#include <audio/AudioPlayerProtocol.h>
#include <records/Records.h>
#include <tallykit/Tracker.h>

#include <algorithm>

namespace vesperholm {

using namespace pushing;

// Stamps the artefact with the moment of delivery, not of parsing, so stored dates follow the
// order in which the story was played.
async::Future<Result<Done>> ArtefactPusher::storeArtefact() {
    artefact_.createDate = now();
    RecordChanges changes;
    changes.artefacts = {artefact_};
    return store(std::move(changes));
}

// --- music ---

std::shared_ptr<MusicArtefactPusher> MusicArtefactPusher::make(const Artifact& artefact,
                                                               const PipelineServices& services) {
    // The name must start with "music" and contain a dot; what follows the first dot is the song
    // id. "music.rain" gives "rain", "music.rain.2" gives "rain.2", and "music" alone gives null.
    const auto& name = artefact.name;
    auto dot = name.find('.');
    if (name.rfind("music", 0) != 0 || dot == std::string::npos) return nullptr;
    return std::shared_ptr<MusicArtefactPusher>(
        new MusicArtefactPusher(artefact, SongId{name.substr(dot + 1)}, services));
}

MusicArtefactPusher::MusicArtefactPusher(Artifact artefact, SongId songId,
                                         PipelineServices services)
    : ArtefactPusher(std::move(artefact), std::move(services)), songId_(std::move(songId)) {}

async::Future<Result<Done>> MusicArtefactPusher::push() {
    async::Promise<Result<Done>> done;
    std::weak_ptr<Pusher> weak = weak_from_this();
    // The player lives on the main thread.
    async::dispatch(true, [weak, done] {
        auto self = std::static_pointer_cast<MusicArtefactPusher>(weak.lock());
        // Resolving even when the pusher is gone keeps whoever waits on the future from waiting
        // for ever.
        if (!self) return done.resolve(Done{});
        // An id that yields no tracks means silence: the player is stopped. The artefact is stored
        // either way.
        auto playlist = shuffledTracks(self->songId_);
        if (!playlist.empty())
            self->services_.audioPlayer->play(playlist, 0);
        else
            self->services_.audioPlayer->stop();
        self->storeArtefact().onResult(
            [done](const Result<Done>& stored) { done.resolve(stored); });
    });
    return done.future();
}

// --- every other artefact ---

std::shared_ptr<FlagArtefactPusher> FlagArtefactPusher::make(const Artifact& artefact,
                                                             const PipelineServices& services) {
    return std::shared_ptr<FlagArtefactPusher>(new FlagArtefactPusher(artefact, services));
}

FlagArtefactPusher::FlagArtefactPusher(Artifact artefact, PipelineServices services)
    : ArtefactPusher(std::move(artefact), std::move(services)) {}

void FlagArtefactPusher::execute() {
    if (isCancelled()) {
        finish();
        return;
    }
    bool isNoise = artefact_.name == "noise";
    // The delay is used twice, before and after the noise flag changes. A "noise" artefact
    // therefore switches the live flag after 3 seconds and is stored after about 6; "offline"
    // waits just as long, with nothing in between, and other names pass through both waits with no
    // delay.
    Duration delay = isNoise || artefact_.name == "offline" ? seconds(3.0) : Duration(0);
    std::weak_ptr<Pusher> weak = weak_from_this();
    // Only a restart or a rewind cancels the push queue; both wipe what this flag belongs to, so a
    // cancelled flag is dropped rather than stored into the story that follows.
    later(delay, weak, [weak, isNoise, delay] {
        auto self = std::static_pointer_cast<FlagArtefactPusher>(weak.lock());
        if (!self) return;
        // Cancellation is looked at again after each wait, as it can arrive during one. finish()
        // is still called, because the operation has to end for the queue to go on.
        if (self->isCancelled()) return self->finish();
        if (isNoise) self->services_.gameplay->isNoise->setValue(self->artefact_.state);
        later(delay, weak, [weak] {
            auto self = std::static_pointer_cast<FlagArtefactPusher>(weak.lock());
            if (!self) return;
            if (self->isCancelled()) return self->finish();
            self->finishWhen(self->push());
        });
    });
}

async::Future<Result<Done>> FlagArtefactPusher::push() {
    services_.tracker->recordEvent(
        QStringLiteral("pushArtifact"),
        tallykit::Parameters{{QStringLiteral("name"), QString::fromStdString(artefact_.name)},
                             {QStringLiteral("id"), QString::fromStdString(artefact_.id)}});
    return storeArtefact();
}

} // namespace vesperholm
