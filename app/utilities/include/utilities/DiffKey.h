#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <variant>

namespace vesperholm {

// What makes two objects of consecutive lists "the same row": a text identifier or a number.
// A text and a number never match, even "1" and 1.
using DiffKey = std::variant<QString, int>;

// A key's hash for Qt's hashed containers.
inline std::size_t hashDiffKey(const DiffKey& key, std::size_t seed) noexcept {
    if (const auto* text = std::get_if<QString>(&key)) return qHash(*text, seed);
    return qHash(std::get<int>(key), seed) ^ std::size_t(0x9e3779b97f4a7c15ULL);
}

// The key as it reads in a log line: "text" quoted, numbers bare.
QString describe(const DiffKey& key);

} // namespace vesperholm
