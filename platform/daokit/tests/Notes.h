/*
 * Defines two record kinds and their translation to and from table rows. On the way in, a
 * translator wraps the record in an entry and row() lays its fields out as columns; on the way
 * out, fromRow() rebuilds the entry and the translator unwraps it. Columns are matched by position
 * alone, so the schema, row() and fromRow() of a kind must list them in the same order.
 */
#pragma once

// A small record kind with every column type and every filtered property, for the store's tests.

#include <daokit/RecordDAO.h>

#include <ostream>

struct Note {
    std::string id;
    std::string name;
    std::string type;
    bool haveSeen = false;
    QDateTime createDate;
    std::int64_t count = 0;

    // Compares every field, so a test comparing whole notes notices any value lost in storage.
    bool operator==(const Note&) const = default;
    // Lets a failed expectation print the note's values in readable form.
    friend std::ostream& operator<<(std::ostream& out, const Note& n) {
        return out << "Note(" << n.id << ", " << n.name << ", " << n.type << ", " << n.haveSeen
                   << ", " << n.createDate.toString(Qt::ISODateWithMs).toStdString() << ", "
                   << n.count << ")";
    }
};

struct NoteEntry {
    Note note;

    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ makes that first call thread-safe.
    static const vesperholm::daokit::Schema& schema() {
        using vesperholm::daokit::ColumnType;
        static const vesperholm::daokit::Schema s{"notes",
                                                  {{"id", ColumnType::text},
                                                   {"name", ColumnType::text, true, true},
                                                   {"type", ColumnType::text, true},
                                                   {"haveSeen", ColumnType::boolean, true},
                                                   {"createDate", ColumnType::date, true},
                                                   {"count", ColumnType::integer}}};
        return s;
    }
    // Position 3 is haveSeen here, in the schema and in fromRow(); a new column has to be added at
    // the same place in all three.
    vesperholm::daokit::Row row() const {
        return {note.id, note.name, note.type, note.haveSeen, note.createDate, note.count};
    }
    // The row is taken by value, so whatever takeText does to it stays within this copy.
    static NoteEntry fromRow(vesperholm::daokit::Row r) {
        using namespace vesperholm::daokit;
        return {Note{takeText(r, 0), takeText(r, 1), takeText(r, 2), booleanOf(at(r, 3)),
                     dateOf(at(r, 4)), integerOf(at(r, 5))}};
    }
};

class NoteTranslator final : public vesperholm::daokit::RecordTranslator<Note, NoteEntry> {
public:
    NoteEntry entry(const Note& note) const override { return {note}; }
    Note record(const NoteEntry& entry) const override { return entry.note; }
};

using NoteDAO = vesperholm::daokit::RecordDAO<Note, NoteEntry>;

// A kind with nothing but an id: filters on other properties must fail.
struct Tag {
    std::string id;
};
struct TagEntry {
    std::string id;
    static const vesperholm::daokit::Schema& schema() {
        // The single column is what makes a filter on name, type or haveSeen fail for tags.
        static const vesperholm::daokit::Schema s{"tags",
                                                  {{"id", vesperholm::daokit::ColumnType::text}}};
        return s;
    }
    vesperholm::daokit::Row row() const { return {id}; }
    static TagEntry fromRow(const vesperholm::daokit::Row& r) {
        return {vesperholm::daokit::textOf(vesperholm::daokit::at(r, 0))};
    }
};
class TagTranslator final : public vesperholm::daokit::RecordTranslator<Tag, TagEntry> {
public:
    TagEntry entry(const Tag& tag) const override { return {tag.id}; }
    Tag record(const TagEntry& entry) const override { return {entry.id}; }
};
