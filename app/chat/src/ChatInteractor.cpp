#include "chat/ChatInteractor.h"

#include <gameplay/OfflineService.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <records/Records.h>
#include <records/VisitIds.h>

namespace vesperholm {

using Taken = Result<std::vector<Message>>;

ChatInteractor::ChatInteractor(std::shared_ptr<MessagesService> messages,
                               std::shared_ptr<ArtifactsService> artifacts)
    : messages_(std::move(messages)), artifacts_(std::move(artifacts)) {}

async::Future<Taken> ChatInteractor::takeNext() {
    RecordChanges changes;
    const auto unseen = messages_->getUnseen();
    if (!unseen.empty()) {
        const Message& first = unseen.front();
        if (first.type() == TellerType::answer) {
            // The stored options are always the current choice: they go once it is made.
            changes.messages = messages_->getAnswers();
        } else {
            changes.messages = {first};
            changes.played.push_back({lineIdOf(first.id)});
        }
        for (auto& message : changes.messages)
            message.haveSeen = true;
    }
    for (auto artefact : artifacts_->getUnseen()) {
        // What sends Robert away after the line taken waits for the next look, so that the chat
        // shows his last words and then goes quiet, rather than passing over his absence.
        if (!changes.messages.empty() && OfflineService::sendsOffline(artefact) &&
            artefact.createDate >= changes.messages.back().createDate)
            continue;
        artefact.haveSeen = true;
        // Played by the node it came from: one node gives several items.
        changes.played.push_back({artefact.elementId});
        changes.artefacts.push_back(std::move(artefact));
    }
    if (changes.messages.empty() && changes.artefacts.empty())
        return async::ready(Taken(std::vector<Message>()));
    auto taken = changes.messages;
    async::Promise<Taken> done;
    messages_->records()
        ->write(std::move(changes))
        .onResult([done, taken](const Result<Done>& stored) {
            if (!stored) return done.resolve(stored.error());
            done.resolve(taken);
        });
    return done.future();
}

} // namespace vesperholm
