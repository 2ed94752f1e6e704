#pragma once

#include "lists/TextInsets.h"
#include "lists/TextStyle.h"

#include <QRectF>
#include <QString>

#include <cstddef>

namespace vesperholm {

// The height a wrapped text takes on screen, measured the way a QML Text with `wrapMode: Text.Wrap`
// lays it out, and remembered for the rest of the process. Main thread only.
//
// The cache tells entries apart by text, width and insets only: the font and the line height are
// not compared, so one text measured at one width always answers with its first measurement.
namespace TextSize {

// The text wrapped in a box `width - left - right` wide, of unbounded height. The rectangle has the
// text's bounding origin, the given width, and the text's height plus top and bottom, rounded up
// to a whole point. An empty text is measured as two spaces: one line.
QRectF size(const QString& text, const TextStyle& style, qreal width, TextInsets insets);
QRectF size(const QString& text, const QFont& font, qreal width, TextInsets insets);

// How many measurements are remembered.
std::size_t cacheSize();

} // namespace TextSize
} // namespace vesperholm
