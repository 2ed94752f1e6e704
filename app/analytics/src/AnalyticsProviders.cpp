/*
 * Builds the three analytics providers, each over its service's shared client, so a second call
 * gives new providers on the same clients.
 */
#include "analytics/AnalyticsProviders.h"

#include "analytics/CrashReportingInstance.h"
#include "analytics/PlatformAnalytics.h"
#include "analytics/ProductAnalytics.h"

namespace vesperholm {

std::vector<std::shared_ptr<tallykit::Provider>> analyticsProviders() {
    return {std::make_shared<ProductAnalytics>(), std::make_shared<PlatformAnalytics>(),
            std::make_shared<CrashReportingInstance>()};
}

} // namespace vesperholm
