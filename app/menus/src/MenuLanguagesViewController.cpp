/*
 * Offers the languages as lines, with the one in force marked, and applies a choice. The list is
 * built in loaded() and again after each choice, so the titles and the mark follow the language
 * just set.
 */
#include "menus/MenuLanguagesViewController.h"

#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

namespace vesperholm {

MenuLanguagesViewController::MenuLanguagesViewController(MenuServices services,
                                                         std::shared_ptr<MenuRouter> router,
                                                         QObject* parent)
    : MenuBasicViewController(std::move(services), std::move(router), parent) {}

void MenuLanguagesViewController::loaded() {
    reloadItems();
}

void MenuLanguagesViewController::back() {
    emit closeRequested();
}

QList<std::shared_ptr<MenuViewModel>> MenuLanguagesViewController::makeItems() {
    auto chooser = [self = QPointer<MenuLanguagesViewController>(this)](Language language) {
        return [self, language] {
            if (self) self->choose(language);
        };
    };
    QList<std::shared_ptr<MenuViewModel>> items{
        item(QStringLiteral("menuSettingsLanguageRussian"), chooser(Language::russian)),
        item(QStringLiteral("menuSettingsLanguageEnglish"), chooser(Language::english)),
    };
    // The language in force is marked.
    items[services_.strings->current() == Language::russian ? 0 : 1]->marked = true;
    return items;
}

void MenuLanguagesViewController::choose(Language language) {
    // The language must be set first: the report reads it back from the tables, and reloadItems()
    // takes its texts and its mark from them.
    services_.strings->setCurrent(language);
    services_.tracker->setUserProperties(
        {{QStringLiteral("language"), services_.strings->current().rawValue()}});
    reloadItems();
    QPointer<MenuLanguagesViewController> self = this;
    emit languageChosen();
    // Whoever redraws the screens may have closed this one already.
    if (self) emit closeRequested();
}

} // namespace vesperholm
