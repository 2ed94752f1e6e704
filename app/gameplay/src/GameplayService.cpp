/*
 * Holds the observable state of the running game and carries out a restart. The pipeline and the
 * chat screen are connected after construction, guarded by `lock_`, and a restart needs the
 * pipeline to be there. It cancels what is queued, then hands the parser a step that wipes the
 * records, and resets the live state in that step's `prepared` callback.
 */
#include "gameplay/GameplayService.h"

#include "gameplay/NodeParserHelperOld.h"
#include "gameplay/QueuePusher.h"
#include "preferences/DefaultsSettings.h"

#include <mapvault/Mapvault.h>

#include <QDebug>

namespace vesperholm {

std::shared_ptr<GameplayService>
GameplayService::make(std::shared_ptr<const ArtifactsService> artifacts) {
    std::shared_ptr<GameplayService> service(new GameplayService(std::move(artifacts)));
    // The binding belongs to a member of the service, so a strong pointer captured in it would
    // keep the service alive for ever.
    std::weak_ptr<GameplayService> weak = service;
    service->autoAnswerOptions->bind([weak](const std::optional<AutoAnswerOptions>& options) {
        // Clearing the options is ignored; noise is read back from the stored artefacts only when
        // new options are set.
        if (!options) return;
        if (auto self = weak.lock()) self->restoreNoise();
    });
    return service;
}

GameplayService::GameplayService(std::shared_ptr<const ArtifactsService> artifacts)
    : isNoise(std::make_shared<Dynamic<bool>>(false)),
      isHasNewArtifact(std::make_shared<Dynamic<bool>>(false)),
      isForwardingNow(std::make_shared<Dynamic<bool>>(false)),
      artifactsService(std::move(artifacts)),
      autoAnswerOptions(std::make_shared<Dynamic<std::optional<AutoAnswerOptions>>>(std::nullopt)) {
}

void GameplayService::restoreNoise() {
    const auto noises = artifactsService->withNameContaining("noise");
    // When several artefacts match, the last in the returned order decides; with none, noise is
    // off.
    isNoise->setValue(!noises.empty() && noises.back().state);
}

void GameplayService::connect(RestartPipeline pipeline) {
    std::lock_guard guard(lock_);
    pipeline_ = std::move(pipeline);
}

void GameplayService::setChatScreen(std::weak_ptr<ChatScreenReset> screen) {
    std::lock_guard guard(lock_);
    chatScreen_ = std::move(screen);
}

RestartPipeline GameplayService::pipeline() const {
    std::lock_guard guard(lock_);
    return pipeline_;
}

void GameplayService::restart(std::function<void()> completion) {
    // Works on a copy taken under the lock, so connecting another pipeline meanwhile does not
    // affect this restart.
    auto wiring = pipeline();
    auto parser = wiring.nodeParser.lock();
    if (!parser || !wiring.settings) {
        qWarning() << "restart: the pipeline is not connected";
        return;
    }
    // Must come before the wipe, or deliveries of the old story could still be stored into the new
    // one.
    parser->cancelAll();
    const auto start = parser->data->getStartElement();
    if (!start) qWarning() << "restart: the story has no start node";

    std::weak_ptr<GameplayService> weak = weak_from_this();
    StepStart wipe;
    wipe.changes.wipe = true;
    wipe.prepared = [weak, settings = wiring.settings, completion] {
        auto self = weak.lock();
        if (!self) return;
        self->isNoise->setValue(false);
        // This does not set off restoreNoise, as the binding skips an empty value, so noise stays
        // off as set just above.
        self->autoAnswerOptions->setValue(std::nullopt);
        settings->setFiles({});
        std::shared_ptr<ChatScreenReset> screen;
        {
            // The lock covers only the copying of the pointer; resetScreen runs outside it and may
            // call back into this service.
            std::lock_guard guard(self->lock_);
            screen = self->chatScreen_.lock();
        }
        if (screen) screen->resetScreen();
        self->isHasNewArtifact->setValue(false);
        if (completion) completion();
    };
    // Without a start node the id is empty, but the wipe is still carried out.
    parser->carryOut(std::move(wipe), start ? start->id : std::string(), {});
}

} // namespace vesperholm
