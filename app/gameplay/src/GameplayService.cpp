/*
 * Holds the observable gameplay state and carries out a restart of the story. A restart cancels
 * the queues, writes a wipe plan, deletes the chat and the artefacts, resets state and screen, and
 * parses from the start node. The parts it works on come from connect, which must be called first,
 * since an unconnected restart only logs a warning. Noise is read back from the stored artefacts
 * whenever an auto-answer is announced.
 */
#include "gameplay/GameplayService.h"

#include "preferences/DefaultsSettings.h"
#include "gameplay/NodeParserHelperOld.h"
#include "gameplay/QueuePusher.h"

#include <mapvault/Mapvault.h>
#include <records/MessagesService.h>

#include <QDebug>

namespace vesperholm {

std::shared_ptr<GameplayService>
GameplayService::make(std::shared_ptr<const ArtifactsService> artifacts) {
    std::shared_ptr<GameplayService> service(new GameplayService(std::move(artifacts)));
    // The service owns autoAnswerOptions, so a strong capture in the bound callback would form a
    // cycle and keep the service alive. The binding is made here because the weak pointer needs a
    // finished shared owner.
    std::weak_ptr<GameplayService> weak = service;
    service->autoAnswerOptions->bind([weak](const std::optional<AutoAnswerOptions>& options) {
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
      autoAnswerOptions(
          std::make_shared<Dynamic<std::optional<AutoAnswerOptions>>>(std::nullopt)) {}

void GameplayService::restoreNoise() {
    std::weak_ptr<GameplayService> weak = weak_from_this();
    artifactsService->get(daokit::Filter::nameContainsIgnoringCase("noise"))
        .then([weak](const ArtifactsService::Artefacts& noises) {
            // A failed read leaves the current value alone. Otherwise the last artefact of the
            // result decides: states on, then off give no noise, and so does an empty result.
            if (!noises) return;
            bool on = !noises->empty() && noises->back().state;
            if (auto self = weak.lock()) self->isNoise->setValue(on);
        });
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
    auto wiring = pipeline();
    auto parser = wiring.nodeParser.lock();
    if (!parser || !wiring.messages || !wiring.settings) {
        qWarning() << "restart: the pipeline is not connected";
        return;
    }
    // Comes before the deletions, so that deliveries still queued do not store their records into
    // the emptied chat.
    parser->cancelAll();

    std::weak_ptr<GameplayService> weak = weak_from_this();
    auto messages = wiring.messages;
    auto artifacts = artifactsService;
    // Written first: a stop during the deletions is finished by the next resume, never left half
    // wiped.
    DeliveryPlan plan;
    plan.wipe = true;
    parser->writePlan(plan)
        .thenAsync([messages, artifacts](bool) {
            return async::zip(messages->deleteAll(), artifacts->deleteAll());
        })
        .then([weak, wiring, completion](const std::pair<bool, bool>& deleted) {
            auto self = weak.lock();
            auto parser = wiring.nodeParser.lock();
            if (!self || !parser) return;
            // The plan stays: the next start finishes the wipe.
            if (!deleted.first || !deleted.second)
                return qWarning("restart: the stored chat could not be deleted");
            self->isNoise->setValue(false);
            self->autoAnswerOptions->setValue(std::nullopt);
            wiring.settings->setFiles({});
            std::shared_ptr<ChatScreenReset> screen;
            {
                // The lock is released before resetScreen runs; a screen that called setChatScreen
                // from there would otherwise deadlock.
                std::lock_guard guard(self->lock_);
                screen = self->chatScreen_.lock();
            }
            if (screen) screen->resetScreen();
            if (auto start = parser->data->getStartElement())
                parser->parseFrom(start->id, {});
            else
                qWarning() << "restart: the story has no start node";
            self->isHasNewArtifact->setValue(false);
            // Runs once the first parse has been requested, not once its lines are delivered. A
            // missing start node still gets here, but the early returns above do not.
            if (completion) completion();
        });
}

} // namespace vesperholm
