/*
 * Fills the start menu, asks for the menu theme once on loading and records the screen when it has
 * appeared. makeItems pairs each title key with a member to call on a tap. A new game goes through
 * startNewStory, and storyRestarted is the step that finally leads into the game.
 */
#include "menus/MenuStartViewController.h"

#include "menus/MenuRouter.h"

#include <audio/Audio.h>
#include <audio/AudioPlayerProtocol.h>
#include <tallykit/Tracker.h>

namespace vesperholm {

MenuStartViewController::MenuStartViewController(MenuServices services,
                                                 std::shared_ptr<MenuRouter> router,
                                                 QObject* parent)
    : MenuBasicViewController(std::move(services), std::move(router), parent) {}

void MenuStartViewController::loaded() {
    // Asked for here and not in aboutToAppear, which would ask for the theme again at each
    // showing.
    services_.audioPlayer->play({menuTheme()}, 0);
}

void MenuStartViewController::aboutToAppear() {
    reloadItems();
}

void MenuStartViewController::appeared() {
    services_.tracker->recordEvent(QStringLiteral("menuStartScreen"));
}

QList<std::shared_ptr<MenuViewModel>> MenuStartViewController::makeItems() {
    return {
        item(QStringLiteral("menuItemStartGame"),
             weakly(this, &MenuStartViewController::startGame)),
        item(QStringLiteral("menuItemEnds"), weakly(this, &MenuStartViewController::showEndings)),
        item(QStringLiteral("menuItemSettings"),
             weakly(this, &MenuStartViewController::showSettings)),
        item(QStringLiteral("menuItemCreators"),
             weakly(this, &MenuStartViewController::showAuthors)),
    };
}

void MenuStartViewController::startGame() {
    startNewStory(QStringLiteral("selectStart"));
}

void MenuStartViewController::storyRestarted() {
    router_->openGame();
}

} // namespace vesperholm
