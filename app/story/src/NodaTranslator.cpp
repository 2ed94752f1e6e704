/*
 * Copies the engine's messages and artefacts into the game's own records and picks the words shown
 * for a stored message. The two functions meet in the record's id: nodas() stores the node's id
 * there, and localizedText() looks the text up under it.
 */
#include "story/NodaTranslator.h"

#include <utilities/StringTables.h>

namespace vesperholm {

std::vector<Noda> NodaTranslator::nodas(const std::vector<plotwheel::DriverObject>& objects) const {
    std::vector<Noda> out;
    out.reserve(objects.size());
    for (const auto& object : objects) {
        // An object of neither kind adds no record, so the result can be shorter than the input;
        // the order is kept.
        if (const auto* m = std::get_if<plotwheel::Message>(&object)) {
            Message record;
            record.id = m->id;
            record.elementId = m->id;
            record.text = m->name;
            record.typeValue = m->typeValue;
            record.haveSeen = false;
            record.isCorrectChoice = true;
            record.createDate = m->createDate;
            out.emplace_back(std::move(record));
        } else if (const auto* a = std::get_if<plotwheel::Artefact>(&object)) {
            Artifact record;
            record.id = a->id;
            record.elementId = a->id;
            record.name = a->name;
            record.state = a->state;
            record.haveSeen = false;
            record.createDate = a->createDate;
            out.emplace_back(std::move(record));
        }
    }
    return out;
}

QString localizedText(const Message& message, const StringTables& strings) {
    // Here the marker must be the whole text: "Say nothing <auto>" goes on to the table.
    if (message.text.empty() || message.text == "<auto>")
        return QString::fromStdString(message.text);
    return strings.localized(QString::fromStdString(message.id),
                             QStringLiteral("LocalizableStory"));
}

} // namespace vesperholm
