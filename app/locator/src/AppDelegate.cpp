/*
 * Carries a program from launch to quit by passing each platform moment on to services the locator
 * has already built. Launch holds the screen saver off, starts remote configuration and analytics,
 * then names the first screen; later calls record an event, switch the screen hold, and on leaving
 * schedule reminders. Two flags make starting the services and terminating happen once, however
 * often they are called. The locator must come with its records opened, since choosing the first
 * screen reads them.
 */
#include "locator/AppDelegate.h"

#include "locator/ServiceLocator.h"

#include <analytics/AdvertisingIdentifier.h>
#include <analytics/AnalyticsProviders.h>
#include <analytics/OnlineConfig.h>
#include <endings/EndingsInteractor.h>
#include <gameplay/NotificationService.h>
#include <preferences/DefaultsSettings.h>
#include <records/Records.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

namespace vesperholm {

// Never answers `quotation`: didFinishLaunching settles that screen itself before asking here.
FirstScreen ApplicationController::firstScreen(bool anyMessage, bool anyArtefact) {
    return anyMessage || anyArtefact ? FirstScreen::game : FirstScreen::startMenu;
}

AppDelegate::Platform AppDelegate::desktop(std::optional<QString> productAnalyticsKey) {
    return {analyticsProviders(AnalyticsClients::shared(), std::move(productAnalyticsKey)),
            [] { return advertisingIdentifier(); },
            {}};
}

std::shared_ptr<AppDelegate> AppDelegate::make(std::shared_ptr<ServiceLocator> locator,
                                               Platform platform) {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<AppDelegate>(new AppDelegate(std::move(locator), std::move(platform)));
}

AppDelegate::AppDelegate(std::shared_ptr<ServiceLocator> locator, Platform platform)
    : locator_(std::move(locator)), platform_(std::move(platform)) {}

void AppDelegate::keepAwake(bool on) {
    // `desktop()` leaves this hook empty, and calling an empty std::function would throw.
    if (platform_.keepScreenAwake) platform_.keepScreenAwake(on);
}

void AppDelegate::startServices() {
    if (servicesStarted_) return;
    // Set before the work, so that a later call, such as didFinishLaunching after a direct
    // startServices, does not install the providers twice.
    servicesStarted_ = true;
    // Whatever it brings, the launch goes on.
    if (locator_->onlineConfig) locator_->onlineConfig->fetch([] {});
    auto& tracker = *locator_->tracker;
    // Installed ahead of the launch report, so that the report finds its providers in place.
    tracker.install(platform_.providers);
    tracker.reportLaunch();
    const auto id =
        platform_.advertisingIdentifier ? platform_.advertisingIdentifier() : std::nullopt;
    if (id && *id != QLatin1String("00000000-0000-0000-0000-000000000000"))
        tracker.identifyUser(id);
}

void AppDelegate::didFinishLaunching(const std::function<void(FirstScreen)>& show) {
    keepAwake(true);
    startServices();
    // Asked before the records are looked at: a player with a stored game who has not been shown
    // the quotation still gets it first.
    if (!locator_->defaultsSettings->quoteScreenShown()) {
        show(FirstScreen::quotation);
    } else {
        // Under way means some message or artefact is stored.
        show(ApplicationController::firstScreen(!locator_->records->empty(), false));
    }
    updateUserProperties();
}

void AppDelegate::willEnterForeground() {
    locator_->tracker->recordEvent(QStringLiteral("applicationWillEnterForeground"));
    keepAwake(true);
}

void AppDelegate::didEnterBackground() {
    locator_->tracker->recordEvent(QStringLiteral("applicationDidEnterBackground"));
    keepAwake(false);
    // Scheduled on each move to the background; `terminated_` guards willTerminate alone, so
    // quitting afterwards schedules them again.
    locator_->notificationService->scheduleReminders();
    updateUserProperties();
}

void AppDelegate::didBecomeActive() {
    locator_->tracker->recordEvent(QStringLiteral("applicationDidBecomeActive"));
}

void AppDelegate::willResignActive() {
    locator_->tracker->recordEvent(QStringLiteral("applicationWillResignActive"));
}

void AppDelegate::willTerminate() {
    if (terminated_) return;
    terminated_ = true;
    locator_->tracker->recordEvent(QStringLiteral("applicationWillTerminate"));
    keepAwake(false);
    // A desktop game quits rather than going to the background: Robert's return must still be told.
    locator_->notificationService->scheduleReminders();
}

void AppDelegate::updateUserProperties() {
    const auto& settings = *locator_->defaultsSettings;
    const QStringList endings = settings.endings();
    // Sends what is known at once; the percentage follows in a call of its own when its result
    // arrives.
    locator_->tracker->setUserProperties({
        {QStringLiteral("isSoundOn"), settings.userSoundsOn()},
        {QStringLiteral("isFastModeOn"), settings.userFastMode()},
        {QStringLiteral("isMusicOn"), settings.userMusicOn->value()},
        {QStringLiteral("progressEndingsCount"), qint64(endings.size())},
        {QStringLiteral("progressEndings"), endings},
        {QStringLiteral("language"), locator_->strings->current().rawValue()},
    });
    // The continuation holds the interactor until the percentage is there, and takes the tracker
    // rather than `this`, so it does not depend on the delegate still existing.
    auto interactor = std::make_shared<EndingsServiceInteractor>(locator_->endingService);
    interactor->percentage().then([interactor, tracker = locator_->tracker](int percent) {
        tracker->setUserProperties({{QStringLiteral("progressEndingsPercent"), qint64(percent)}});
    });
}

} // namespace vesperholm
