/*
 * Prepares parsed records for delivery by resolving each message's visible text and, where wanted,
 * cutting it at line breaks. Other records pass through in place, so the batch keeps its order.
 * The outcome depends on who speaks, the fast mode settings and whether the message was played
 * before, read afresh for each message.
 */
#include "gameplay/Divider.h"

#include "gameplay/GameplayService.h"
#include "preferences/DefaultsSettings.h"

#include <async/Scheduler.h>
#include <records/PlayedObjectService.h>
#include <story/StoryTexts.h>
#include <utilities/StringTables.h>

namespace vesperholm {

Divider::Divider(std::shared_ptr<DefaultsSettings> defaults,
                 std::shared_ptr<const PlayedObjectService> played,
                 std::shared_ptr<GameplayService> gameplay,
                 std::shared_ptr<const StringTables> strings,
                 std::shared_ptr<const StoryTexts> storyTexts)
    : defaultsSettings(std::move(defaults)), playedObjectService(std::move(played)),
      gameplayService(std::move(gameplay)), strings(std::move(strings)),
      texts(storyTexts ? std::move(storyTexts) : StoryTexts::shipped()) {}

std::vector<Noda> Divider::divide(const std::vector<Noda>& records) const {
    std::vector<Noda> divided;
    for (const auto& record : records) {
        if (const auto* message = std::get_if<Message>(&record)) {
            // One message may become several records or none, so the result can be longer or
            // shorter than the input.
            for (auto& line : divideMessage(*message))
                divided.emplace_back(std::move(line));
        } else {
            divided.push_back(record);
        }
    }
    return divided;
}

std::vector<Message> Divider::splitIntoLines(const Message& message, const QString& text) const {
    std::vector<Message> lines;
    // One timestamp is shared by all lines of the message.
    QDateTime now = async::Scheduler::shared().now();
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Blank pieces are dropped, but `i` still counts them, so a line's id depends on its place
        // in the text. For message "m", the text "A\n\nB" gives the ids "m" and "m_2". These ids
        // must stay stable, as the played check looks them up.
        if (trimmedOfSpacesAndTabs(pieces[i]).isEmpty()) continue;
        Message line;
        line.id = i == 0 ? message.id : message.id + "_" + std::to_string(i);
        // Each line keeps the whole message's id here, which ties the pieces back to one story
        // element.
        line.elementId = message.id;
        line.text = pieces[i].toStdString();
        line.typeValue = message.typeValue;
        line.haveSeen = false;
        line.isCorrectChoice = true;
        line.createDate = now;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<Message> Divider::divideMessage(const Message& message) const {
    const QString text = texts->visibleText(message, *strings);
    auto lines = splitIntoLines(message, text);
    // Played means its last line was shown. A message whose first lines were shown before the
    // game stopped is delivered again line by line under the same ids; replayed as one line it
    // would replace the first line's record and leave the rest shown twice or not at all.
    bool replay = !lines.empty() && defaultsSettings->userFastMode() &&
                  playedObjectService->wasPlayed(lines.back().id) &&
                  !gameplayService->isNoise->value();
    // Only Robert's messages at normal pace are delivered line by line. Other tellers, fast mode
    // and a replay get the whole text as one message, line breaks included.
    if (message.type() == TellerType::robert && !defaultsSettings->fastMode() && !replay)
        return lines;

    if (text.isEmpty()) return {};
    Message whole;
    whole.id = message.id;
    whole.elementId = message.id;
    whole.text = trimmedOfSpacesAndTabs(text).toStdString();
    whole.typeValue = message.typeValue;
    // Unlike the split lines, the whole message keeps its own seen mark and date.
    whole.haveSeen = message.haveSeen;
    whole.isCorrectChoice = true;
    whole.createDate = message.createDate;
    return {whole};
}

} // namespace vesperholm
