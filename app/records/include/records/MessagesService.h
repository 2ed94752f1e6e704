#pragma once

#include "records/Message.h"

#include <async/Futures.h>
#include <async/Result.h>

#include <memory>
#include <vector>

namespace vesperholm {

class Records;

// The chat lines of the record store. Reads answer at once, from the records in memory; "by
// creation": oldest first, equal dates in store order. Writes complete once stored (see Records).
class MessagesService {
public:
    explicit MessagesService(std::shared_ptr<Records> records);

    // A message with a stored id replaces it.
    async::Future<Result<Done>> save(const std::vector<Message>& messages) const;
    std::vector<Message> getAll() const;
    std::vector<Message> getSeen() const;
    std::vector<Message> getUnseen() const;
    // The stored answer options, in store order.
    std::vector<Message> getAnswers() const;

    const std::shared_ptr<Records>& records() const { return records_; }

private:
    std::shared_ptr<Records> records_;
};

} // namespace vesperholm
