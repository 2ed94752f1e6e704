#include "lists/TextSize.h"

#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <unordered_map>

namespace vesperholm {

namespace {

struct CacheKey {
    QString text;
    qreal width;
    TextInsets insets;

    // The font is left out on purpose: see TextSize.h.
    bool operator==(const CacheKey& other) const {
        return width == other.width && insets.top == other.insets.top &&
               insets.left == other.insets.left && insets.bottom == other.insets.bottom &&
               insets.right == other.insets.right && text == other.text;
    }
};

struct CacheKeyHash {
    std::size_t operator()(const CacheKey& key) const noexcept {
        auto whole = [](qreal value) { return std::size_t(static_cast<long long>(value)); };
        return qHash(key.text, QHashSeed::globalSeed()) ^ whole(key.width) ^ whole(key.insets.top) ^
               whole(key.insets.left) ^ whole(key.insets.bottom) ^ whole(key.insets.right);
    }
};

std::unordered_map<CacheKey, QRectF, CacheKeyHash>& cache() {
    static std::unordered_map<CacheKey, QRectF, CacheKeyHash> instance;
    return instance;
}

// As QQuickText lays out a plain text (Text.Wrap, Text.ProportionalHeight, Text.QtRendering): each
// line is placed at the sum of the heights above it, and every line, the last one too, counts
// `multiple` times its own height.
QRectF measure(QString text, const TextStyle& style, qreal boxWidth) {
    if (text.isEmpty()) text = QStringLiteral("  ");
    // A Text breaks its lines at '\n'; a bare QTextLayout only at the line separator.
    text.replace(u'\n', QChar::LineSeparator);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout(text, style.font);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(boxWidth);
        line.setPosition(QPointF(0, height));
        height += line.height() * style.lineHeightMultiple;
    }
    layout.endLayout();
    return QRectF(layout.boundingRect().topLeft(), QSizeF(boxWidth, height));
}

} // namespace

QRectF TextSize::size(const QString& text, const TextStyle& style, qreal width, TextInsets insets) {
    CacheKey key{text, width, insets};
    auto& known = cache();
    if (auto found = known.find(key); found != known.end()) return found->second;

    const qreal boxWidth = qMax<qreal>(0, width - insets.left - insets.right);
    const QRectF measured = measure(key.text, style, boxWidth);
    const QRectF result(measured.topLeft(),
                        QSizeF(width, std::ceil(measured.height() + insets.top + insets.bottom)));
    known.emplace(std::move(key), result);
    return result;
}

QRectF TextSize::size(const QString& text, const QFont& font, qreal width, TextInsets insets) {
    return size(text, TextStyle{font, 1.0}, width, insets);
}

std::size_t TextSize::cacheSize() {
    return cache().size();
}

} // namespace vesperholm
