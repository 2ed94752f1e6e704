#pragma once

#include "records/Message.h"
#include "records/MessageEntry.h"

#include <async/Futures.h>
#include <daokit/RecordDAO.h>

#include <optional>
#include <vector>

namespace vesperholm {

// The chat lines in the record store. Every call completes, with its outcome: a read answers
// nothing and a write false when the store failed (the store has logged why). "By creation":
// oldest first, equal dates in store order.
class MessagesService {
public:
    using DAO = daokit::RecordDAO<Message, MessageEntry>;
    using Lines = std::optional<std::vector<Message>>;

    explicit MessagesService(std::shared_ptr<daokit::Store> store);

    // True when stored; a message with a stored id replaces it.
    async::Future<bool> save(const std::vector<Message>& messages) const;
    async::Future<Lines> getAll() const;
    async::Future<Lines> getSeen() const;
    async::Future<Lines> getUnseen() const;
    // As getUnseen, at once on the caller's thread.
    Lines getUnseenNow() const;
    // The stored answer options, in store order.
    async::Future<Lines> getAnswers() const;
    async::Future<bool> deleteAnswers() const;
    // Removes what was created strictly after the date.
    async::Future<bool> deleteAfter(const QDateTime& date) const;
    async::Future<bool> deleteAll() const;

    DAO dao;
};

} // namespace vesperholm
