/*
 * Holds the player's answer and the pending and delivered notifications in one CenterState,
 * guarded by one mutex and saved to disk after changes. The public class forwards to a shared Core
 * and posts results to the main queue. A request waits in pending until a scheduler wake-up runs
 * deliverDue, which moves it to delivered or drops it, saves, and hands what may be shown to the
 * presenter. Wake-ups and the asker's reply hold weak pointers to Core, so they do nothing once it
 * is gone.
 */
#include "notifications/NotificationCenter.h"

#include "StateFile.h"
#include "notifications/DesktopPresenter.h"

#include <async/Futures.h>
#include <async/Scheduler.h>

#include <QDir>

#include <algorithm>
#include <mutex>

namespace vesperholm::notifications {

namespace {

constexpr auto stateFileName = "Notifications.json";

// The real scheduler counts its delays in an int of milliseconds; far-off requests are reached in
// steps of at most a day, which also corrects for a timer that wakes early.
constexpr std::chrono::milliseconds longestWait = std::chrono::hours(24);

// The completion and its values are copied into the queued call, so the caller's own objects may
// be gone when it runs. An empty completion is skipped, so callers may pass nullptr.
template <class F, class... Args> void onMainQueue(F completion, Args... values) {
    if (!completion) return;
    async::dispatch(true,
                    [completion = std::move(completion), values...] { completion(values...); });
}

// Gives the reason a request cannot be scheduled, or nothing when it can. The shortest interval
// accepted is 1 ms; add asks this before it touches the state.
std::optional<NotificationError> refusal(const NotificationRequest& request) {
    if (request.identifier.isEmpty()) return NotificationError{"A request needs an identifier"};
    if (request.trigger.repeats)
        return NotificationError{"Repeating triggers are not supported: " + request.identifier};
    if (request.trigger.interval.count() <= 0)
        return NotificationError{"The trigger interval must be positive: " + request.identifier};
    return std::nullopt;
}

} // namespace

// Public methods take the lock themselves, and std::mutex is not recursive, so they must not be
// called with it held. persist and armForNext rely on the caller holding it.
class NotificationCenter::Core : public std::enable_shared_from_this<Core> {
public:
    // Members are initialised in declaration order, so file_ must stay declared before state_,
    // which is loaded from it.
    Core(const QString& dataFolder, std::shared_ptr<Presenter> presenter, AuthorizationAsker asker)
        : presenter_(std::move(presenter)), asker_(std::move(asker)),
          file_(QDir(dataFolder).filePath(stateFileName)), state_(loadState(file_)) {}

    void requestAuthorization(AuthorizationOptions options,
                              std::function<void(bool, std::optional<NotificationError>)> done) {
        {
            std::lock_guard guard(lock_);
            if (state_.status != AuthorizationStatus::notDetermined) {
                onMainQueue(std::move(done), state_.status == AuthorizationStatus::granted,
                            std::optional<NotificationError>());
                return;
            }
            if (done) waiting_.push_back(std::move(done));
            if (asking_) return; // the question is already out; its answer goes to everyone
            asking_ = true;
        }
        // The asker runs from the main queue with the lock free, so it may answer at once although
        // answered takes the same lock.
        std::weak_ptr<Core> weak = weak_from_this();
        async::dispatch(true, [weak, asker = asker_, options] {
            asker(options, [weak](bool granted) {
                if (auto core = weak.lock()) core->answered(granted);
            });
        });
    }

    AuthorizationStatus status() const {
        std::lock_guard guard(lock_);
        return state_.status;
    }

    std::optional<NotificationError> add(NotificationRequest request) {
        if (auto refused = refusal(request)) return refused;
        std::lock_guard guard(lock_);
        // Erasing and then appending puts a replaced request at the end of the list, as if newly
        // added.
        std::erase_if(state_.pending,
                      [&](const auto& p) { return p.request.identifier == request.identifier; });
        const QDateTime fireDate =
            async::Scheduler::shared().now().addMSecs(request.trigger.interval.count());
        state_.pending.push_back({std::move(request), fireDate});
        // A failed save is returned to the caller, but the request stays in memory and is armed,
        // so it can still fire in this run.
        auto error = persist();
        armForNext();
        return error;
    }

    std::vector<NotificationRequest> pending() const {
        std::lock_guard guard(lock_);
        std::vector<NotificationRequest> requests;
        for (const auto& p : state_.pending)
            requests.push_back(p.request);
        return requests;
    }

    std::vector<DeliveredNotification> delivered() const {
        std::lock_guard guard(lock_);
        return state_.delivered;
    }

    // The wake-up is left in place: if it comes for a removed request, deliverDue finds nothing
    // due and arms for what remains. The predicate runs under the lock and must not call back into
    // Core.
    void removePending(const std::function<bool(const QString&)>& matches) {
        std::lock_guard guard(lock_);
        if (std::erase_if(state_.pending,
                          [&](const auto& p) { return matches(p.request.identifier); }) > 0)
            persist();
    }

    // Collects the identifiers actually erased, so unknown ones neither reach the presenter nor
    // cause a write.
    void removeDelivered(const std::function<bool(const QString&)>& matches) {
        QStringList removed;
        {
            std::lock_guard guard(lock_);
            std::erase_if(state_.delivered, [&](const auto& d) {
                if (!matches(d.request.identifier)) return false;
                removed.append(d.request.identifier);
                return true;
            });
            if (removed.isEmpty()) return;
            persist();
        }
        async::dispatch(true, [presenter = presenter_, removed] { presenter->withdraw(removed); });
    }

    // Shows what has fallen due, late when it fell due while no centre was there to fire it.
    void deliverDue(bool late) {
        std::vector<DeliveredNotification> shown;
        {
            std::lock_guard guard(lock_);
            const QDateTime now = async::Scheduler::shared().now();
            std::vector<PendingRequest> due;
            // A request due exactly now counts as due. The list is walked in adding order and the
            // sort is stable, so requests with equal fire dates are shown in the order they were
            // added.
            std::erase_if(state_.pending, [&](const PendingRequest& p) {
                if (p.fireDate > now) return false;
                due.push_back(p);
                return true;
            });
            if (!due.empty()) {
                std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
                    return a.fireDate < b.fireDate;
                });
                // Fired without permission, a request is gone, as on a phone.
                if (state_.status == AuthorizationStatus::granted) {
                    for (auto& p : due) {
                        // The new notification takes the place of an older delivered one with the
                        // same identifier. This must come before p.request is moved from below.
                        std::erase_if(state_.delivered, [&](const auto& d) {
                            return d.request.identifier == p.request.identifier;
                        });
                        shown.push_back({std::move(p.request), now, late});
                        state_.delivered.push_back(shown.back());
                    }
                }
                // Saved before anything is shown, so a crash cannot show it a second time.
                persist();
            }
            // Needed even when nothing was due, because long waits are cut into steps. A request
            // 30 hours off gets a wake-up after 24 hours that delivers nothing, and this arms the
            // next one for the remaining 6.
            armForNext();
        }
        if (shown.empty()) return;
        async::dispatch(true, [presenter = presenter_, shown = std::move(shown)] {
            for (const auto& notification : shown)
                presenter->show(notification);
        });
    }

private:
    // Settles the status and tells everyone waiting, along with any save error. The list is
    // swapped out under the lock so that the completions are posted without it.
    void answered(bool granted) {
        std::vector<std::function<void(bool, std::optional<NotificationError>)>> waiting;
        std::optional<NotificationError> error;
        {
            std::lock_guard guard(lock_);
            if (state_.status != AuthorizationStatus::notDetermined) return; // answered already
            state_.status = granted ? AuthorizationStatus::granted : AuthorizationStatus::denied;
            asking_ = false;
            error = persist();
            waiting.swap(waiting_);
        }
        for (auto& done : waiting)
            onMainQueue(std::move(done), granted, error);
    }

    // Called with the lock held.
    std::optional<NotificationError> persist() {
        auto failure = saveState(file_, state_);
        if (!failure) return std::nullopt;
        qWarning("Notification state %s could not be written (%s)", qUtf8Printable(file_),
                 qUtf8Printable(*failure));
        return NotificationError{"The notifications could not be saved: " + *failure};
    }

    // Makes sure a wake-up is on its way by the time the earliest pending request falls due.
    // Called with the lock held.
    void armForNext() {
        if (state_.pending.empty()) return;
        const QDateTime earliest =
            std::min_element(state_.pending.begin(), state_.pending.end(),
                             [](const auto& a, const auto& b) { return a.fireDate < b.fireDate; })
                ->fireDate;
        // A wake-up at or before the earliest date is enough, since deliverDue arms again when it
        // comes.
        if (armedFor_ && *armedFor_ <= earliest) return;
        auto& scheduler = async::Scheduler::shared();
        const QDateTime now = scheduler.now();
        const auto wait = std::clamp(std::chrono::milliseconds(now.msecsTo(earliest)),
                                     std::chrono::milliseconds(0), longestWait);
        const QDateTime target = now.addMSecs(wait.count());
        armedFor_ = target;
        std::weak_ptr<Core> weak = weak_from_this();
        scheduler.after(wait, std::weak_ptr<const void>(weak), [weak, target] {
            auto core = weak.lock();
            if (!core) return;
            {
                std::lock_guard guard(core->lock_);
                // Superseded wake-ups are not cancelled. Add a request due in 10 minutes, then one
                // due in 5: the wake-up at 5 arms a second one for 10. If the first to arrive at
                // 10 arms for a later request, the other finds a different target and must leave
                // it alone.
                if (core->armedFor_ == target) core->armedFor_.reset();
            }
            core->deliverDue(false);
        });
    }

    const std::shared_ptr<Presenter> presenter_;
    const AuthorizationAsker asker_;
    const QString file_;

    mutable std::mutex lock_;
    CenterState state_;
    // Set from the first undecided request until the answer, so that later requests join waiting_
    // instead of asking again.
    bool asking_ = false;
    std::vector<std::function<void(bool, std::optional<NotificationError>)>> waiting_;
    std::optional<QDateTime> armedFor_;
};

NotificationCenter::NotificationCenter(const QString& dataFolder,
                                       std::shared_ptr<Presenter> presenter,
                                       AuthorizationAsker asker)
    : core_(std::make_shared<Core>(
          dataFolder, presenter ? std::move(presenter) : std::make_shared<DesktopPresenter>(),
          asker ? std::move(asker) : headlessAsker())) {
    // Cannot move into Core's constructor: weak_from_this gives an empty pointer until make_shared
    // has finished, and wake-ups armed with it would do nothing.
    core_->deliverDue(true);
}

NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::requestAuthorization(
    AuthorizationOptions options,
    std::function<void(bool, std::optional<NotificationError>)> completion) {
    core_->requestAuthorization(options, std::move(completion));
}

void NotificationCenter::getNotificationSettings(
    std::function<void(NotificationSettings)> completion) {
    onMainQueue(std::move(completion), NotificationSettings{core_->status()});
}

// The request is scheduled before this returns, with or without a completion; the main queue
// carries just the result.
void NotificationCenter::add(NotificationRequest request,
                             std::function<void(std::optional<NotificationError>)> completion) {
    onMainQueue(std::move(completion), core_->add(std::move(request)));
}

void NotificationCenter::pendingRequests(
    std::function<void(std::vector<NotificationRequest>)> completion) {
    onMainQueue(std::move(completion), core_->pending());
}

void NotificationCenter::deliveredNotifications(
    std::function<void(std::vector<DeliveredNotification>)> completion) {
    onMainQueue(std::move(completion), core_->delivered());
}

void NotificationCenter::removePendingRequests(const QStringList& identifiers) {
    core_->removePending([&](const QString& id) { return identifiers.contains(id); });
}

void NotificationCenter::removeAllPendingRequests() {
    core_->removePending([](const QString&) { return true; });
}

void NotificationCenter::removeDeliveredNotifications(const QStringList& identifiers) {
    core_->removeDelivered([&](const QString& id) { return identifiers.contains(id); });
}

void NotificationCenter::removeAllDeliveredNotifications() {
    core_->removeDelivered([](const QString&) { return true; });
}

} // namespace vesperholm::notifications
