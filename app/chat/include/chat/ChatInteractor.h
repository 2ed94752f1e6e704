#pragma once

#include <async/Futures.h>
#include <records/Message.h>

#include <memory>
#include <optional>
#include <vector>

namespace vesperholm {

class ArtifactsService;
class MessagesService;
class PlayedObjectService;

// The chat's way into the record store: take the next waiting lines out and mark waiting
// artefacts seen. Taking a record out marks it seen and played. A failed store call answers
// nothing (or false), so the chat can let go of the batch it was taking; the store has already
// logged the failure.
class ChatInteractor : public std::enable_shared_from_this<ChatInteractor> {
public:
    ChatInteractor(std::shared_ptr<MessagesService> messages,
                   std::shared_ptr<ArtifactsService> artifacts,
                   std::shared_ptr<PlayedObjectService> playedObjects);

    // One ordinary line, or every offered answer together; empty when nothing waits.
    async::Future<std::optional<std::vector<Message>>> nextMessages();
    async::Future<bool> markArtefactsSeen();

private:
    const std::shared_ptr<MessagesService> messages_;
    const std::shared_ptr<ArtifactsService> artifacts_;
    const std::shared_ptr<PlayedObjectService> playedObjects_;
};

} // namespace vesperholm
