#pragma once

#include <records/Message.h>
#include <utilities/DiffKey.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace vesperholm {

class ChatCollectionCell;
class StoryTexts;
class StringTables;

// What a diffing list compares: an identity that follows an entry (entries with equal keys are the
// same entry), and equality of content, which decides whether its cell needs an update.
class DiffableObject {
public:
    virtual ~DiffableObject() = default;
    virtual DiffKey diffIdentifier() const = 0;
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

    DiffKey diffIdentifier() const override;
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
    // Its id and its text: in another language it is another entry.
    DiffKey diffIdentifier() const override;
};

// What a stored line shows in the language in force: its story node's text, looked up now, so a
// line planned or shown before a change of language reads in the new one. A line split from a
// node of several lines (id "<node>_<n>") is that line of the node's text; a node's line kept
// whole is the whole text. A line with no text in the table keeps what was stored.
// The story's texts are the shipped ones unless given; the language is the one `strings` has in
// force, and the shipped tables are its.
std::string shownText(const Message& message, const StringTables& strings,
                      const StoryTexts* texts = nullptr);

// The status line under the chat.
class IndicatorCellViewModel final : public DiffableObject {
public:
    enum class State { points = 1, rewind = 2, rewindBlinking = 3, clear = 4 };
    using TapClosure = std::function<void(IndicatorCellViewModel&)>;

    IndicatorCellViewModel(State state, TapClosure tapClosure);
    int id;
    State state;
    TapClosure tapClosure;

    DiffKey diffIdentifier() const override { return id; }
    bool isEqualToDiffableObject(const DiffableObject* other) const override;
};

} // namespace vesperholm
