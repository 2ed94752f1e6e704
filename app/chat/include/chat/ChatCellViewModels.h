#pragma once

#include <records/Message.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace vesperholm {

class ChatCollectionCell;

// What the diffing list compares: entries with equal identities are the same entry; the content
// test decides whether its cell needs an update.
using DiffIdentity = std::variant<QString, int>;

// What a diffing list compares: an identity that follows an entry, and equality of content.
class DiffableObject {
public:
    virtual ~DiffableObject() = default;
    virtual DiffIdentity diffIdentifier() const = 0;
    virtual bool isEqualToDiffableObject(const DiffableObject* other) const = 0;
};

// An entry of the chat that shows text.
class ChatCellViewModel : public DiffableObject {
public:
    using SelectHandler = std::function<void(const std::shared_ptr<ChatCollectionCell>&)>;

    std::optional<Message> message;
    std::string id;
    std::string text;
    SelectHandler didSelectHandler;

    DiffIdentity diffIdentifier() const override;
    bool isEqualToDiffableObject(const DiffableObject* other) const override;

protected:
    ChatCellViewModel(std::optional<Message> message, std::string id, std::string text);
};

// A system line (Robert online or offline, the connection), centred.
class SystemCellViewModel final : public ChatCellViewModel {
public:
    explicit SystemCellViewModel(const Message& message);
};

// One of the player's own lines; tapping it rewinds to it.
class MeCellViewModel final : public ChatCellViewModel {
public:
    explicit MeCellViewModel(const Message& message);
    std::weak_ptr<ChatCollectionCell> cell; // the cell showing it now, set by the cell
};

// One offered answer.
class AnswerCellViewModel final : public ChatCellViewModel {
public:
    explicit AnswerCellViewModel(const Message& message);
    bool isCorrectAnswer = true;
    std::weak_ptr<ChatCollectionCell> cell;
    bool isEqualToDiffableObject(const DiffableObject* other) const override;
};

// How Robert's lines are drawn: trimmed text, system font 14, #FFFCF2, left, line height × 1.22.
struct StyledText {
    QString text;
    double fontSize = 14.0;
    QString color = QStringLiteral("#FFFCF2");
    double lineHeightMultiple = 1.22;
    bool operator==(const StyledText&) const = default;
};

// One of Robert's lines, with its styled text.
class RobertCellViewModel final : public ChatCellViewModel {
public:
    explicit RobertCellViewModel(const Message& message);
    StyledText attributedText;
};

// A button line at the end of the story.
class EndCellViewModel final : public ChatCellViewModel {
public:
    EndCellViewModel(std::string id, std::string text, SelectHandler handler);
    DiffIdentity diffIdentifier() const override;
};

// What a stored line shows in the language in force: its story node's text, looked up now, so a
// line planned or shown before a change of language reads in the new one. A line split from a
// node of several lines (id "<node>_<n>") is that line of the node's text; a node's line kept
// whole is the whole text. A line with no text in the table keeps what was stored.
std::string shownText(const Message& message);

// The status line under the chat.
class IndicatorCellViewModel final : public DiffableObject {
public:
    enum class State { points = 1, rewind = 2, rewindBlinking = 3, clear = 4 };
    using TapClosure = std::function<void(IndicatorCellViewModel&)>;

    IndicatorCellViewModel(State state, TapClosure tapClosure);
    int id;
    State state;
    TapClosure tapClosure;

    DiffIdentity diffIdentifier() const override { return id; }
    bool isEqualToDiffableObject(const DiffableObject* other) const override;
};

} // namespace vesperholm
