/*
 * Turns requests for a screen into controllers built from the locator's services and hands them to
 * the navigator under the screen's name. Side screens are presented over the current one, while
 * the quotation and the start menu replace the root; the game itself is reached through a callback
 * instead. Controllers are made with the navigator as parent, which ties their lifetime to their
 * screen. Without a navigator, requests that need one do nothing. Web and mail addresses are
 * filtered here before they go to the handler in the parts.
 */
#include "screens/AppRouter.h"

#include "screens/DebugSettingsViewController.h"
#include "screens/EndingsViewController.h"
#include "screens/Navigator.h"
#include "screens/StarFeedbackViewController.h"

#include <endings/AnswersCounterService.h>
#include <endings/FeedbackService.h>
#include <endings/Links.h>
#include <gameplay/GameplayService.h>
#include <locator/ServiceLocator.h>
#include <menus/ArtifactsTableViewController.h>
#include <menus/AuthorsViewController.h>
#include <menus/MenuContinueViewController.h>
#include <menus/MenuLanguagesViewController.h>
#include <menus/MenuSettingsViewController.h>
#include <menus/MenuStartViewController.h>
#include <menus/QuotationViewController.h>
#include <menus/VideoIntroViewController.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>

#include <QDir>
#include <QLoggingCategory>

namespace vesperholm {

namespace {
Q_LOGGING_CATEGORY(routerLog, "vesperholm.router")
} // namespace

// The locator is copied out before the parts are moved. Members initialise in declaration order,
// so locator_ must stay declared ahead of parts_, or it would copy from an emptied struct.
AppRouter::AppRouter(Parts parts) : locator_(parts.locator), parts_(std::move(parts)) {}

MenuServices AppRouter::menuServices() const {
    return {locator_->audioPlayer,
            locator_->defaultsSettings,
            locator_->gameplay,
            locator_->feedbackService,
            locator_->answerCounterService,
            locator_->alerts(),
            locator_->strings,
            locator_->tracker};
}

void AppRouter::openEndings() {
    openEndingsWith(std::nullopt);
}

// With no ending given the gallery opens plainly; otherwise the ending is passed on as the newly
// reached one.
void AppRouter::openEndingsWith(std::optional<End> newEnd) {
    if (!parts_.navigator) return;
    parts_.navigator->present(QStringLiteral("endings"),
                              new EndingsViewController(locator_->endingService, locator_->strings,
                                                        locator_->tracker, std::move(newEnd),
                                                        parts_.navigator));
}

void AppRouter::openSettings() {
    if (!parts_.navigator) return;
    auto* menu =
        new MenuSettingsViewController(menuServices(), shared_from_this(), parts_.navigator);
    // Offered before the menu is presented, and only when the parts carry the callback.
    if (parts_.reduceFlashing) menu->offerReduceFlashing(parts_.reduceFlashing);
    parts_.navigator->present(QStringLiteral("settingsMenu"), menu);
}

void AppRouter::openAuthors() {
    if (!parts_.navigator) return;
    // The links are read from the resources folder again at each opening, not kept between visits.
    parts_.navigator->present(
        QStringLiteral("authors"),
        new AuthorsViewController(
            locator_->strings, locator_->tracker, shared_from_this(), parts_.deviceId,
            Links::read(Links::fileIn(locator_->roots.resources)), parts_.navigator));
}

void AppRouter::openGame() {
    if (parts_.showGame) parts_.showGame();
}

void AppRouter::openContinueMenu() {
    if (!parts_.navigator) return;
    parts_.navigator->present(
        QStringLiteral("continueMenu"),
        new MenuContinueViewController(menuServices(), shared_from_this(), parts_.navigator));
}

void AppRouter::openLanguages() {
    if (!parts_.navigator) return;
    auto* menu =
        new MenuLanguagesViewController(menuServices(), shared_from_this(), parts_.navigator);
    // The menu is both sender and context, so the connection ends with it. The lambda holds its
    // own copy of the callback and does not refer to the router.
    QObject::connect(menu, &MenuLanguagesViewController::languageChosen, menu,
                     [changed = parts_.languageChanged] {
                         if (changed) changed();
                     });
    parts_.navigator->present(QStringLiteral("languagesMenu"), menu);
}

// Without a navigator the intro is not shown and `finished` is dropped uncalled, so whatever
// should follow it does not happen.
void AppRouter::openIntro(std::function<void()> finished) {
    if (!parts_.navigator) return;
    auto* intro = new VideoIntroViewController(locator_->strings, locator_->tracker,
                                               locator_->audioPlayer, parts_.navigator);
    intro->setCompletion(std::move(finished));
    parts_.navigator->present(QStringLiteral("intro"), intro);
}

// Anything stored leads straight to the game; an empty store leads to the start menu.
void AppRouter::openFirstScreen(bool anythingStored) {
    if (anythingStored)
        openGame();
    else
        openStartMenuAsRoot();
}

// Accepts https, http and mailto in any letter case. A file address, or one without a scheme, is
// refused.
bool AppRouter::isOpenable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
                             scheme == QLatin1String("mailto"));
}

bool AppRouter::open(const QUrl& url) {
    if (!isOpenable(url)) {
        // The display form of a URL leaves out any password, which keeps it from the log.
        qCWarning(routerLog) << "not opened, not a web or mail address:" << url.toDisplayString();
        return false;
    }
    // False also when no handler was given or the handler itself reports failure, so callers
    // cannot tell these from a refused address.
    return parts_.openUrl && parts_.openUrl(url);
}

void AppRouter::openQuotationAsRoot() {
    if (!parts_.navigator) return;
    auto* quotation = new QuotationViewController(
        locator_->strings, locator_->tracker, locator_->audioPlayer, locator_->defaultsSettings,
        locator_->messagesService, locator_->artifactsService, shared_from_this(),
        parts_.navigator);
    if (parts_.reduceFlashing) quotation->offerReduceFlashing(parts_.reduceFlashing);
    // As a new root it takes the place of the old one and of the screens presented over it.
    parts_.navigator->replaceRoot(QStringLiteral("quotation"), quotation);
}

void AppRouter::openStartMenuAsRoot() {
    if (!parts_.navigator) return;
    parts_.navigator->replaceRoot(
        QStringLiteral("startMenu"),
        new MenuStartViewController(menuServices(), shared_from_this(), parts_.navigator));
}

void AppRouter::openDebugSettings() {
    // The key combination can be pressed again while the settings are open; checking the shown
    // names keeps a second copy off the stack.
    if (!parts_.navigator || parts_.navigator->screens().contains(QStringLiteral("debugSettings")))
        return;
    auto* debug = new DebugSettingsViewController(locator_->defaultsSettings, locator_->strings,
                                                  parts_.navigator);
    debug->setRefresh(parts_.refreshStory);
    // The controller stores this callback, so a weak pointer keeps it from prolonging the router's
    // life; once the router has gone, the call does nothing.
    std::weak_ptr<AppRouter> weak = shared_from_this();
    debug->setOpenFileArtefacts([weak] {
        if (auto self = weak.lock()) self->openArtefactsTable();
    });
    parts_.navigator->present(QStringLiteral("debugSettings"), debug);
}

void AppRouter::openArtefactsTable() {
    if (!parts_.navigator) return;
    parts_.navigator->present(
        QStringLiteral("artefacts"),
        new ArtifactsTableViewController(locator_->artifactsService, parts_.navigator));
}

// False means no sheet was presented, for want of a navigator or of a screen to lie over, and
// `action` is discarded uncalled. True says only that the sheet was requested; the player's answer
// arrives later through `action`.
bool AppRouter::presentRatingSheet(std::function<void(std::optional<Rating>)> action) {
    if (!parts_.navigator || parts_.navigator->screens().isEmpty()) return false;
    parts_.navigator->present(
        QStringLiteral("rating"),
        new StarFeedbackViewController(std::move(action), locator_->strings, parts_.navigator));
    return true;
}

} // namespace vesperholm
