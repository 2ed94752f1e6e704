#pragma once

#include "analytics/JsonLinesLog.h"

#include <QJsonObject>
#include <QString>

#include <memory>

namespace vesperholm {

// The app platform's own analytics service: text user properties, a user id, events with
// parameters. Its log is platform.jsonl. Safe from any thread.
class PlatformAnalyticsClient {
public:
    PlatformAnalyticsClient();
    static std::shared_ptr<PlatformAnalyticsClient> shared();

    void setUserId(const QString& id);
    void setUserProperty(const QString& name, const QString& value);
    void logEvent(const QString& name, const QJsonObject& parameters);

private:
    JsonLinesLog log_;
};

} // namespace vesperholm
