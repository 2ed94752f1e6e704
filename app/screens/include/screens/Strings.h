#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace vesperholm {

class StringTables;

// The interface texts for QML, in the language in force. Bindings pass `language` as a second
// argument so that every text on screen changes when the language does. Each engine has its own,
// over the string tables the window installs in it.
class Strings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    // Makes `strings` the texts of the engine's QML; before it loads anything.
    static Strings* install(QQmlEngine& engine, std::shared_ptr<const StringTables> strings);
    // The engine's, as installed; null when none is.
    static Strings* of(QQmlEngine& engine);
    // QML's singleton: the engine's own, as installed; without one, keys read as their texts
    // (a scene under test).
    static Strings* create(QQmlEngine* engine, QJSEngine*);

    QString language() const;
    Q_INVOKABLE QString text(const QString& key, const QString& language = {}) const;
    // Tells every binding that the language has changed.
    void languageWasChanged();

signals:
    void languageChanged();

private:
    Strings(std::shared_ptr<const StringTables> strings, QObject* parent);

    const std::shared_ptr<const StringTables> strings_;
};

} // namespace vesperholm
