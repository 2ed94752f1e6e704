#pragma once

#include "records/Message.h"
#include "records/MessageEntry.h"

#include <async/Futures.h>
#include <daokit/RecordDAO.h>

#include <optional>
#include <vector>

namespace vesperholm {

// The chat lines in the record store. Results come only from successful store calls; a failed
// call leaves its future unfulfilled. "By creation": oldest first, equal dates in store order.
class MessagesService {
public:
    using DAO = daokit::RecordDAO<Message, MessageEntry>;

    // Over the default database.
    MessagesService();
    explicit MessagesService(std::shared_ptr<daokit::Store> store);

    // True when stored; a message with a stored id replaces it.
    async::Future<bool> save(const std::vector<Message>& messages) const;
    // As save, but a failed store call answers false (for the pushers, which must move on).
    async::Future<bool> trySave(const std::vector<Message>& messages) const;
    async::Future<std::vector<Message>> getAll() const;
    // As getAll and deleteAnswers, but a failed store call answers nothing or false.
    async::Future<std::optional<std::vector<Message>>> tryGetAll() const;
    async::Future<std::optional<std::vector<Message>>> tryGetUnseen() const;
    async::Future<std::optional<std::vector<Message>>> tryGetAnswers() const;
    async::Future<bool> tryDeleteAnswers() const;
    async::Future<std::vector<Message>> getSeen() const;
    async::Future<std::vector<Message>> getUnseen() const;
    // As getUnseen, at once on the caller's thread; empty when the store fails.
    std::vector<Message> getUnseenNow() const;
    // The stored answer options, in store order.
    async::Future<std::vector<Message>> getAnswers() const;
    async::Future<bool> deleteAnswers() const;
    // Removes what was created strictly after the date.
    async::Future<bool> deleteAfter(const QDateTime& date) const;
    // As deleteAfter, but a failed store call answers false.
    async::Future<bool> tryDeleteAfter(const QDateTime& date) const;
    async::Future<bool> deleteAll() const;

    DAO dao;
};

} // namespace vesperholm
