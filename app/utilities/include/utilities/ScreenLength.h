#pragma once

#include <QSizeF>

#include <functional>

namespace vesperholm {

// Lengths in proportion to the screen. The program points the size source at its window; until
// then (and in tests) the screen is a phone's 375 × 667 points.
class ScreenAspect {
public:
    enum class HeightOrWidth { height, width };

    static constexpr QSizeF defaultScreenSize{375, 667};

    // The screen's height or width times the multiplier, rounded up to whole points. The product
    // is taken to single precision first, so 100 × 0.07 is 7 and not 8.
    static qreal length(HeightOrWidth side, qreal multiplier);

    static QSizeF screenSize();
    // An empty function returns to the default size.
    static void setScreenSizeSource(std::function<QSizeF()> source);
};

} // namespace vesperholm
