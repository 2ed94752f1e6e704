#pragma once

#include "menus/MenuBasicViewController.h"

namespace vesperholm {

// The menu of a first start, with nothing stored: a new game, the endings, the settings and the
// authors. It starts the menu music.
class MenuStartViewController final : public MenuBasicViewController {
    Q_OBJECT

public:
    MenuStartViewController(MenuServices services, std::shared_ptr<MenuRouter> router,
                            QObject* parent = nullptr);

    void loaded() override;
    void aboutToAppear() override;
    void appeared() override;

protected:
    QList<std::shared_ptr<MenuViewModel>> makeItems() override;
    void storyRestarted() override;

private:
    void startGame();
};

} // namespace vesperholm
