#pragma once

#include <utilities/Dynamic.h>

#include <chrono>
#include <memory>
#include <vector>

namespace vesperholm {

namespace notifications {
class NotificationCenter;
}
namespace tallykit {
class Tracker;
}
class AlertPresenter;
class OfflineService;
class StringTables;

// Calls the player back: reminders scheduled whenever the game goes to the background, the one
// permission question, and the notice at the end of a rewind. Its texts come from `strings`, and
// the question's answer goes to `tracker`.
class NotificationService {
public:
    NotificationService(std::shared_ptr<OfflineService> offlineService,
                        std::shared_ptr<notifications::NotificationCenter> center,
                        std::shared_ptr<AlertPresenter> alerts,
                        std::shared_ptr<const StringTables> strings,
                        std::shared_ptr<tallykit::Tracker> tracker);

    // Replaces every reminder: the long-term ones, and either the moment Robert is back or one
    // and four hours from now.
    void scheduleReminders();
    // Puts the question when the platform has never asked.
    void askPermissionIfUndetermined();
    void showRewindEndAlert();

    // 1, 2, 3, 5, 7, 10, 14, 21, 30, 45, 60, 90, 120 and 150 days.
    static const std::vector<std::chrono::milliseconds>& reminderSchedule();

    const std::shared_ptr<OfflineService> offlineService;

private:
    std::shared_ptr<notifications::NotificationCenter> center_;
    std::shared_ptr<AlertPresenter> alerts_;
    std::shared_ptr<const StringTables> strings_;
    std::shared_ptr<tallykit::Tracker> tracker_;
};

// When to put the permission question: once per run, from the fourth answer on.
class NotificationTrigger {
public:
    static NotificationTrigger& shared();
    bool alreadyAsked = false;
    const std::shared_ptr<Dynamic<int>> currentCounts = std::make_shared<Dynamic<int>>(0);
};

} // namespace vesperholm
