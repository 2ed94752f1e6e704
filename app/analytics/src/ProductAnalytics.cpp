/*
 * Forwards the tracker's calls to the product-analytics client as JSON, whatever the kind of key.
 * The launch starts the client, which itself holds calls that came earlier.
 */
#include "analytics/ProductAnalytics.h"

#include "JsonForms.h"
#include "analytics/AnalyticsConfiguration.h"

namespace vesperholm {

ProductAnalytics::ProductAnalytics(std::shared_ptr<ProductAnalyticsClient> client)
    : client_(std::move(client)) {}

void ProductAnalytics::reportLaunch(const tallykit::LaunchOptions&) {
    // Must come before initialize(), which reads this preference when it picks the device id.
    client_->useAdvertisingIdForDeviceId();
    client_->initialize(AnalyticsConfiguration::productAnalyticsKey());
}

void ProductAnalytics::identifyUser(const std::optional<QString>& id) {
    if (id) client_->setUserId(*id);
}

void ProductAnalytics::recordEvent(const QString& name,
                                   const std::optional<tallykit::Parameters>& parameters) {
    // Absent parameters leave the properties member out of the record; an empty set gives an empty
    // object.
    client_->logEvent(name,
                      parameters ? std::optional(analyticsforms::json(*parameters)) : std::nullopt);
}

void ProductAnalytics::setUserProperties(const tallykit::UserProperties& properties) {
    client_->setUserProperties(analyticsforms::json(properties));
}

} // namespace vesperholm
