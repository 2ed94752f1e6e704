/*
 * Holds TextSize::size to the height a real QML Text takes for the same text, font, width and line
 * height, then checks rounding, insets, the empty text and the cache. The fixture shares one
 * engine and one compiled Text component among the tests. Cached answers outlive a single call and
 * ignore the font, so a test that compares fonts has to vary the insets to get a new measurement.
 */
#include <lists/TextSize.h>

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vesperholm;

namespace {

const QString oneLine = QStringLiteral("Hello.");
const QString paragraph = QStringLiteral(
    "The lighthouse keepers said the storm would pass by morning, but the radio kept crackling all "
    "night and nobody slept.");
const QString severalLines =
    QStringLiteral("First line\nSecond line\n\nFourth, after an empty one");
const QString longWords = QStringLiteral(
    "Look: Pneumonoultramicroscopicsilicovolcanoconiosis_and_then_some_more_without_a_break ok");
const QString cyrillic = QStringLiteral(
    "Смотритель маяка сказал, что шторм пройдёт к утру, но рация трещала всю ночь до рассвета.");

// The game's faces from its resources, sized in pixels as the screens size them.
QFont gameFont(const char* file, int pixelSize) {
    // Kept for the whole run, so each file is registered with the font database once and later
    // calls only look up its family name.
    static QHash<QString, QString> families;
    const QString path = QStringLiteral(VESPERHOLM_FONTS_DIR "/") + QLatin1String(file);
    if (!families.contains(path)) {
        const int id = QFontDatabase::addApplicationFont(path);
        // value(0) gives an empty name when the file yields no family, where indexing the list
        // would be out of range.
        families.insert(path, QFontDatabase::applicationFontFamilies(id).value(0));
    }
    QFont font(families.value(path));
    font.setPixelSize(pixelSize);
    return font;
}

class TextSizeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine = new QQmlEngine;
        textComponent = new QQmlComponent(engine);
        // Text.Wrap breaks inside a word when it has no better place, which the long-word sample
        // needs. ProportionalHeight makes lineHeight a multiple of the font's own line rather than
        // a height in pixels.
        textComponent->setData(
            "import QtQuick\n"
            "Text { wrapMode: Text.Wrap; lineHeightMode: Text.ProportionalHeight }",
            QUrl());
    }
    static void TearDownTestSuite() {
        // The component was created on the engine, so it goes first. Neither has a parent to
        // delete it.
        delete textComponent;
        delete engine;
    }

    // The height a QML Text takes for the text, as the chat's cells draw it.
    static qreal qmlTextHeight(const QString& text, const TextStyle& style, qreal width) {
        EXPECT_TRUE(textComponent->isReady()) << textComponent->errorString().toStdString();
        // The caller owns the created item, so it is freed once its height has been read.
        std::unique_ptr<QObject> item(
            textComponent->createWithInitialProperties({{"text", text},
                                                        {"font", style.font},
                                                        {"width", width},
                                                        {"lineHeight", style.lineHeightMultiple}}));
        // No real height is negative, so a Text that could not be created fails the caller's
        // checks instead of passing for a measurement.
        if (!item) return -1;
        return item->property("implicitHeight").toReal();
    }

    // A whole top inset no other measurement uses, so that none answers from the cache.
    static qreal freshTop() {
        // Whole steps change the cache key without adding a fraction of their own to the rounding.
        static int top = 1000;
        return ++top;
    }

    static inline QQmlEngine* engine = nullptr;
    static inline QQmlComponent* textComponent = nullptr;
};

TEST_F(TextSizeTest, HeightsAreThoseOfAQmlTextRoundedUp) {
    struct Face {
        const char* file;
        int pixels;
    };
    const Face faces[] = {{"OpenSans-Regular.ttf", 12},
                          {"OpenSans-Regular.ttf", 13},
                          {"OpenSans-Semibold.ttf", 14},
                          {"OpenSans-Regular.ttf", 14}};
    const QString texts[] = {oneLine, paragraph, severalLines, longWords, cyrillic, QString()};
    for (const QString& text : texts)
        for (const Face& face : faces)
            for (qreal multiple : {1.0, 1.22})
                for (qreal width : {120.0, 343.5}) {
                    SCOPED_TRACE(testing::Message()
                                 << text.left(12).toStdString() << ", " << face.file << " "
                                 << face.pixels << "px × " << multiple << ", " << width << " wide");
                    const TextStyle style{gameFont(face.file, face.pixels), multiple};
                    const qreal qml = qmlTextHeight(text, style, width);
                    // Without a new inset here, the second face would be given the height cached
                    // for the first at the same text and width.
                    const qreal top = freshTop();
                    const QRectF measured =
                        TextSize::size(text, style, width + 16, {top, 8, 0.5, 8});
                    // The total is what gets rounded, insets included. With a text of 21.96 and a
                    // top of 1001, 1023.46 becomes 1024, leaving 22.5: not below the QML height
                    // and less than one point above it.
                    const qreal height = measured.height() - top - 0.5;
                    EXPECT_GT(qml, 0);
                    EXPECT_GE(height, qml - 1e-9);
                    EXPECT_LT(height, qml + 1);
                    EXPECT_EQ(measured.height(), std::ceil(measured.height())) << "whole points";
                    EXPECT_EQ(measured.width(), width + 16);
                }
}

TEST_F(TextSizeTest, FractionalHeightsAreRoundedUp) {
    // One line at 13 px takes 18 points; at 1.22 times that, 21.96: a fraction to round up.
    const TextStyle style{gameFont("OpenSans-Regular.ttf", 13), 1.22};
    const qreal qml = qmlTextHeight(oneLine, style, 200);
    // A whole height would make the rounding check below prove nothing, so the test stops here if
    // the font gives one.
    ASSERT_NE(qml, std::ceil(qml));
    // The insets add 0.5 to 21.96, and 22.46 goes up to 23.
    EXPECT_EQ(TextSize::size(oneLine, style, 200, {0.25, 0, 0.25, 0}).height(),
              std::ceil(qml + 0.5));
}

TEST_F(TextSizeTest, InsetsNarrowTheBoxAndAddTheirHeight) {
    const QFont font = gameFont("OpenSans-Regular.ttf", 14);
    // The side insets below take 30 + 30 from 300, leaving this same 240 for the text; the 3 + 3
    // above and below then adds exactly 6.
    const qreal inBox = TextSize::size(paragraph, font, 240, {}).height();
    const QRectF withInsets = TextSize::size(paragraph, font, 300, {3, 30, 3, 30});
    EXPECT_EQ(withInsets.height(), inBox + 6);
    EXPECT_EQ(withInsets.width(), 300);
    EXPECT_EQ(withInsets.topLeft(), QPointF(0, 0));
    ASSERT_LT(TextSize::size(paragraph, font, 300, {}).height(), inBox)
        << "the text must wrap differently";
}

TEST_F(TextSizeTest, AnEmptyTextTakesOneLine) {
    const QFont font = gameFont("OpenSans-Regular.ttf", 13);
    // A height of zero would pass for no line at all; the comparison with a short text that fits
    // in 200 fixes it at exactly one line.
    const qreal empty = TextSize::size(QString(), font, 200, {}).height();
    EXPECT_GT(empty, 0);
    EXPECT_EQ(empty, TextSize::size(oneLine, font, 200, {}).height());
}

TEST_F(TextSizeTest, TheCacheKnowsTextsByWidthAndInsetsButNotByFont) {
    const QString text =
        QStringLiteral("Measured once, whatever the font: the cells never mix them.");
    const QFont small = gameFont("OpenSans-Regular.ttf", 12);
    const QFont large = gameFont("OpenSans-Semibold.ttf", 24);

    const QRectF first = TextSize::size(text, small, 150, {2, 4, 2, 4});
    // Taken after the first measurement and compared only relative to itself, because other tests
    // may already have filled the cache.
    const std::size_t entries = TextSize::cacheSize();
    // Twice the font size, and then twice the line height as well, still give the first answer and
    // add no entry.
    EXPECT_EQ(TextSize::size(text, large, 150, {2, 4, 2, 4}), first);
    EXPECT_EQ(TextSize::size(text, TextStyle{large, 2.0}, 150, {2, 4, 2, 4}), first);
    EXPECT_EQ(TextSize::cacheSize(), entries);

    // Truly measured in the large font, the text is taller: the answer above did come from the
    // cache.
    EXPECT_GT(TextSize::size(text, large, 150, {2, 4, 2.5, 4}).height(), first.height());
    // Widths and insets with the same whole parts are still told apart.
    TextSize::size(text, small, 150.25, {2, 4, 2, 4});
    TextSize::size(text, small, 150.75, {2, 4, 2, 4});
    TextSize::size(text, small, 150, {2, 4.5, 2, 4});
    TextSize::size(text + u'.', small, 150, {2, 4, 2, 4});
    // Five new keys: the 2.5 bottom inset, the widths 150.25 and 150.75, the 4.5 side inset and
    // the text with one more full stop.
    EXPECT_EQ(TextSize::cacheSize(), entries + 5);
}

} // namespace
