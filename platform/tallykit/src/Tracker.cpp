/*
 * Passes calls on to a list of providers, or queues them until there is one. Each public call
 * wraps its arguments in a closure for handOver, which queues it or runs it on every provider. The
 * first install replays the queue under the same lock, so another thread's new call cannot
 * overtake the kept ones.
 */
#include "tallykit/Tracker.h"

#include <QtGlobal>

namespace vesperholm::tallykit {

Tracker& Tracker::shared() {
    static Tracker tracker;
    return tracker;
}

void Tracker::install(std::vector<std::shared_ptr<Provider>> providers) {
    std::lock_guard guard(lock_);
    for (auto& provider : providers)
        if (provider) providers_.push_back(std::move(provider));
    // An empty install hands nothing over, so the kept calls wait for a real one.
    if (installed_ || providers_.empty()) return;
    // Set before the replay, so a provider calling back in is handed over directly instead of
    // queued again.
    installed_ = true;
    std::deque<Call> kept;
    kept.swap(pending_);
    for (auto& call : kept)
        for (auto& provider : providers_)
            call(*provider);
}

std::vector<std::shared_ptr<Provider>> Tracker::providers() const {
    std::lock_guard guard(lock_);
    return providers_;
}

std::size_t Tracker::pending() const {
    std::lock_guard guard(lock_);
    return pending_.size();
}

void Tracker::handOver(Call call) {
    std::lock_guard guard(lock_);
    if (!installed_) {
        // With 256 calls kept, the 257th pushes out the first.
        if (pending_.size() == pendingLimit) {
            pending_.pop_front();
            if (!warnedFull_)
                qWarning("Analytics: no provider installed yet; dropping the oldest kept calls");
            warnedFull_ = true;
        }
        pending_.push_back(std::move(call));
        return;
    }
    for (auto& provider : providers_)
        call(*provider);
}

void Tracker::reportLaunch(const LaunchOptions& options) {
    // Captures a copy, since a queued call may run long after the caller's argument is gone.
    handOver([options](Provider& provider) { provider.reportLaunch(options); });
}

void Tracker::identifyUser(const std::optional<QString>& id) {
    handOver([id](Provider& provider) { provider.identifyUser(id); });
}

void Tracker::recordEvent(const QString& name, const std::optional<Parameters>& parameters) {
    handOver([name, parameters](Provider& provider) { provider.recordEvent(name, parameters); });
}

void Tracker::setUserProperties(const UserProperties& properties) {
    handOver([properties](Provider& provider) { provider.setUserProperties(properties); });
}

} // namespace vesperholm::tallykit
