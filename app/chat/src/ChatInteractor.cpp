/*
 * Takes the next things to show out of the store and marks them as seen. nextMessages hands over
 * either one line or the full set of offered answers, and markArtefactsSeen deals with the
 * artefacts waiting beside them. Lines are returned after their save has succeeded, so the caller
 * doesn't show a line that the store still counts as unseen.
 */
#include "chat/ChatInteractor.h"

#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <records/VisitIds.h>

namespace vesperholm {

using Lines = std::optional<std::vector<Message>>;

ChatInteractor::ChatInteractor(std::shared_ptr<MessagesService> messages,
                               std::shared_ptr<ArtifactsService> artifacts,
                               std::shared_ptr<PlayedObjectService> playedObjects)
    : messages_(std::move(messages)), artifacts_(std::move(artifacts)),
      playedObjects_(std::move(playedObjects)) {}

// There are three outcomes: nullopt when a read or save failed, an empty list when nothing is
// waiting, and otherwise the lines now marked as seen.
async::Future<Lines> ChatInteractor::nextMessages() {
    std::weak_ptr<ChatInteractor> weak = weak_from_this();
    auto messages = messages_;
    auto played = playedObjects_;
    return messages->getUnseen().thenAsync([weak, messages, played](const Lines& unseen) {
        if (!unseen) return async::ready(Lines());
        if (unseen->empty() || weak.expired()) return async::ready(Lines(std::vector<Message>()));
        Message first = unseen->front();
        // Answers are offered together, so one at the front brings in the whole set. With a line
        // and then two answers unseen, this call returns the line and a later call returns the
        // answers.
        if (first.type() == TellerType::answer) {
            return messages->getAnswers().thenAsync([messages](const Lines& answers) {
                if (!answers) return async::ready(Lines());
                auto seen = *answers;
                for (auto& answer : seen) answer.haveSeen = true;
                return messages->save(seen).then(
                    [seen](bool saved) { return saved ? Lines(seen) : Lines(); });
            });
        }
        first.haveSeen = true;
        played->save({PlayedObject{lineIdOf(first.id)}});
        return messages->save({first}).then([first](bool saved) {
            return saved ? Lines(std::vector<Message>{first}) : Lines();
        });
    });
}

async::Future<bool> ChatInteractor::markArtefactsSeen() {
    auto artifacts = artifacts_;
    auto played = playedObjects_;
    return artifacts->getUnseen().thenAsync(
        [artifacts, played](const std::optional<std::vector<Artifact>>& unseen) {
            if (!unseen) return async::ready(false);
            // Nothing waiting counts as success; otherwise a batch of lines without artefacts
            // would be treated as a store failure.
            if (unseen->empty()) return async::ready(true);
            auto seen = *unseen;
            std::vector<PlayedObject> elements;
            for (auto& artefact : seen) {
                artefact.haveSeen = true;
                elements.push_back({artefact.elementId});
            }
            played->save(elements);
            return artifacts->save(seen);
        });
}

} // namespace vesperholm
