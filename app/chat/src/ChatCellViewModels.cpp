/*
 * Turns stored messages, end choices and the activity indicator into the models the chat list
 * shows and compares. A line's words come from shownText, and the constructors copy whatever text
 * the message carries, so the looked-up text has to be in the message before a model is made. The
 * identifier says which entry is the same one, and the equality check says whether its content has
 * changed.
 */
#include "chat/ChatCellViewModels.h"

#include <plotwheel/Diagnostics.h>
#include <story/StoryTexts.h>
#include <utilities/StringTables.h>

#include <QStringList>

namespace vesperholm {

// The id picks the piece of the node's text: with node "n5", id "n5_2" takes piece 2, the third
// line counting from zero. An unknown node, a foreign prefix or a suffix that is no number falls
// back to the stored text.
std::string shownText(const Message& message, const StringTables& strings,
                      const StoryTexts* texts) {
    if (message.text.empty() || message.text == "<auto>") return message.text;
    const std::string node = message.elementId.empty() ? message.id : message.elementId;
    const auto found = (texts ? texts : StoryTexts::shipped().get())
                           ->nodeText(QString::fromStdString(node), strings);
    if (!found) return message.text;
    const QString full = *found;
    const QStringList pieces = full.split(QLatin1Char('\n'));
    qsizetype piece = -1;
    if (message.id != node) {
        const std::string prefix = node + "_";
        if (message.id.rfind(prefix, 0) != 0) return message.text;
        bool ok = false;
        piece = QString::fromStdString(message.id.substr(prefix.size())).toLongLong(&ok);
        if (!ok) return message.text;
    } else if (message.text.find('\n') == std::string::npos && pieces.size() > 1 &&
               !trimmedOfSpacesAndTabs(pieces[0]).isEmpty()) {
        // The first line of a node of several lines (its whole text would hold a line break).
        piece = 0;
    }
    // No piece was picked: the id is the node's own, and the line carries the whole text.
    if (piece < 0) return trimmedOfSpacesAndTabs(full).toStdString();
    // A translation may have fewer lines than the stored story, or a blank one here; the stored
    // words are better than an empty bubble.
    if (piece >= pieces.size() || trimmedOfSpacesAndTabs(pieces[piece]).isEmpty())
        return message.text;
    return pieces[piece].toStdString();
}

ChatCellViewModel::ChatCellViewModel(std::optional<Message> message_, std::string id_,
                                     std::string text_)
    : message(std::move(message_)), id(std::move(id_)), text(std::move(text_)) {}

// The type is part of the key, so an offered answer and the player's own line made from it under
// the same id are two different entries.
DiffKey ChatCellViewModel::diffIdentifier() const {
    return QString::fromStdString(message ? id + message->typeValue : id);
}

bool ChatCellViewModel::isEqualToDiffableObject(const DiffableObject* other) const {
    if (other == this) return true;
    const auto* entry = dynamic_cast<const ChatCellViewModel*>(other);
    return entry && entry->text == text;
}

SystemCellViewModel::SystemCellViewModel(const Message& m) : ChatCellViewModel(m, m.id, m.text) {}

MeCellViewModel::MeCellViewModel(const Message& m) : ChatCellViewModel(m, m.id, m.text) {}

AnswerCellViewModel::AnswerCellViewModel(const Message& m)
    : ChatCellViewModel(m, m.id, m.text), isCorrectAnswer(m.isCorrectChoice) {
    // The program's diagnostic lines share the engine's channel, so one sink takes them all.
    plotwheel::writeDiagnostic(std::string("🕌 isCorrectAnswer ") +
                               (isCorrectAnswer ? "true" : "false"));
}

bool AnswerCellViewModel::isEqualToDiffableObject(const DiffableObject* other) const {
    if (other == this) return true;
    const auto* entry = dynamic_cast<const ChatCellViewModel*>(other);
    return entry && entry->text == text && entry->message &&
           entry->message->isCorrectChoice == isCorrectAnswer;
}

RobertCellViewModel::RobertCellViewModel(const Message& m) : ChatCellViewModel(m, m.id, m.text) {
    attributedText.text = QString::fromStdString(m.text).trimmed();
}

EndCellViewModel::EndCellViewModel(std::string id_, std::string text_, SelectHandler handler)
    : ChatCellViewModel(std::nullopt, std::move(id_), std::move(text_)) {
    didSelectHandler = std::move(handler);
}

DiffKey EndCellViewModel::diffIdentifier() const {
    return QString::fromStdString(id + text);
}

IndicatorCellViewModel::IndicatorCellViewModel(State state_, TapClosure tap)
    : id(static_cast<int>(state_)), state(state_), tapClosure(std::move(tap)) {}

// The tap closure is left out, so a fresh indicator in the same state compares as unchanged.
bool IndicatorCellViewModel::isEqualToDiffableObject(const DiffableObject* other) const {
    const auto* indicator = dynamic_cast<const IndicatorCellViewModel*>(other);
    return indicator && indicator->state == state;
}

} // namespace vesperholm
