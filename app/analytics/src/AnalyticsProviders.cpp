/*
 * Passes what the tracker reports on to the three services' clients, each provider reshaping or
 * dropping what its service cannot take. Launch matters only to product analytics, which is
 * initialised then; the platform's service gets text-keyed events and text properties. Crash
 * reporting adds nothing to the shared base, which passes on the user id.
 */
#include "analytics/AnalyticsProviders.h"

#include "JsonForms.h"
#include "analytics/AnalyticsConfiguration.h"

#include <algorithm>

namespace vesperholm {

AnalyticsClients AnalyticsClients::shared() {
    return {ProductAnalyticsClient::shared(), PlatformAnalyticsClient::shared(),
            CrashReportingClient::shared()};
}

std::vector<std::shared_ptr<tallykit::Provider>>
analyticsProviders(const AnalyticsClients& clients, std::optional<QString> productAnalyticsKey) {
    return {std::make_shared<ProductAnalytics>(clients.product, std::move(productAnalyticsKey)),
            std::make_shared<PlatformAnalytics>(clients.platform),
            std::make_shared<CrashReportingInstance>(clients.crashes)};
}

void ProductAnalytics::reportLaunch(const tallykit::LaunchOptions&) {
    // Must come before initialize, which settles the device identifier by this preference.
    client_->useAdvertisingIdForDeviceId();
    client_->initialize(AnalyticsConfiguration::productAnalyticsKey(key_));
}

void ProductAnalytics::recordEvent(const QString& name,
                                   const std::optional<tallykit::Parameters>& parameters) {
    // Absent parameters stay absent instead of turning into an empty object.
    client_->logEvent(name,
                      parameters ? std::optional(analyticsforms::json(*parameters)) : std::nullopt);
}

void ProductAnalytics::setUserProperties(const tallykit::UserProperties& properties) {
    client_->setUserProperties(analyticsforms::json(properties));
}

void PlatformAnalytics::recordEvent(const QString& name,
                                    const std::optional<tallykit::Parameters>& parameters) {
    if (!parameters) return;
    // One predefined key holds back the whole event, not just that entry. An empty set passes the
    // check and is logged, while an event with no set at all has already been dropped above.
    bool textKeys = std::all_of(parameters->begin(), parameters->end(),
                                [](const auto& entry) { return tallykit::isText(entry.first); });
    if (textKeys) client_->logEvent(name, analyticsforms::json(*parameters));
}

void PlatformAnalytics::setUserProperties(const tallykit::UserProperties& properties) {
    for (const auto& [name, value] : properties)
        client_->setUserProperty(name, analyticsforms::textForm(value));
}

} // namespace vesperholm
