/*
 * Hands a remote-configuration client its settings and defaults and activates it at construction,
 * then on request fetches and activates what a successful fetch brought.
 */
#include "analytics/OnlineConfig.h"

#include <atomic>

namespace vesperholm {

OnlineConfig::OnlineConfig(std::shared_ptr<RemoteConfigClient> client)
    : remoteConfig(std::move(client)), settings(), defaults() {
    // The client must not be null, as it is used at once.
    remoteConfig->setSettings(settings);
    remoteConfig->setDefaults(defaults);
    remoteConfig->activate(nullptr);
}

void OnlineConfig::fetch(std::function<void()> completion) const {
    // Guards "exactly once" against a client that answers twice.
    auto called = std::make_shared<std::atomic_bool>(false);
    // Copies of this go into both callbacks; the shared flag lets them all see the same answer.
    auto finish = [called, completion = std::move(completion)] {
        if (!called->exchange(true) && completion) completion();
    };
    // Weak, so a client that stores the callback does not keep itself alive; if it has gone, the
    // fetch still finishes.
    std::weak_ptr<RemoteConfigClient> client = remoteConfig;
    remoteConfig->fetch(expiration, [client, finish](RemoteConfigClient::FetchStatus status) {
        auto alive = client.lock();
        if (status != RemoteConfigClient::FetchStatus::success || !alive) {
            finish();
            return;
        }
        alive->activate([finish](bool) { finish(); });
    });
}

} // namespace vesperholm
