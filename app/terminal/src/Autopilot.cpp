#include "terminal/Autopilot.h"

#include <string_view>

namespace vesperholm::terminal {

int Autopilot::pick(const std::vector<std::string>& answerIds, std::size_t ownLines) const {
    if (rule == Rule::first || answerIds.empty()) return 1;
    // Drawn from the seed and the player's progress, not from a stream, so that a relaunch on
    // the same records picks what an uninterrupted run picks at the same question.
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    auto mix = [&hash](std::string_view bytes) {
        for (unsigned char c : bytes)
            hash = (hash ^ c) * 1099511628211ull;
        hash = (hash ^ 0xffu) * 1099511628211ull; // ends each field
    };
    mix(std::to_string(seed));
    mix(std::to_string(ownLines));
    for (const auto& id : answerIds)
        mix(id);
    // splitmix64's finaliser spreads FNV's weak low bits before the modulo.
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9ull;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebull;
    hash ^= hash >> 31;
    return 1 + int(hash % answerIds.size());
}

} // namespace vesperholm::terminal
