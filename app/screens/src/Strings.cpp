/*
 * Gives QML the localized texts and the current language through one object shared by the whole
 * process, and passes on a language change as a signal.
 */
#include "screens/Strings.h"

#include <utilities/Language.h>

#include <QQmlEngine>

namespace vesperholm {

Strings* Strings::instance() {
    static Strings* strings = new Strings;
    return strings;
}

Strings* Strings::create(QQmlEngine*, QJSEngine*) {
    // C++ ownership keeps a QML engine from deleting the object that later engines use again.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QString Strings::language() const {
    return Language::current().rawValue();
}

QString Strings::text(const QString& key, const QString&) const {
    return localized(key);
}

void Strings::languageWasChanged() {
    emit languageChanged();
}

} // namespace vesperholm
