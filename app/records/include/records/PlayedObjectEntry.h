#pragma once

#include <daokit/Schema.h>

#include <string>

namespace vesperholm {

// A played object as stored.
struct PlayedObjectEntry {
    std::string id;

    static const daokit::Schema& schema();
    daokit::Row row() const;
    static PlayedObjectEntry fromRow(daokit::Row row);
};

} // namespace vesperholm
