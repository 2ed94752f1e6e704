#include "chat/ChatInteractor.h"

#include <locator/ServiceLocator.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <records/VisitIds.h>

namespace vesperholm {

using Lines = std::optional<std::vector<Message>>;

ChatInteractor::ChatInteractor(std::shared_ptr<ServiceLocator> serviceLayer)
    : serviceLayer_(std::move(serviceLayer)) {}

async::Future<Lines> ChatInteractor::nextMessages() {
    std::weak_ptr<ChatInteractor> weak = weak_from_this();
    auto messages = serviceLayer_->messagesService;
    auto played = serviceLayer_->playedObjectService;
    return messages->tryGetUnseen().thenAsync([weak, messages, played](const Lines& unseen) {
        if (!unseen) return async::ready(Lines());
        if (unseen->empty() || weak.expired()) return async::ready(Lines(std::vector<Message>()));
        Message first = unseen->front();
        if (first.type() == TellerType::answer) {
            return messages->tryGetAnswers().thenAsync([messages](const Lines& answers) {
                if (!answers) return async::ready(Lines());
                auto seen = *answers;
                for (auto& answer : seen) answer.haveSeen = true;
                return messages->trySave(seen).then(
                    [seen](bool saved) { return saved ? Lines(seen) : Lines(); });
            });
        }
        first.haveSeen = true;
        played->save({PlayedObject{lineIdOf(first.id)}});
        return messages->trySave({first}).then([first](bool saved) {
            return saved ? Lines(std::vector<Message>{first}) : Lines();
        });
    });
}

async::Future<bool> ChatInteractor::markArtefactsSeen() {
    auto artifacts = serviceLayer_->artifactsService;
    auto played = serviceLayer_->playedObjectService;
    return artifacts->tryGetUnseen().thenAsync(
        [artifacts, played](const std::optional<std::vector<Artifact>>& unseen) {
            if (!unseen) return async::ready(false);
            if (unseen->empty()) return async::ready(true);
            auto seen = *unseen;
            std::vector<PlayedObject> elements;
            for (auto& artefact : seen) {
                artefact.haveSeen = true;
                elements.push_back({artefact.elementId});
            }
            played->save(elements);
            return artifacts->trySave(seen);
        });
}

async::Future<Lines> ChatInteractor::rewind(const QDateTime& date) {
    auto messages = serviceLayer_->messagesService;
    auto artifacts = serviceLayer_->artifactsService;
    return async::zip(messages->deleteAfter(date), artifacts->deleteAfter(date))
        .thenAsync([messages](const std::pair<bool, bool>&) {
            return messages->getSeen().then([](const std::vector<Message>& seen) { return Lines(seen); });
        });
}

} // namespace vesperholm
