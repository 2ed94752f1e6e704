/*
 * Registers the fonts of a folder and builds the interface fonts from the first family found, or
 * from the application's font when there is none. Once a family is found it is kept for the whole
 * process, and further loads return at once. Sizes are in pixels, scaled by the desktop's font
 * size.
 */
#include "screens/Typeface.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>

namespace vesperholm {

namespace {

QString& loadedFamily() {
    static QString family;
    return family;
}

// Qt's own default on desktops that say nothing.
constexpr qreal usualPointSize = 10.0;

} // namespace

bool Typeface::load(const QString& fontsFolder) {
    if (!loadedFamily().isEmpty()) return true;
    const QDir folder(fontsFolder);
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                                QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // Files come sorted by name, so the first one that yields a family decides; the later ones
        // are still registered.
        if (!families.isEmpty() && loadedFamily().isEmpty()) loadedFamily() = families.first();
    }
    return !loadedFamily().isEmpty();
}

QString Typeface::familyName() {
    return loadedFamily().isEmpty() ? QGuiApplication::font().family() : loadedFamily();
}

qreal Typeface::textScale() {
    const qreal desktop = QGuiApplication::font().pointSizeF();
    // A 15-point desktop font gives 1.5, while an 8-point one stays at 1. A font sized in pixels
    // reports -1 points and gives 1 too.
    return desktop > 0 ? std::clamp(desktop / usualPointSize, 1.0, 2.0) : 1.0;
}

QFont Typeface::medium(qreal points) {
    QFont font(familyName());
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(qRound(points * textScale()));
    return font;
}

QFont Typeface::system(qreal points) {
    QFont font(familyName());
    font.setWeight(QFont::Normal);
    font.setPixelSize(qRound(points * textScale()));
    return font;
}

} // namespace vesperholm
