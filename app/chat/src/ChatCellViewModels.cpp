#include "chat/ChatCellViewModels.h"

#include <plotwheel/Diagnostics.h>

namespace vesperholm {

ChatCellViewModel::ChatCellViewModel(std::optional<Message> message_, std::string id_,
                                     std::string text_)
    : message(std::move(message_)), id(std::move(id_)), text(std::move(text_)) {}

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
    plotwheel::writeDiagnostic(std::string("🕌 isCorrectAnswer ") + (isCorrectAnswer ? "true" : "false"));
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

bool IndicatorCellViewModel::isEqualToDiffableObject(const DiffableObject* other) const {
    const auto* indicator = dynamic_cast<const IndicatorCellViewModel*>(other);
    return indicator && indicator->state == state;
}

} // namespace vesperholm
