/*
 * Reads and saves messages through the shared Records, holding no copy of its own. A save is a
 * change that carries messages and nothing else, so it removes no stored record.
 */
#include "records/MessagesService.h"

#include "records/Records.h"

namespace vesperholm {

MessagesService::MessagesService(std::shared_ptr<Records> records) : records_(std::move(records)) {}

async::Future<Result<Done>> MessagesService::save(const std::vector<Message>& messages) const {
    RecordChanges changes;
    changes.messages = messages;
    return records_->write(std::move(changes));
}

std::vector<Message> MessagesService::getAll() const {
    return byCreation(records_->messages());
}

std::vector<Message> MessagesService::getSeen() const {
    return byCreation(records_->messagesWhere([](const Message& m) { return m.haveSeen; }));
}

std::vector<Message> MessagesService::getUnseen() const {
    return byCreation(records_->unseenMessages());
}

// Unlike the other reads, this one keeps the order in which Records holds the messages.
std::vector<Message> MessagesService::getAnswers() const {
    const auto answer = rawValue(TellerType::answer);
    return records_->messagesWhere([&](const Message& m) { return m.typeValue == answer; });
}

} // namespace vesperholm
