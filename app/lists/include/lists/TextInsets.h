#pragma once

#include <QtGlobal>

namespace vesperholm {

// Space kept free around a measured text, in points.
struct TextInsets {
    qreal top = 0, left = 0, bottom = 0, right = 0;
};

} // namespace vesperholm
