#pragma once

#include "analytics/JsonLinesLog.h"

#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace vesperholm {

// The product-analytics service: events with properties, user properties, a user id and a device
// identifier; its log is product.jsonl.
//
// Nothing is sent before the client is initialised with a valid key. Calls made before that are
// held (the newest `heldLimit`) and sent once it is; a missing or malformed key turns the client
// off for the run, drops what was held and says so once, without the key.
class ProductAnalyticsClient {
public:
    static constexpr std::size_t heldLimit = 256;

    ProductAnalyticsClient();
    static std::shared_ptr<ProductAnalyticsClient> shared();

    // Prefer the advertising identifier as the device identifier when initialising.
    void useAdvertisingIdForDeviceId();
    bool initialize(const std::optional<QString>& apiKey);
    bool isInitialized() const;
    // Empty until initialised. Without an advertising identifier it is an id of this installation,
    // kept under the data root.
    QString deviceId() const;

    void setUserId(const QString& id);
    void setUserProperties(const QJsonObject& properties);
    void logEvent(const QString& name, const std::optional<QJsonObject>& properties);

private:
    enum class State { waiting, on, off };
    void send(QJsonObject record);

    mutable std::mutex lock_;
    State state_ = State::waiting;
    bool useAdvertisingId_ = false;
    bool refusalReported_ = false;
    QString deviceId_;
    std::deque<QJsonObject> held_;
    JsonLinesLog log_;
};

} // namespace vesperholm
