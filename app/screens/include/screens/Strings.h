#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vesperholm {

// The interface texts for QML, in the current language. Bindings pass `language` as a second
// argument so that every text on screen changes when the language does.
class Strings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    static Strings* instance();
    // QML's singleton is the program's one instance.
    static Strings* create(QQmlEngine*, QJSEngine*);

    QString language() const;
    Q_INVOKABLE QString text(const QString& key, const QString& language = {}) const;
    // Tells every binding that the language has changed.
    void languageWasChanged();

signals:
    void languageChanged();

private:
    Strings() = default;
};

} // namespace vesperholm
