#pragma once

#include <records/Noda.h>

#include <memory>
#include <vector>

class QString;

namespace vesperholm {

class DefaultsSettings;
class GameplayService;
class PlayedObjectService;
class StoryTexts;
class StringTables;

// Prepares parsed records for the chat: visible text (from `texts`, the shipped story's tables
// unless told otherwise, in the language `strings` has in force), and Robert's multi-line lines
// split into one chat line per line on first playing. A replay, or debug fast mode, keeps one line
// per node so that known passages go by quickly.
class Divider {
public:
    Divider(std::shared_ptr<DefaultsSettings> defaultsSettings,
            std::shared_ptr<const PlayedObjectService> playedObjectService,
            std::shared_ptr<GameplayService> gameplayService,
            std::shared_ptr<const StringTables> strings,
            std::shared_ptr<const StoryTexts> texts = nullptr);

    std::vector<Noda> divide(const std::vector<Noda>& records) const;
    std::vector<Message> divideMessage(const Message& message) const;

    const std::shared_ptr<DefaultsSettings> defaultsSettings;
    const std::shared_ptr<const PlayedObjectService> playedObjectService;
    const std::shared_ptr<GameplayService> gameplayService;
    const std::shared_ptr<const StringTables> strings;
    const std::shared_ptr<const StoryTexts> texts;

private:
    // One line per non-blank line of the message's visible text: the first keeps the id, the i-th
    // piece (counting blank ones) gets id_i.
    std::vector<Message> splitIntoLines(const Message& message, const QString& text) const;
};

} // namespace vesperholm
