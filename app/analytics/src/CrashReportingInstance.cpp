/*
 * Passes a known user id on to the crash-reporting client and ignores launches, events and user
 * properties.
 */
#include "analytics/CrashReportingInstance.h"

namespace vesperholm {

CrashReportingInstance::CrashReportingInstance(std::shared_ptr<CrashReportingClient> client)
    : client_(std::move(client)) {}

void CrashReportingInstance::reportLaunch(const tallykit::LaunchOptions&) {}

void CrashReportingInstance::identifyUser(const std::optional<QString>& id) {
    // An absent id writes no record, so the id logged before it stays the latest.
    if (id) client_->setUserId(*id);
}

void CrashReportingInstance::recordEvent(const QString&,
                                         const std::optional<tallykit::Parameters>&) {}

void CrashReportingInstance::setUserProperties(const tallykit::UserProperties&) {}

} // namespace vesperholm
