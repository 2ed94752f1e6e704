#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vesperholm::terminal {

// How the client answers when nobody types: the first answer, or one drawn from the seed.
struct Autopilot {
    enum class Rule { first, random };
    Rule rule = Rule::first;
    std::uint32_t seed = 1;
    // Robert's offline periods are waited out, or ended at once as the rewind button ends them
    // (numbered periods too, which show no button).
    bool skipOffline = false;
    // A choice that answers itself when nobody does is left to do so.
    bool letTimeRunOut = false;

    // The answer to take, counted from 1, among those offered (by id), when the player has
    // already said `ownLines` lines. Drawn from these alone, so a relaunch on the same records
    // answers as an uninterrupted run would.
    int pick(const std::vector<std::string>& answerIds, std::size_t ownLines) const;
};

} // namespace vesperholm::terminal
