#include "gameplay/NotificationService.h"

#include "alerts/AlertPresenter.h"
#include "gameplay/OfflineService.h"

#include <async/Futures.h>
#include <async/Scheduler.h>
#include <notifications/NotificationCenter.h>
#include <records/ArtifactsService.h>
#include <tallykit/Tracker.h>
#include <utilities/Language.h>

#include <QUuid>

#include <random>

namespace vesperholm {

using namespace std::chrono_literals;
using notifications::AuthorizationOption;
using notifications::AuthorizationStatus;

NotificationService::NotificationService(std::shared_ptr<OfflineService> offline,
                                         std::shared_ptr<notifications::NotificationCenter> center,
                                         std::shared_ptr<AlertPresenter> alerts)
    : offlineService(std::move(offline)), center_(std::move(center)), alerts_(std::move(alerts)) {}

const std::vector<std::chrono::milliseconds>& NotificationService::reminderSchedule() {
    static const std::vector<std::chrono::milliseconds> schedule = [] {
        std::vector<std::chrono::milliseconds> days;
        for (int d : {1, 2, 3, 5, 7, 10, 14, 21, 30, 45, 60, 90, 120, 150})
            days.push_back(std::chrono::hours(24 * d));
        return days;
    }();
    return schedule;
}

void NotificationService::scheduleReminders() {
    center_->removeAllDeliveredNotifications();
    center_->removeAllPendingRequests();

    auto intervals = reminderSchedule();
    auto state = offlineService->offlineState(
        offlineService->artifactService->getUnseen());
    if (state.isOffline) {
        QDateTime now = async::Scheduler::shared().now();
        intervals.push_back(std::chrono::milliseconds(now.msecsTo(state.endDate)));
    } else {
        intervals.push_back(1h);
        intervals.push_back(4h);
    }

    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> body(1, 12);
    for (auto interval : intervals) {
        notifications::NotificationRequest request;
        request.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
        request.trigger.interval = interval;
        request.content.title = localized(QStringLiteral("notification.header1"));
        request.content.body = localized(QStringLiteral("notification%1").arg(body(random)));
        request.content.sound = true;
        center_->add(std::move(request));
    }
}

void NotificationService::askPermissionIfUndetermined() {
    auto center = center_;
    auto alerts = alerts_;
    center->getNotificationSettings([center, alerts](notifications::NotificationSettings settings) {
        if (settings.authorizationStatus != AuthorizationStatus::notDetermined) return;
        async::dispatch(true, [center, alerts] {
            auto alert = std::make_shared<AlertViewModel>(
                localized(QStringLiteral("alert.askNotifications.text")), std::nullopt);
            alert->okButton = AlertButton(
                localized(QStringLiteral("alert.askNotifications.okButton")), [center] {
                    tallykit::Tracker::shared().recordEvent(
                        QStringLiteral("askPermission"),
                        tallykit::Parameters{{QStringLiteral("granted"), true}});
                    center->getNotificationSettings([center](notifications::NotificationSettings now) {
                        if (now.authorizationStatus != AuthorizationStatus::notDetermined) return;
                        center->requestAuthorization(
                            AuthorizationOption::alert | AuthorizationOption::sound |
                                AuthorizationOption::badge,
                            [](bool granted, auto) {
                                tallykit::Tracker::shared().setUserProperties(
                                    {{QStringLiteral("isNotificationsGranted"), granted}});
                                // Remote notifications have no counterpart on the desktop.
                            });
                    });
                });
            alert->cancelButton = AlertButton(
                localized(QStringLiteral("alert.askNotifications.cancelButton")), [] {
                    tallykit::Tracker::shared().recordEvent(
                        QStringLiteral("askPermission"),
                        tallykit::Parameters{{QStringLiteral("granted"), false}});
                });
            if (alerts) alerts->present(alert);
        });
    });
}

void NotificationService::showRewindEndAlert() {
    tallykit::Tracker::shared().recordEvent(QStringLiteral("ShowRewindEndAlert"));
    auto alerts = alerts_;
    async::dispatch(true, [alerts] {
        auto alert = std::make_shared<AlertViewModel>(
            localized(QStringLiteral("rewind.end.alert.description")),
            AlertButton(localized(QStringLiteral("rewind.end.alert.ok"))));
        if (alerts) alerts->present(alert);
    });
}

NotificationTrigger& NotificationTrigger::shared() {
    static NotificationTrigger trigger;
    return trigger;
}

} // namespace vesperholm
