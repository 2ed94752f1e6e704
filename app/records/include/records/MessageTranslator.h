#pragma once

#include "records/Message.h"
#include "records/MessageEntry.h"

#include <daokit/RecordTranslator.h>

namespace vesperholm {

// Converts between chat lines and their stored entries.
class MessageTranslator final : public daokit::RecordTranslator<Message, MessageEntry> {
public:
    MessageEntry entry(const Message& record) const override;
    Message record(const MessageEntry& entry) const override;
};

} // namespace vesperholm
