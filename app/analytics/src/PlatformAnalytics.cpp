/*
 * Translates the tracker's calls for the platform analytics client. User properties go out one at
 * a time as text, and an event goes out whole or not at all.
 */
#include "analytics/PlatformAnalytics.h"

#include "JsonForms.h"

#include <algorithm>

namespace vesperholm {

PlatformAnalytics::PlatformAnalytics(std::shared_ptr<PlatformAnalyticsClient> client)
    : client_(std::move(client)) {}

void PlatformAnalytics::reportLaunch(const tallykit::LaunchOptions&) {}

void PlatformAnalytics::identifyUser(const std::optional<QString>& id) {
    if (id) client_->setUserId(*id);
}

void PlatformAnalytics::recordEvent(const QString& name,
                                    const std::optional<tallykit::Parameters>& parameters) {
    // An event with absent parameters is dropped, while an empty set passes, because all_of is
    // true for no entries.
    if (!parameters) return;
    bool textKeys = std::all_of(parameters->begin(), parameters->end(),
                                [](const auto& entry) { return tallykit::isText(entry.first); });
    // One key that is not text holds back the whole event, which is how an event carrying
    // endingParameterKey stays out of this log.
    if (textKeys) client_->logEvent(name, analyticsforms::json(*parameters));
}

void PlatformAnalytics::setUserProperties(const tallykit::UserProperties& properties) {
    for (const auto& [name, value] : properties)
        client_->setUserProperty(name, analyticsforms::textForm(value));
}

} // namespace vesperholm
