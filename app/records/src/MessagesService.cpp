/*
 * Stores chat lines and reads them back through the DAO, oldest first except for the answer
 * options, which keep the store's order. Options are ordinary message rows told apart by their
 * type value, so saving and deleting everything covers them too.
 */
#include "records/MessagesService.h"

#include "Adapting.h"
#include "records/MessageTranslator.h"

namespace vesperholm {

using daokit::Filter;

MessagesService::MessagesService(std::shared_ptr<daokit::Store> store)
    : dao(std::make_shared<MessageTranslator>(), std::move(store)) {}

async::Future<bool> MessagesService::save(const std::vector<Message>& records) const {
    return dao.persistOrFail(records);
}

async::Future<MessagesService::Lines> MessagesService::getAll() const {
    return dao.fetchOrFail(std::nullopt, records::sortByCreation<Message>);
}

async::Future<MessagesService::Lines> MessagesService::getSeen() const {
    return dao.fetchOrFail(Filter::haveSeen(true), records::sortByCreation<Message>);
}

async::Future<MessagesService::Lines> MessagesService::getUnseen() const {
    return dao.fetchOrFail(Filter::haveSeen(false), records::sortByCreation<Message>);
}

// The sort needs an actual answer, so a failed read is passed on unsorted as nothing.
MessagesService::Lines MessagesService::getUnseenNow() const {
    auto unseen = dao.fetchNowOrFail(Filter::haveSeen(false));
    if (unseen) records::sortByCreation(*unseen);
    return unseen;
}

async::Future<MessagesService::Lines> MessagesService::getAnswers() const {
    return dao.fetchOrFail(Filter::type(rawValue(TellerType::answer)));
}

// Uses the same filter as getAnswers, so what it removes is what that method would have read.
async::Future<bool> MessagesService::deleteAnswers() const {
    return dao.eraseOrFail(Filter::type(rawValue(TellerType::answer)));
}

// With a date of 1000 ms, a line created at 1000 stays and one created at 1001 goes.
async::Future<bool> MessagesService::deleteAfter(const QDateTime& date) const {
    return dao.eraseOrFail(Filter::createdAfter(date));
}

async::Future<bool> MessagesService::deleteAll() const {
    return dao.eraseOrFail();
}

} // namespace vesperholm
