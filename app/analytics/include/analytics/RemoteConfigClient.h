#pragma once

#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>

namespace vesperholm {

// The remote-configuration service as the game sees it. Answers arrive on the client's own
// callback thread, each exactly once.
class RemoteConfigClient {
public:
    enum class FetchStatus { noFetchYet, success, failure, throttled };

    // The client's own defaults.
    struct Settings {
        std::chrono::seconds minimumFetchInterval{std::chrono::hours(12)};
        std::chrono::seconds fetchTimeout{60};
        bool operator==(const Settings&) const = default;
    };

    virtual ~RemoteConfigClient() = default;

    virtual void setSettings(const Settings& settings) = 0;
    virtual void setDefaults(const QVariantMap& defaults) = 0;
    // Makes the last fetched values the active ones; the completion, when given, learns whether
    // anything changed.
    virtual void activate(std::function<void(bool changed)> completion) = 0;
    // Values younger than the expiration are not fetched again.
    virtual void fetch(std::chrono::seconds expiration,
                       std::function<void(FetchStatus)> completion) = 0;

    // The offline stand-in unless replaced.
    static std::shared_ptr<RemoteConfigClient> shared();
    static void setShared(std::shared_ptr<RemoteConfigClient> client);
};

} // namespace vesperholm
