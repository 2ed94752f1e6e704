#pragma once

#include "analytics/PlatformAnalyticsClient.h"

#include <tallykit/Provider.h>

#include <memory>

namespace vesperholm {

// The platform's service takes text only: user properties become text, and an event goes out only
// with parameters whose keys are all text.
class PlatformAnalytics final : public tallykit::Provider {
public:
    explicit PlatformAnalytics(
        std::shared_ptr<PlatformAnalyticsClient> client = PlatformAnalyticsClient::shared());

    void reportLaunch(const tallykit::LaunchOptions& options) override;
    void identifyUser(const std::optional<QString>& id) override;
    void recordEvent(const QString& name,
                     const std::optional<tallykit::Parameters>& parameters) override;
    void setUserProperties(const tallykit::UserProperties& properties) override;

private:
    std::shared_ptr<PlatformAnalyticsClient> client_;
};

} // namespace vesperholm
