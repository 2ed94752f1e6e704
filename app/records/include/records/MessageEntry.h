#pragma once

#include <daokit/Schema.h>

#include <QDateTime>

#include <string>

namespace vesperholm {

// A message as stored; `type` holds the message's typeValue.
struct MessageEntry {
    std::string id;
    std::string elementId;
    std::string text;
    std::string type;
    bool haveSeen = false;
    bool isCorrectChoice = false;
    QDateTime createDate;

    static const daokit::Schema& schema();
    daokit::Row row() const;
    static MessageEntry fromRow(daokit::Row row);
};

} // namespace vesperholm
