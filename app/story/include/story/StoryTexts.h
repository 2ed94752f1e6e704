#pragma once

#include <records/Message.h>

#include <QString>

#include <memory>
#include <optional>

namespace vesperholm {

class StringTables;

// Where the words of a story's lines come from. The game's own story reads them from the shipped
// story tables, under each node's id. Any other story is an author's: its lines read as its nodes
// say them (brackets removed), unless the author keeps story tables of their own beside it
// (`strings/<code>/LocalizableStory.ts` in the story's folder) for the language in force; the
// shipped tables are never used for it, as the same id there means another line.
class StoryTexts {
public:
    static std::shared_ptr<const StoryTexts> shipped();
    // `stringsFolder` holds the author's tables, a folder per language code (it need not exist).
    static std::shared_ptr<const StoryTexts> authors(const QString& stringsFolder);

    // What the player reads for a story message, in the language `strings` has in force (from
    // its tables for the game's own story); the stored text itself when that is empty or holds
    // the auto-answer marker, which the pipeline reads and no one is shown.
    QString visibleText(const Message& message, const StringTables& strings) const;
    // A node's text in the table of the language `strings` has in force (the shipped one, from
    // `strings`, or the author's own); nothing when the table has none for it (an author's story
    // without tables keeps its words, which are the same in every language).
    std::optional<QString> nodeText(const QString& nodeId, const StringTables& strings) const;
    bool isShipped() const { return !authorsTables_; }

private:
    explicit StoryTexts(std::optional<QString> authorsTables)
        : authorsTables_(std::move(authorsTables)) {}
    std::optional<QString> authorsTables_;
};

// A node's text as a line: every <…> section (the items the engine reads) removed, with the space
// it leaves and the spaces at either end of each line.
QString withoutBrackets(const QString& text);
// A line of a story's text as the chat keeps it: the spaces and tabs at either end trimmed; other
// white space belongs to the line.
QString trimmedOfSpacesAndTabs(const QString& text);

} // namespace vesperholm
