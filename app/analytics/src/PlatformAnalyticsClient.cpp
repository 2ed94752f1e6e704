/*
 * Turns each call into one JSON object, stamped as the call is made, and appends it straight to
 * the platform log. There is no queue or on/off state, so the lock inside the append is enough for
 * calls from several threads.
 */
#include "analytics/PlatformAnalyticsClient.h"

namespace vesperholm {

PlatformAnalyticsClient::PlatformAnalyticsClient() : log_("platform.jsonl") {}

std::shared_ptr<PlatformAnalyticsClient> PlatformAnalyticsClient::shared() {
    static auto client = std::make_shared<PlatformAnalyticsClient>();
    return client;
}

void PlatformAnalyticsClient::setUserId(const QString& id) {
    QJsonObject record = JsonLinesLog::record("setUserId");
    record["userId"] = id;
    log_.append(record);
}

void PlatformAnalyticsClient::setUserProperty(const QString& name, const QString& value) {
    QJsonObject record = JsonLinesLog::record("setUserProperty");
    record["name"] = name;
    record["value"] = value;
    log_.append(record);
}

void PlatformAnalyticsClient::logEvent(const QString& name, const QJsonObject& parameters) {
    QJsonObject record = JsonLinesLog::record("logEvent");
    record["name"] = name;
    record["parameters"] = parameters;
    // Until an analytics folder is set, the append fails and the event is dropped.
    log_.append(record);
}

} // namespace vesperholm
