#pragma once

// How an entry kind lies in the database: one table, one column per stored property. Values
// travel between entries and the store as rows of typed values, in the order of the columns.

#include <QDateTime>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vesperholm::daokit {

// The value types a column can hold.
enum class ColumnType { text, boolean, integer, date };

// One stored property of an entry kind: its name, type, and whether it is indexed or caseless.
struct Column {
    std::string name;
    ColumnType type = ColumnType::text;
    // Queried often enough to deserve an index.
    bool indexed = false;
    // Compared ignoring case (Unicode case folding); the store keeps a folded copy beside it.
    bool caseless = false;
};

// The table of one entry kind. Every schema has a text column "id". A persisted record replaces
// the stored one with the same key: "id" unless the kind names more columns. Names are the
// program's own identifiers, never data.
struct Schema {
    std::string table;
    std::vector<Column> columns;
    std::vector<std::string> key = {"id"};

    bool isKey(const std::string& column) const {
        for (const auto& k : key)
            if (k == column) return true;
        return false;
    }
};

// Dates keep millisecond precision; an invalid date is stored as null and read back invalid.
using Value = std::variant<std::string, bool, std::int64_t, QDateTime>;
using Row = std::vector<Value>;

// Lenient readers for rows: a value of another type reads as the type's empty value.
inline std::string textOf(const Value& v) {
    auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}
inline bool booleanOf(const Value& v) {
    auto* b = std::get_if<bool>(&v);
    return b && *b;
}
inline std::int64_t integerOf(const Value& v) {
    auto* i = std::get_if<std::int64_t>(&v);
    return i ? *i : 0;
}
inline QDateTime dateOf(const Value& v) {
    auto* d = std::get_if<QDateTime>(&v);
    return d ? *d : QDateTime();
}
inline const Value& at(const Row& row, std::size_t i) {
    static const Value none;
    return i < row.size() ? row[i] : none;
}
// The text of a cell, moved out of the row.
inline std::string takeText(Row& row, std::size_t i) {
    if (i < row.size())
        if (auto* s = std::get_if<std::string>(&row[i])) return std::move(*s);
    return std::string();
}

} // namespace vesperholm::daokit
