#pragma once

#include "menus/MenuBasicViewController.h"

namespace vesperholm {

// The settings: the language menu, and switches for the music, the sounds and fast replay, each
// stored at once.
class MenuSettingsViewController final : public MenuBasicViewController {
    Q_OBJECT

public:
    MenuSettingsViewController(MenuServices services, std::shared_ptr<MenuRouter> router,
                               QObject* parent = nullptr);

    bool showBackButton() const override { return true; }

    // Adds a last switch for calmer effects (no white flash, still noise); `apply` stores and
    // applies the choice.
    void offerReduceFlashing(std::function<void(bool)> apply);

    void aboutToAppear() override;
    void appeared() override;
    void back() override;

protected:
    QList<std::shared_ptr<MenuViewModel>> makeItems() override;

private:
    void openLanguages();
    std::function<void(bool)> reduceFlashing_;
};

} // namespace vesperholm
