/*
 * Replaces the queued local reminders with a fresh set, asks for notification permission through
 * an in-app alert ahead of the system request, and shows an alert about the end of a rewind. The
 * reminder set depends on the offline state that OfflineService derives from unseen artefacts. The
 * permission path is a chain of callbacks: settings query, alert on the main queue, button press,
 * second settings query, system request. These callbacks hold shared pointers to the collaborators
 * and not to the service, so they can still run after the service is gone.
 */
#include "gameplay/NotificationService.h"

#include "alerts/AlertPresenter.h"
#include "gameplay/OfflineService.h"

#include <async/Futures.h>
#include <async/Scheduler.h>
#include <notifications/NotificationCenter.h>
#include <records/ArtifactsService.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

#include <QUuid>

#include <random>

namespace vesperholm {

using namespace std::chrono_literals;
using notifications::AuthorizationOption;
using notifications::AuthorizationStatus;

NotificationService::NotificationService(std::shared_ptr<OfflineService> offline,
                                         std::shared_ptr<notifications::NotificationCenter> center,
                                         std::shared_ptr<AlertPresenter> alerts,
                                         std::shared_ptr<const StringTables> strings,
                                         std::shared_ptr<tallykit::Tracker> tracker)
    : offlineService(std::move(offline)), center_(std::move(center)), alerts_(std::move(alerts)),
      strings_(std::move(strings)), tracker_(std::move(tracker)) {}

// The list is built on the first call and shared from then on. Callers get a reference to it, so
// one that wants to extend the schedule has to work on a copy.
const std::vector<std::chrono::milliseconds>& NotificationService::reminderSchedule() {
    static const std::vector<std::chrono::milliseconds> schedule = [] {
        std::vector<std::chrono::milliseconds> days;
        // Whole hours convert to milliseconds without loss: day 1 becomes 86,400,000 ms. The
        // values are distances from the moment of scheduling, not from each other.
        for (int d : {1, 2, 3, 5, 7, 10, 14, 21, 30, 45, 60, 90, 120, 150})
            days.push_back(std::chrono::hours(24 * d));
        return days;
    }();
    return schedule;
}

// Clears first and then adds, so repeated calls do not pile up reminders. Each call leaves 15 new
// requests while offline (14 scheduled days and the end of the wait) and 16 otherwise.
void NotificationService::scheduleReminders() {
    center_->removeAllDeliveredNotifications();
    center_->removeAllPendingRequests();

    // Plain auto drops the reference and makes a copy. With auto& the intervals added below could
    // not be appended to the const shared schedule.
    auto intervals = reminderSchedule();
    auto state = offlineService->offlineState(offlineService->artifactService->getUnseen());
    if (state.isOffline) {
        // Being offline means the end date lay after the clock's time when the state was computed,
        // so the difference is the wait that remains: with 30 minutes left the interval is
        // 1,800,000 ms.
        QDateTime now = async::Scheduler::shared().now();
        intervals.push_back(std::chrono::milliseconds(now.msecsTo(state.endDate)));
    } else {
        intervals.push_back(1h);
        intervals.push_back(4h);
    }

    // One generator per thread, seeded once, because the standard engines may not be used from
    // several threads at the same time without locking.
    static thread_local std::mt19937 random{std::random_device{}()};
    // Both bounds are included, so the body keys run from notification1 to notification12. This
    // range has to follow the string tables when texts are added or removed.
    std::uniform_int_distribution<int> body(1, 12);
    for (auto interval : intervals) {
        notifications::NotificationRequest request;
        // A new identifier for each request keeps the requests of one batch distinct from each
        // other.
        request.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
        request.trigger.interval = interval;
        request.content.title = strings_->localized(QStringLiteral("notification.header1"));
        request.content.body =
            strings_->localized(QStringLiteral("notification%1").arg(body(random)));
        request.content.sound = true;
        center_->add(std::move(request));
    }
}

void NotificationService::askPermissionIfUndetermined() {
    // Local copies let the lambdas below capture the collaborators without capturing this.
    auto center = center_;
    auto alerts = alerts_;
    auto strings = strings_;
    auto tracker = tracker_;
    center->getNotificationSettings([center, alerts, strings,
                                     tracker](notifications::NotificationSettings settings) {
        // Once the user has decided either way, the in-app question is not shown again.
        if (settings.authorizationStatus != AuthorizationStatus::notDetermined) return;
        async::dispatch(true, [center, alerts, strings, tracker] {
            auto alert = std::make_shared<AlertViewModel>(
                strings->localized(QStringLiteral("alert.askNotifications.text")), std::nullopt);
            alert->okButton = AlertButton(
                strings->localized(QStringLiteral("alert.askNotifications.okButton")),
                [center, tracker] {
                    // This event records the answer given in the in-app alert. The system's own
                    // decision arrives later and goes into the user property, so the two can
                    // differ.
                    tracker->recordEvent(QStringLiteral("askPermission"),
                                         tallykit::Parameters{{QStringLiteral("granted"), true}});
                    center->getNotificationSettings(
                        [center, tracker](notifications::NotificationSettings now) {
                            // The alert may have stayed open for a while, so the status is read
                            // again and the system request is made only if it is still undecided.
                            if (now.authorizationStatus != AuthorizationStatus::notDetermined)
                                return;
                            center->requestAuthorization(
                                AuthorizationOption::alert | AuthorizationOption::sound |
                                    AuthorizationOption::badge,
                                [tracker](bool granted, auto) {
                                    tracker->setUserProperties(
                                        {{QStringLiteral("isNotificationsGranted"), granted}});
                                    // Remote notifications have no counterpart on the desktop.
                                });
                        });
                });
            alert->cancelButton = AlertButton(
                strings->localized(QStringLiteral("alert.askNotifications.cancelButton")),
                [tracker] {
                    // Declining here makes no system request, so this path leaves the
                    // authorization status as it is, and a later call can ask again.
                    tracker->recordEvent(QStringLiteral("askPermission"),
                                         tallykit::Parameters{{QStringLiteral("granted"), false}});
                });
            // Without a presenter the question is dropped quietly.
            if (alerts) alerts->present(alert);
        });
    });
}

void NotificationService::showRewindEndAlert() {
    tracker_->recordEvent(QStringLiteral("ShowRewindEndAlert"));
    auto alerts = alerts_;
    // The event above is recorded at once on the caller's thread, while the alert is built and
    // presented on the main queue.
    async::dispatch(true, [alerts, strings = strings_] {
        auto alert = std::make_shared<AlertViewModel>(
            strings->localized(QStringLiteral("rewind.end.alert.description")),
            AlertButton(strings->localized(QStringLiteral("rewind.end.alert.ok"))));
        if (alerts) alerts->present(alert);
    });
}

// One instance for the whole process, created on first use; the language makes that first
// initialization thread-safe.
NotificationTrigger& NotificationTrigger::shared() {
    static NotificationTrigger trigger;
    return trigger;
}

} // namespace vesperholm
