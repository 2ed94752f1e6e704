/*
 * Holds the stored form of an artefact, with the same fields as Artifact, and declares its schema
 * and row conversions.
 */
#pragma once

#include <daokit/Schema.h>

#include <QDateTime>

#include <string>

namespace vesperholm {

// An artefact as stored.
struct ArtifactEntry {
    std::string id;
    std::string elementId;
    std::string name;
    bool state = true;
    bool haveSeen = false;
    QDateTime createDate;

    static const daokit::Schema& schema();
    daokit::Row row() const;
    static ArtifactEntry fromRow(daokit::Row row);
};

} // namespace vesperholm
