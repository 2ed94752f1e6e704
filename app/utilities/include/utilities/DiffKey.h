#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <variant>

namespace vesperholm {

// What makes two objects of consecutive lists "the same row": a text identifier or a number.
// A text and a number never match, even "1" and 1.
using DiffKey = std::variant<QString, int>;

// A key's hash for Qt's hashed containers. A seed of 0 would make Qt hash texts with its slow
// fallback, so the standard library's get the process's global seed (DiffKeyHash).
inline std::size_t hashDiffKey(const DiffKey& key, std::size_t seed) noexcept {
    if (const auto* text = std::get_if<QString>(&key)) return qHash(*text, seed);
    return qHash(std::get<int>(key), seed) ^ std::size_t(0x9e3779b97f4a7c15ULL);
}

// For the standard library's hashed containers of keys.
struct DiffKeyHash {
    std::size_t operator()(const DiffKey& key) const noexcept {
        return hashDiffKey(key, QHashSeed::globalSeed());
    }
};

// The key as it reads in a log line: "text" quoted, numbers bare.
QString describe(const DiffKey& key);

} // namespace vesperholm
