// How each record kind lies in the store, and the translators between records and entries.
#include "records/ArtifactEntry.h"
#include "records/ArtifactTranslator.h"
#include "records/MessageEntry.h"
#include "records/MessageTranslator.h"
#include "records/PlayedObjectEntry.h"
#include "records/PlayedObjectTranslator.h"

namespace vesperholm {

using daokit::at;
using daokit::ColumnType;
using daokit::takeText;

// Indexed for the questions asked every tick (unseen records, answer options) and for the cuts of
// a rewind (created after a date).
const daokit::Schema& MessageEntry::schema() {
    static const daokit::Schema s{"messages",
                                  {{"id", ColumnType::text},
                                   {"elementId", ColumnType::text},
                                   {"text", ColumnType::text},
                                   {"type", ColumnType::text, true},
                                   {"haveSeen", ColumnType::boolean, true},
                                   {"isCorrectChoice", ColumnType::boolean},
                                   {"createDate", ColumnType::date, true}}};
    return s;
}

daokit::Row MessageEntry::row() const {
    return {id, elementId, text, type, haveSeen, isCorrectChoice, createDate};
}

MessageEntry MessageEntry::fromRow(daokit::Row r) {
    return {takeText(r, 0),
            takeText(r, 1),
            takeText(r, 2),
            takeText(r, 3),
            daokit::booleanOf(at(r, 4)),
            daokit::booleanOf(at(r, 5)),
            daokit::dateOf(at(r, 6))};
}

// The engine asks for artefacts by name, ignoring case, at every condition it checks. One node
// gives several items under the same id, so an item is kept per id and name: saving `key` and
// `letter` of one node keeps both, and saving an item again replaces only that item.
const daokit::Schema& ArtifactEntry::schema() {
    static const daokit::Schema s{"artifacts",
                                  {{"id", ColumnType::text},
                                   {"elementId", ColumnType::text},
                                   {"name", ColumnType::text, true, true},
                                   {"state", ColumnType::boolean},
                                   {"haveSeen", ColumnType::boolean, true},
                                   {"createDate", ColumnType::date, true}},
                                  {"id", "name"}};
    return s;
}

daokit::Row ArtifactEntry::row() const {
    return {id, elementId, name, state, haveSeen, createDate};
}

ArtifactEntry ArtifactEntry::fromRow(daokit::Row r) {
    return {takeText(r, 0),
            takeText(r, 1),
            takeText(r, 2),
            daokit::booleanOf(at(r, 3)),
            daokit::booleanOf(at(r, 4)),
            daokit::dateOf(at(r, 5))};
}

const daokit::Schema& PlayedObjectEntry::schema() {
    static const daokit::Schema s{"played_objects", {{"id", ColumnType::text}}};
    return s;
}

daokit::Row PlayedObjectEntry::row() const {
    return {id};
}

PlayedObjectEntry PlayedObjectEntry::fromRow(daokit::Row r) {
    return {takeText(r, 0)};
}

MessageEntry MessageTranslator::entry(const Message& m) const {
    return {m.id, m.elementId, m.text, m.typeValue, m.haveSeen, m.isCorrectChoice, m.createDate};
}

Message MessageTranslator::record(const MessageEntry& e) const {
    return {e.id, e.elementId, e.text, e.type, e.haveSeen, e.isCorrectChoice, e.createDate};
}

ArtifactEntry ArtifactTranslator::entry(const Artifact& a) const {
    return {a.id, a.elementId, a.name, a.state, a.haveSeen, a.createDate};
}

Artifact ArtifactTranslator::record(const ArtifactEntry& e) const {
    return {e.id, e.elementId, e.name, e.state, e.haveSeen, e.createDate};
}

PlayedObjectEntry PlayedObjectTranslator::entry(const PlayedObject& p) const {
    return {p.id};
}

PlayedObject PlayedObjectTranslator::record(const PlayedObjectEntry& e) const {
    return {e.id};
}

} // namespace vesperholm
