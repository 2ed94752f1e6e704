/*
 * Adapts the crash-reporting client to the tracker's provider interface, so that it can be
 * installed beside the other analytics services.
 */
#pragma once

#include "analytics/CrashReportingClient.h"

#include <tallykit/Provider.h>

#include <memory>

namespace vesperholm {

// Crash reports only need to know whose they are.
class CrashReportingInstance final : public tallykit::Provider {
public:
    // Without an argument, instances share the process-wide client; another one can be passed in
    // its place.
    explicit CrashReportingInstance(
        std::shared_ptr<CrashReportingClient> client = CrashReportingClient::shared());

    void reportLaunch(const tallykit::LaunchOptions& options) override;
    void identifyUser(const std::optional<QString>& id) override;
    void recordEvent(const QString& name,
                     const std::optional<tallykit::Parameters>& parameters) override;
    void setUserProperties(const tallykit::UserProperties& properties) override;

private:
    std::shared_ptr<CrashReportingClient> client_;
};

} // namespace vesperholm
