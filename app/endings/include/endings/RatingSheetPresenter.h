#pragma once

#include "endings/Rating.h"

#include <functional>
#include <optional>

namespace vesperholm {

// Puts the star-rating sheet over the top-most screen. The sheet calls `action` once with the
// player's choice (nothing for "later") and closes itself.
class RatingSheetPresenter {
public:
    virtual ~RatingSheetPresenter() = default;
    // False when there is no screen to present from; nothing is shown then.
    virtual bool present(std::function<void(std::optional<Rating>)> action) = 0;
};

} // namespace vesperholm
