#include "gameplay/GameplayService.h"

#include "gameplay/DefaultsSettings.h"
#include "gameplay/NodeParserHelperOld.h"
#include "gameplay/QueuePusher.h"

#include <mapvault/Mapvault.h>
#include <records/MessagesService.h>

#include <QDebug>

namespace vesperholm {

std::shared_ptr<GameplayService>
GameplayService::make(std::shared_ptr<const ArtifactsService> artifacts) {
    std::shared_ptr<GameplayService> service(new GameplayService(std::move(artifacts)));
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
        .then([weak](const std::vector<Artifact>& noises) {
            bool on = !noises.empty() && noises.back().state;
            if (auto self = weak.lock()) self->isNoise->setValue(on);
        });
}

void GameplayService::connect(RestartPipeline pipeline) {
    std::lock_guard guard(lock_);
    pipeline_ = std::move(pipeline);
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
    parser->queue.cancelAll();
    parser->queuePusher->queue().cancelAll();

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
        .then([weak, wiring, completion](const std::pair<bool, bool>&) {
            auto self = weak.lock();
            auto parser = wiring.nodeParser.lock();
            if (!self || !parser) return;
            self->isNoise->setValue(false);
            self->autoAnswerOptions->setValue(std::nullopt);
            wiring.settings->setFiles({});
            if (wiring.resetChatScreen) wiring.resetChatScreen();
            if (auto start = parser->data->getStartElement())
                parser->parseFrom(start->id, {});
            else
                qWarning() << "restart: the story has no start node";
            self->isHasNewArtifact->setValue(false);
            if (completion) completion();
        });
}

} // namespace vesperholm
