#pragma once

#include <plotwheel/StoryObjects.h>
#include <records/Noda.h>

#include <QString>

#include <vector>

namespace vesperholm {

class StringTables;

// Turns what the engine delivers into the records the game stores.
class NodaTranslator {
public:
    std::vector<Noda> nodas(const std::vector<plotwheel::DriverObject>& objects) const;
};

// What the player reads for a story message: the story table's text for its node, in the language
// in force; the stored text itself when that is empty or the auto-answer marker "<auto>".
QString localizedText(const Message& message, const StringTables& strings);

} // namespace vesperholm
