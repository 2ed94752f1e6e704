/*
 * Chooses the words of a story line by where the story comes from. authorsTables_ decides the
 * lookup: unset, the shipped tables answer through StringTables; set, only a file under that
 * folder does. For an author's story visibleText() asks nodeText() first and falls back on the
 * line's own words, cut by withoutBrackets().
 */
#include "story/StoryTexts.h"

#include "story/NodaTranslator.h"

#include <plotwheel/BracketsLanguageParser.h>
#include <utilities/StringTable.h>
#include <utilities/StringTables.h>

#include <QFileInfo>
#include <QStringList>

namespace vesperholm {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

std::shared_ptr<const StoryTexts> StoryTexts::shipped() {
    static const auto texts = std::shared_ptr<const StoryTexts>(new StoryTexts(std::nullopt));
    return texts;
}

std::shared_ptr<const StoryTexts> StoryTexts::authors(const QString& stringsFolder) {
    return std::shared_ptr<const StoryTexts>(new StoryTexts(stringsFolder));
}

QString StoryTexts::visibleText(const Message& message, const StringTables& strings) const {
    if (!authorsTables_) return localizedText(message, strings);
    const QString text = QString::fromStdString(message.text);
    // A text that holds the marker beside other words also comes back whole, brackets included:
    // "Say nothing <auto>" stays as it is.
    if (text.isEmpty() || plotwheel::BracketsLanguageParser::holdsAuto(message.text)) return text;
    return nodeText(QString::fromStdString(message.id), strings).value_or(withoutBrackets(text));
}

std::optional<QString> StoryTexts::nodeText(const QString& nodeId,
                                            const StringTables& strings) const {
    if (!authorsTables_) {
        const QString text = strings.localized(nodeId, QStringLiteral("LocalizableStory"));
        // A lookup without an entry gives the id back, so a text equal to the id counts as no
        // entry.
        if (text == nodeId) return std::nullopt;
        return text;
    }
    const QString table = *authorsTables_ + QLatin1Char('/') + strings.current().rawValue() +
                          QStringLiteral("/LocalizableStory.ts");
    if (!QFileInfo::exists(table)) return std::nullopt;
    const QString own = StringTable::cached(table)->text(nodeId);
    if (own.isNull()) return std::nullopt;
    return own;
}

QString withoutBrackets(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString kept;
        int depth = 0;
        // Set by a '<' and cleared by the next kept character. In "Where <x> are you?" the space
        // before the section is kept and the one after it dropped, giving "Where are you?";
        // "a<b>c" gains no space and gives "ac".
        bool cut = false;
        for (QChar c : line) {
            if (c == QLatin1Char('<')) {
                ++depth;
                cut = true;
            } else if (c == QLatin1Char('>') && depth > 0) {
                --depth;
            } else if (depth == 0) {
                // One space where a section stood between two words.
                if (cut && isBlank(c) && (kept.isEmpty() || isBlank(kept.back()))) continue;
                cut = false;
                kept += c;
            }
        }
        lines << trimmedOfSpacesAndTabs(kept);
    }
    return lines.join(QLatin1Char('\n'));
}

QString trimmedOfSpacesAndTabs(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace vesperholm
