#pragma once

#include "analytics/JsonLinesLog.h"
#include "analytics/RemoteConfigClient.h"

namespace vesperholm {

// The remote-configuration client of a machine without the service: every fetch fails, so nothing
// is ever fetched or activated. It writes each call to remote-config.jsonl and answers on the
// background pool, as the real client answers on its own thread.
class OfflineRemoteConfig final : public RemoteConfigClient {
public:
    OfflineRemoteConfig();

    void setSettings(const Settings& settings) override;
    void setDefaults(const QVariantMap& defaults) override;
    void activate(std::function<void(bool changed)> completion) override;
    void fetch(std::chrono::seconds expiration,
               std::function<void(FetchStatus)> completion) override;

private:
    JsonLinesLog log_;
};

} // namespace vesperholm
