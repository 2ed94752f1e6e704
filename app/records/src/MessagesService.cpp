#include "records/MessagesService.h"

#include "Adapting.h"
#include "records/DatabaseHelper.h"
#include "records/MessageTranslator.h"

namespace vesperholm {

using daokit::Filter;

MessagesService::MessagesService()
    : MessagesService(daokit::Store::forConfiguration(DatabaseHelper::defaultConfiguration())) {}

MessagesService::MessagesService(std::shared_ptr<daokit::Store> store)
    : dao(std::make_shared<MessageTranslator>(), std::move(store)) {}

async::Future<bool> MessagesService::save(const std::vector<Message>& messages) const {
    return dao.persist(messages);
}

async::Future<bool> MessagesService::trySave(const std::vector<Message>& records) const {
    return dao.persistOrFail(records);
}

async::Future<std::vector<Message>> MessagesService::getAll() const {
    return dao.fetch(std::nullopt, records::sortByCreation<Message>);
}

async::Future<std::optional<std::vector<Message>>> MessagesService::tryGetAll() const {
    return dao.fetchOrFail(std::nullopt, records::sortByCreation<Message>);
}

async::Future<std::optional<std::vector<Message>>> MessagesService::tryGetUnseen() const {
    return dao.fetchOrFail(Filter::haveSeen(false), records::sortByCreation<Message>);
}

async::Future<std::optional<std::vector<Message>>> MessagesService::tryGetAnswers() const {
    return dao.fetchOrFail(Filter::type(rawValue(TellerType::answer)));
}

async::Future<bool> MessagesService::tryDeleteAnswers() const {
    return dao.eraseOrFail(Filter::type(rawValue(TellerType::answer)));
}

async::Future<std::vector<Message>> MessagesService::getSeen() const {
    return dao.fetch(Filter::haveSeen(true), records::sortByCreation<Message>);
}

async::Future<std::vector<Message>> MessagesService::getUnseen() const {
    return dao.fetch(Filter::haveSeen(false), records::sortByCreation<Message>);
}

std::vector<Message> MessagesService::getUnseenNow() const {
    return records::byCreation(dao.fetchNow(Filter::haveSeen(false)));
}

async::Future<std::vector<Message>> MessagesService::getAnswers() const {
    return dao.fetch(Filter::type(rawValue(TellerType::answer)));
}

async::Future<bool> MessagesService::deleteAnswers() const {
    return dao.erase(Filter::type(rawValue(TellerType::answer)));
}

async::Future<bool> MessagesService::deleteAfter(const QDateTime& date) const {
    return dao.erase(Filter::createdAfter(date));
}

async::Future<bool> MessagesService::tryDeleteAfter(const QDateTime& date) const {
    return dao.eraseOrFail(Filter::createdAfter(date));
}

async::Future<bool> MessagesService::deleteAll() const {
    return dao.erase();
}

} // namespace vesperholm
