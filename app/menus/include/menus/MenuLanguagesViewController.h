#pragma once

#include "menus/MenuBasicViewController.h"

#include <utilities/Language.h>

namespace vesperholm {

// The languages the game speaks, each named in itself. A choice takes effect at once, is reported
// as the user property "language", and closes the menu.
class MenuLanguagesViewController final : public MenuBasicViewController {
    Q_OBJECT

public:
    MenuLanguagesViewController(MenuServices services, std::shared_ptr<MenuRouter> router,
                                QObject* parent = nullptr);

    bool showBackButton() const override { return true; }

    void loaded() override;
    void back() override;

signals:
    // A language was chosen (the same one too): every screen draws its texts again.
    void languageChosen();

protected:
    QList<std::shared_ptr<MenuViewModel>> makeItems() override;

private:
    void choose(Language language);
};

} // namespace vesperholm
