#pragma once

#include <QString>

#include <optional>

namespace vesperholm {

// The player's verdict from the rating sheet; no rating means "later".
enum class Rating { one = 1, two = 2, three = 3, four = 4, five = 5 };

// Nothing outside 1-5.
std::optional<Rating> ratingFromRawValue(int raw);
// "one" ... "five".
QString ratingName(Rating rating);

} // namespace vesperholm
