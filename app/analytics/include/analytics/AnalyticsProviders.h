#pragma once

#include "analytics/CrashReportingClient.h"
#include "analytics/PlatformAnalyticsClient.h"
#include "analytics/ProductAnalyticsClient.h"

#include <tallykit/Parameters.h>
#include <tallykit/Provider.h>

#include <memory>
#include <vector>

namespace vesperholm {

// The three services' clients, as whoever builds the game hands them down.
struct AnalyticsClients {
    std::shared_ptr<ProductAnalyticsClient> product;
    std::shared_ptr<PlatformAnalyticsClient> platform;
    std::shared_ptr<CrashReportingClient> crashes;

    // The clients of this process, each writing its own log.
    static AnalyticsClients shared();
};

// A provider in front of one service's client. All three services learn the user's id the same
// way; everything else is nothing unless a provider says otherwise.
template <class Client> class ServiceProvider : public tallykit::Provider {
public:
    explicit ServiceProvider(std::shared_ptr<Client> client) : client_(std::move(client)) {}

    void reportLaunch(const tallykit::LaunchOptions&) override {}
    void identifyUser(const std::optional<QString>& id) override {
        if (id) client_->setUserId(*id);
    }
    void recordEvent(const QString&, const std::optional<tallykit::Parameters>&) override {}
    void setUserProperties(const tallykit::UserProperties&) override {}

protected:
    const std::shared_ptr<Client> client_;
};

// Everything goes to the product-analytics service as it is; the launch initialises the service
// with the key given, else the one configured under the data root.
class ProductAnalytics final : public ServiceProvider<ProductAnalyticsClient> {
public:
    explicit ProductAnalytics(std::shared_ptr<ProductAnalyticsClient> client,
                              std::optional<QString> key = std::nullopt)
        : ServiceProvider(std::move(client)), key_(std::move(key)) {}
    void reportLaunch(const tallykit::LaunchOptions& options) override;
    void recordEvent(const QString& name,
                     const std::optional<tallykit::Parameters>& parameters) override;
    void setUserProperties(const tallykit::UserProperties& properties) override;

private:
    const std::optional<QString> key_;
};

// The platform's service takes text only: events whose keys are all text, properties as text.
class PlatformAnalytics final : public ServiceProvider<PlatformAnalyticsClient> {
public:
    using ServiceProvider::ServiceProvider;
    void recordEvent(const QString& name,
                     const std::optional<tallykit::Parameters>& parameters) override;
    void setUserProperties(const tallykit::UserProperties& properties) override;
};

// Crash reports only need to know whose they are.
class CrashReportingInstance final : public ServiceProvider<CrashReportingClient> {
public:
    using ServiceProvider::ServiceProvider;
};

// The providers launch installs, in order: product analytics (with the key given, else the
// configured one), platform analytics, crash reporting.
std::vector<std::shared_ptr<tallykit::Provider>>
analyticsProviders(const AnalyticsClients& clients,
                   std::optional<QString> productAnalyticsKey = std::nullopt);

// "saveNewEnd" carries the ending id under this predefined key rather than a text one, so only the
// product-analytics service receives that event.
inline constexpr tallykit::PredefinedKey endingParameterKey =
    tallykit::PredefinedKey::achievementId;

} // namespace vesperholm
