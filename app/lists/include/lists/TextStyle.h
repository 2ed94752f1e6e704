#pragma once

#include <QFont>

namespace vesperholm {

// How a measured text is drawn: its font (sized in pixels, which are the game's points) and a
// proportional line height, as a QML Text with `lineHeightMode: Text.ProportionalHeight`.
struct TextStyle {
    QFont font;
    qreal lineHeightMultiple = 1.0;
};

} // namespace vesperholm
