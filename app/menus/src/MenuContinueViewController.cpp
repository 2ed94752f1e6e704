#include "menus/MenuContinueViewController.h"

#include <endings/AnswersCounterService.h>
#include <endings/FeedbackService.h>
#include <preferences/DefaultsSettings.h>
#include <tallykit/Tracker.h>

namespace vesperholm {

MenuContinueViewController::MenuContinueViewController(MenuServices services,
                                                       std::shared_ptr<MenuRouter> router,
                                                       QObject* parent)
    : MenuBasicViewController(std::move(services), std::move(router), parent) {}

void MenuContinueViewController::aboutToAppear() {
    reloadItems();
}

void MenuContinueViewController::appeared() {
    services_.tracker->recordEvent(QStringLiteral("menuContinueScreen"));
    if (services_.settings->reviewLastAnswerNumber() < services_.answers->count->value())
        services_.feedback->askForRating();
}

QList<std::shared_ptr<MenuViewModel>> MenuContinueViewController::makeItems() {
    using Self = MenuContinueViewController;
    return {
        item(QStringLiteral("menuItemContinue"), weakly(this, &Self::continueGame)),
        item(QStringLiteral("menuItemEnds"), weakly(this, &Self::showEndings)),
        item(QStringLiteral("menuItemStartFromBegin"), weakly(this, &Self::startFromBeginning)),
        item(QStringLiteral("menuItemSettings"), weakly(this, &Self::showSettings)),
        item(QStringLiteral("menuItemCreators"), weakly(this, &Self::showAuthors)),
        item(QStringLiteral("menuItemRate"), weakly(this, &Self::rate)),
    };
}

void MenuContinueViewController::continueGame() {
    click();
    services_.tracker->recordEvent(QStringLiteral("selectContinue"));
    emit closeRequested();
}

void MenuContinueViewController::startFromBeginning() {
    startNewStory(QStringLiteral("selectStartFromBegin"));
}

// The game screen under this menu already shows the new story.
void MenuContinueViewController::storyRestarted() {
    emit closeRequested();
}

void MenuContinueViewController::rate() {
    services_.tracker->recordEvent(QStringLiteral("selectRate"));
    services_.feedback->openReviewPage();
}

} // namespace vesperholm
