#pragma once

#include <async/Futures.h>
#include <async/Result.h>
#include <records/Message.h>

#include <memory>
#include <vector>

namespace vesperholm {

class ArtifactsService;
class MessagesService;

// The chat's way into the record store: takes the next waiting lines out. Taking a record out
// marks it seen and played.
class ChatInteractor {
public:
    ChatInteractor(std::shared_ptr<MessagesService> messages,
                   std::shared_ptr<ArtifactsService> artifacts);

    // One ordinary line, or every offered answer together (empty when nothing waits), taken out
    // together with every waiting artefact but one that sends Robert away after them, in one
    // write. Completes once that is stored, with
    // what was taken, or with an error that cannot clear (a failure that may clear is waited out
    // by the store).
    async::Future<Result<std::vector<Message>>> takeNext();

private:
    const std::shared_ptr<MessagesService> messages_;
    const std::shared_ptr<ArtifactsService> artifacts_;
};

} // namespace vesperholm
