#pragma once

#include "menus/MenuBasicViewController.h"

namespace vesperholm {

// The menu over a game in progress: back to it, the endings, a new story (asked first), the
// settings, the authors and rating the game (when the game has a page for it).
class MenuContinueViewController final : public MenuBasicViewController {
    Q_OBJECT

public:
    MenuContinueViewController(MenuServices services, std::shared_ptr<MenuRouter> router,
                               QObject* parent = nullptr);

    void aboutToAppear() override;
    void appeared() override;

protected:
    QList<std::shared_ptr<MenuViewModel>> makeItems() override;
    void storyRestarted() override;

private:
    void continueGame();
    void startFromBeginning();
    void rate();
};

} // namespace vesperholm
