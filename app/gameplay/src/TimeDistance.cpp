/*
 * Turns text length into a distance that grows with the number of visible characters and is kept
 * between fixed bounds.
 */
#include "gameplay/TimeDistance.h"

#include <algorithm>

namespace vesperholm {

TimeDistance::TimeDistance(std::shared_ptr<const text::LatinText> text) : text_(std::move(text)) {}

// Counts graphemes after conversion to Latin and removal of marks. If any stage fails there is no
// count, and the caller picks the fallback.
std::optional<std::int64_t> TimeDistance::countSymbols(const std::string& text) const {
    auto latin = text_->toLatin(text);
    if (!latin) return std::nullopt;
    auto bare = text_->withoutMarks(*latin);
    if (!bare) return std::nullopt;
    auto count = text_->graphemeCount(*bare);
    if (!count) return std::nullopt;
    return std::int64_t(*count);
}

double TimeDistance::messageDistance(const Message& message) const {
    // An uncountable text is taken as 15 symbols, giving 1.875. 40 symbols give 5; from 64 on the
    // result stays at 8, and up to 3 it is 0.4.
    const std::int64_t count = countSymbols(message.text).value_or(15);
    float t = float(count) * 0.125f;
    t = std::min(t, 8.0f);
    t = std::max(t, 0.4f);
    return double(t);
}

double TimeDistance::answersDistance(const std::vector<Message>& messages) const {
    // Uncountable answers add nothing. A total of 50 gives 10, while totals up to 30 give 6 and
    // those from 100 on give 20.
    std::int64_t total = 0;
    for (const auto& message : messages)
        total += countSymbols(message.text).value_or(0);
    float t = float(total) * 0.2f;
    t = std::min(t, 20.0f);
    t = std::max(t, 6.0f);
    return double(t);
}

} // namespace vesperholm
