#pragma once

#include <async/Futures.h>
#include <records/Message.h>

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

namespace vesperholm {

class ServiceLocator;

// The chat's way into the record store: take the next waiting lines out, mark waiting artefacts
// seen, cut the story back for a rewind. Taking a record out marks it seen and played.
//
// A failed store call answers nothing (or false) instead of never, so the chat can let go of the
// batch it was taking; the store has already logged the failure.
class ChatInteractor : public std::enable_shared_from_this<ChatInteractor> {
public:
    explicit ChatInteractor(std::shared_ptr<ServiceLocator> serviceLayer);

    // One ordinary line, or every offered answer together; empty when nothing waits.
    async::Future<std::optional<std::vector<Message>>> nextMessages();
    async::Future<bool> markArtefactsSeen();
    // Deletes what was created after the date; the seen lines that remain.
    async::Future<std::optional<std::vector<Message>>> rewind(const QDateTime& date);

private:
    std::shared_ptr<ServiceLocator> serviceLayer_;
};

} // namespace vesperholm
