#pragma once

#include "analytics/RemoteConfigClient.h"

#include <chrono>
#include <functional>
#include <memory>

namespace vesperholm {

// Remote configuration: set up with the client's default settings and no default values, it
// activates what an earlier run fetched and is fetched once per launch. Nothing reads a value yet.
class OnlineConfig {
public:
    static constexpr std::chrono::seconds expiration{3600};

    explicit OnlineConfig(std::shared_ptr<RemoteConfigClient> client);

    // Fetches and, on success, activates; the completion runs exactly once, whatever happened, on
    // the client's callback thread.
    void fetch(std::function<void()> completion) const;

    const std::shared_ptr<RemoteConfigClient> remoteConfig;
    const RemoteConfigClient::Settings settings;
    const QVariantMap defaults;
};

} // namespace vesperholm
