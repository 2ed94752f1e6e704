#pragma once

// An analytics provider that keeps what it is told, from any thread. It listens to the process's
// shared tracker, which a test hands to whatever it builds (`tracker()`).

#include <tallykit/Tracker.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace test_support {

class AnalyticsLog final : public vesperholm::tallykit::Provider {
public:
    using Event = std::pair<QString, vesperholm::tallykit::Parameters>;

    // Installed once per process: the tracker keeps its providers.
    static AnalyticsLog& installed() {
        static std::shared_ptr<AnalyticsLog> log = [] {
            auto made = std::make_shared<AnalyticsLog>();
            vesperholm::tallykit::Tracker::shared().install({made});
            return made;
        }();
        return *log;
    }
    // The tracker the log listens to once installed: held, not owned, as it lives as long as
    // the process.
    static std::shared_ptr<vesperholm::tallykit::Tracker> tracker() {
        return {std::shared_ptr<void>(), &vesperholm::tallykit::Tracker::shared()};
    }
    void reportLaunch(const vesperholm::tallykit::LaunchOptions&) override {}
    void identifyUser(const std::optional<QString>&) override {}
    void setUserProperties(const vesperholm::tallykit::UserProperties& set) override {
        std::lock_guard guard(lock);
        properties.push_back(set);
    }
    void recordEvent(const QString& name,
                     const std::optional<vesperholm::tallykit::Parameters>& parameters) override {
        std::lock_guard guard(lock);
        events.push_back({name, parameters.value_or(vesperholm::tallykit::Parameters{})});
    }
    // The events so far; the log starts empty again.
    std::vector<Event> take() {
        std::lock_guard guard(lock);
        return std::exchange(events, {});
    }
    void clear() {
        std::lock_guard guard(lock);
        events.clear();
        properties.clear();
    }

    std::mutex lock;
    std::vector<Event> events;
    std::vector<vesperholm::tallykit::UserProperties> properties;
};

} // namespace test_support
