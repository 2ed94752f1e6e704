/*
 * Turns a share of the screen's height or width into whole points, asking the size source anew at
 * each call.
 */
#include "utilities/ScreenLength.h"

#include <cmath>
#include <mutex>

namespace vesperholm {

namespace {
std::mutex lock;
std::function<QSizeF()>& source() {
    static std::function<QSizeF()> instance;
    return instance;
}
} // namespace

QSizeF ScreenAspect::screenSize() {
    std::function<QSizeF()> current;
    {
        // Copied under the lock and called outside it, so a source may call back into this class.
        std::lock_guard guard(lock);
        current = source();
    }
    return current ? current() : defaultScreenSize;
}

void ScreenAspect::setScreenSizeSource(std::function<QSizeF()> size) {
    std::lock_guard guard(lock);
    source() = std::move(size);
}

qreal ScreenAspect::length(HeightOrWidth side, qreal multiplier) {
    const QSizeF size = screenSize();
    const qreal points = side == HeightOrWidth::height ? size.height() : size.width();
    // For example, 667 × 0.1 is 66.7 and gives 67.
    return std::ceil(static_cast<qreal>(static_cast<float>(points * multiplier)));
}

} // namespace vesperholm
