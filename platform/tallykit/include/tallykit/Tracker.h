#pragma once

#include "tallykit/Parameters.h"
#include "tallykit/Provider.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vesperholm::tallykit {

// The hub: hands every call to each installed provider, in the order they were installed.
//
// Calls made before any provider is installed are kept and handed over, in order, on the first
// install. The program sets some properties while it is still being built, before launch installs
// the providers; dropping those would lose them on every start. At most `pendingLimit` calls are
// kept (the oldest go first), so a program that never installs does not grow without bound.
//
// Safe to call from any thread. Calls are handed over one at a time, under one lock, so every
// provider sees the same order.
class Tracker {
public:
    static constexpr std::size_t pendingLimit = 256;

    Tracker() = default;
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;

    // The one the program uses; read it afresh at each call.
    static Tracker& shared();

    // Adds the providers to the end of the list; the first install also receives what was kept.
    void install(std::vector<std::shared_ptr<Provider>> providers);
    std::vector<std::shared_ptr<Provider>> providers() const;

    void reportLaunch(const LaunchOptions& options = {});
    void identifyUser(const std::optional<QString>& id);
    void recordEvent(const QString& name,
                     const std::optional<Parameters>& parameters = std::nullopt);
    void setUserProperties(const UserProperties& properties);

    // Calls waiting for the first install.
    std::size_t pending() const;

private:
    using Call = std::function<void(Provider&)>;
    void handOver(Call call);

    // Recursive so that a provider that does call back in cannot deadlock its own thread.
    mutable std::recursive_mutex lock_;
    std::vector<std::shared_ptr<Provider>> providers_;
    std::deque<Call> pending_;
    bool installed_ = false;
    bool warnedFull_ = false;
};

} // namespace vesperholm::tallykit
