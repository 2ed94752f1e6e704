/*
 * Gives QML its texts through one object per engine, kept as the engine's direct child. That
 * parent link is the only record of it: both installing and creating look it up there, so they
 * meet on the same object.
 */
#include "screens/Strings.h"

#include <utilities/StringTables.h>

#include <QQmlEngine>

namespace vesperholm {

Strings::Strings(std::shared_ptr<const StringTables> strings, QObject* parent)
    : QObject(parent), strings_(std::move(strings)) {}

Strings* Strings::of(QQmlEngine& engine) {
    return engine.findChild<Strings*>(QString(), Qt::FindDirectChildrenOnly);
}

Strings* Strings::install(QQmlEngine& engine, std::shared_ptr<const StringTables> strings) {
    // The old object goes first, or `of` could still find it beside the new one.
    delete of(engine);
    return new Strings(std::move(strings), &engine);
}

Strings* Strings::create(QQmlEngine* engine, QJSEngine*) {
    Strings* strings = of(*engine);
    if (!strings) strings = new Strings(nullptr, engine);
    // The engine is its parent and deletes it; QML must not as well.
    QQmlEngine::setObjectOwnership(strings, QQmlEngine::CppOwnership);
    return strings;
}

QString Strings::language() const {
    return (strings_ ? strings_->current() : Language(Language::english)).rawValue();
}

// Without tables the key itself is shown.
QString Strings::text(const QString& key, const QString&) const {
    return strings_ ? strings_->localized(key) : key;
}

void Strings::languageWasChanged() {
    emit languageChanged();
}

} // namespace vesperholm
