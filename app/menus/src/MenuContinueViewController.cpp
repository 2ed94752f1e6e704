#include "menus/MenuContinueViewController.h"

#include <alerts/AlertPresenter.h>
#include <alerts/LossQuestions.h>
#include <endings/AnswersCounterService.h>
#include <endings/FeedbackService.h>
#include <preferences/DefaultsSettings.h>
#include <tallykit/Tracker.h>

#include <QPointer>

namespace vesperholm {

MenuContinueViewController::MenuContinueViewController(MenuServices services,
                                                       std::shared_ptr<MenuRouter> router,
                                                       QObject* parent)
    : MenuBasicViewController(std::move(services), std::move(router), parent) {}

void MenuContinueViewController::aboutToAppear() {
    reloadItems();
}

// The rating prompt comes after an ending only, never over a story in progress.
void MenuContinueViewController::appeared() {
    services_.tracker->recordEvent(QStringLiteral("menuContinueScreen"));
}

QList<std::shared_ptr<MenuViewModel>> MenuContinueViewController::makeItems() {
    using Self = MenuContinueViewController;
    QList<std::shared_ptr<MenuViewModel>> items{
        item(QStringLiteral("menuItemContinue"), weakly(this, &Self::continueGame)),
        item(QStringLiteral("menuItemEnds"), weakly(this, &Self::showEndings)),
        item(QStringLiteral("menuItemStartFromBegin"), weakly(this, &Self::startFromBeginning)),
        item(QStringLiteral("menuItemSettings"), weakly(this, &Self::showSettings)),
        item(QStringLiteral("menuItemCreators"), weakly(this, &Self::showAuthors)),
    };
    // A game without a page to rate it on offers none.
    if (services_.feedback->hasReviewPage())
        items << item(QStringLiteral("menuItemRate"), weakly(this, &Self::rate));
    return items;
}

void MenuContinueViewController::continueGame() {
    click();
    services_.tracker->recordEvent(QStringLiteral("selectContinue"));
    emit closeRequested();
}

// A story under way is lost by a restart: the menu asks first, and a cancel (or Escape) leaves
// everything as it was.
void MenuContinueViewController::startFromBeginning() {
    if (!services_.alerts) return startNewStory(QStringLiteral("selectStartFromBegin"));
    click();
    auto self = QPointer<MenuContinueViewController>(this);
    services_.alerts->present(restartQuestion(*services_.strings, [self] {
        if (self) self->startNewStory(QStringLiteral("selectStartFromBegin"), false);
    }));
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
