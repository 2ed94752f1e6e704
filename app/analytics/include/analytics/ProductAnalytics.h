#pragma once

#include "analytics/ProductAnalyticsClient.h"

#include <tallykit/Provider.h>

#include <memory>

namespace vesperholm {

// Everything goes to the product-analytics service as it is; the launch initialises the service
// with the configured key.
class ProductAnalytics final : public tallykit::Provider {
public:
    explicit ProductAnalytics(
        std::shared_ptr<ProductAnalyticsClient> client = ProductAnalyticsClient::shared());

    void reportLaunch(const tallykit::LaunchOptions& options) override;
    void identifyUser(const std::optional<QString>& id) override;
    void recordEvent(const QString& name,
                     const std::optional<tallykit::Parameters>& parameters) override;
    void setUserProperties(const tallykit::UserProperties& properties) override;

private:
    std::shared_ptr<ProductAnalyticsClient> client_;
};

} // namespace vesperholm
