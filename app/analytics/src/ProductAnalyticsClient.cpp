/*
 * Logs product-analytics records once a valid key has switched the client on. The public calls
 * build a stamped record and pass it to send(), which appends, holds or drops it according to the
 * state; initialize() sets that state and empties the queue either way. One mutex covers state,
 * queue and device id, and it stays locked during the log writes, so held records go out ahead of
 * newer ones.
 */
#include "analytics/ProductAnalyticsClient.h"

#include "analytics/AdvertisingIdentifier.h"
#include "analytics/AnalyticsConfiguration.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUuid>

namespace vesperholm {

namespace {
Q_LOGGING_CATEGORY(productLog, "vesperholm.analytics.product")

// The installation's own device id, made once and kept so every run reports the same device.
QString installationId() {
    // Without an analytics folder the path is empty and neither file opens, so the new id is
    // returned but not stored.
    QString path = analyticsFile(QStringLiteral("device-id"));
    QFile stored(path);
    if (stored.open(QIODevice::ReadOnly)) {
        QUuid id = QUuid::fromString(QString::fromLatin1(stored.readAll()).trimmed());
        // Content that is not a UUID parses as null and falls through to a new id, which replaces
        // the file.
        if (!id.isNull()) return id.toString(QUuid::WithoutBraces);
    }
    QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // QSaveFile puts the file in place only at commit, so a crash midway leaves no half-written
    // id.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(id.toLatin1());
        file.commit();
    }
    return id;
}
} // namespace

ProductAnalyticsClient::ProductAnalyticsClient() : log_("product.jsonl") {}

std::shared_ptr<ProductAnalyticsClient> ProductAnalyticsClient::shared() {
    static auto client = std::make_shared<ProductAnalyticsClient>();
    return client;
}

void ProductAnalyticsClient::useAdvertisingIdForDeviceId() {
    std::lock_guard guard(lock_);
    useAdvertisingId_ = true;
}

bool ProductAnalyticsClient::initialize(const std::optional<QString>& apiKey) {
    std::lock_guard guard(lock_);
    // Once on, the client stays on: a further call, even with a bad key, changes nothing and keeps
    // the device id. The off state does not return here, so a valid key given later still switches
    // the client on.
    if (state_ == State::on) return true;
    if (!apiKey || !AnalyticsConfiguration::isValidProductAnalyticsKey(*apiKey)) {
        state_ = State::off;
        held_.clear();
        if (!refusalReported_)
            qCWarning(productLog).noquote()
                << (apiKey ? "Product analytics is off: the configured key is not 32 lowercase "
                             "hexadecimal characters"
                           : QString("Product analytics is off: no key in %1 or %2")
                                 .arg(AnalyticsConfiguration::productAnalyticsKeyVariable,
                                      AnalyticsConfiguration::configFile()));
        refusalReported_ = true;
        return false;
    }

    // The preference counts only if an identifier exists; otherwise the stored installation id is
    // used.
    std::optional<QString> advertising = useAdvertisingId_ ? advertisingIdentifier() : std::nullopt;
    deviceId_ = advertising ? *advertising : installationId();
    QString fingerprint = AnalyticsConfiguration::fingerprint(*apiKey);
    qCInfo(productLog).noquote() << "Product analytics on, key fingerprint" << fingerprint;

    QJsonObject record = JsonLinesLog::record("initialize");
    record["deviceId"] = deviceId_;
    record["keyFingerprint"] = fingerprint;
    // Written before the held records, so this line precedes them in the log although their time
    // stamps are earlier.
    log_.append(record);
    state_ = State::on;
    // Appends directly rather than through send(), which would lock the same non-recursive mutex
    // again.
    for (const auto& held : held_)
        log_.append(held);
    held_.clear();
    return true;
}

bool ProductAnalyticsClient::isInitialized() const {
    std::lock_guard guard(lock_);
    return state_ == State::on;
}

QString ProductAnalyticsClient::deviceId() const {
    std::lock_guard guard(lock_);
    return deviceId_;
}

void ProductAnalyticsClient::setUserId(const QString& id) {
    QJsonObject record = JsonLinesLog::record("setUserId");
    record["userId"] = id;
    send(std::move(record));
}

void ProductAnalyticsClient::setUserProperties(const QJsonObject& properties) {
    QJsonObject record = JsonLinesLog::record("setUserProperties");
    record["properties"] = properties;
    send(std::move(record));
}

void ProductAnalyticsClient::logEvent(const QString& name,
                                      const std::optional<QJsonObject>& properties) {
    QJsonObject record = JsonLinesLog::record("logEvent");
    record["name"] = name;
    // The member is left out when there are no properties, which keeps that apart from an empty
    // object.
    if (properties) record["properties"] = *properties;
    send(std::move(record));
}

void ProductAnalyticsClient::send(QJsonObject record) {
    // The record keeps the time of the call even when it waits for initialisation.
    std::lock_guard guard(lock_);
    switch (state_) {
    case State::on:
        log_.append(record);
        break;
    case State::waiting:
        // With 256 records held, the oldest goes before the 257th is added, so the newest 256
        // remain in call order.
        if (held_.size() == heldLimit) held_.pop_front();
        held_.push_back(std::move(record));
        break;
    case State::off:
        break;
    }
}

} // namespace vesperholm
