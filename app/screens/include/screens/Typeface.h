#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vesperholm {

// The one shipped font and the names the screens use for it, mapped here and nowhere else. Text
// sizes follow the desktop's font scaling through `scale`.
class Typeface final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)
    Q_PROPERTY(qreal scale READ scale CONSTANT)

public:
    // Loads the font files of the folder once; false when none could be loaded (the platform's
    // font stands in).
    static bool load(const QString& fontsFolder);
    static QString familyName();
    // How much larger than the platform's usual size the desktop asks text to be (at least 1).
    static qreal textScale();
    // The chat's medium text (the cells' ".SFUIText-Medium").
    static QFont medium(qreal points);
    // Robert's lines and other running text (the platform's "system font").
    static QFont system(qreal points);

    QString family() const { return familyName(); }
    qreal scale() const { return textScale(); }
};

} // namespace vesperholm
