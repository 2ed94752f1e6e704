/*
 * Supplies the process-wide remote-configuration client and its offline implementation. The
 * offline client logs each call, then answers from a background task with a fixed outcome: nothing
 * changed, or the fetch failed. Settings and defaults are written to the log but not kept.
 */
#include "analytics/OfflineRemoteConfig.h"

#include <async/Futures.h>

#include <QJsonArray>

#include <mutex>

namespace vesperholm {

namespace {
std::mutex sharedLock;
// Call with sharedLock held: the reference is to the shared slot itself, not a copy.
std::shared_ptr<RemoteConfigClient>& sharedClient() {
    static std::shared_ptr<RemoteConfigClient> client;
    return client;
}
} // namespace

std::shared_ptr<RemoteConfigClient> RemoteConfigClient::shared() {
    std::lock_guard guard(sharedLock);
    auto& client = sharedClient();
    // Made under the lock, so two first callers cannot create two clients. A client set earlier is
    // returned instead.
    if (!client) client = std::make_shared<OfflineRemoteConfig>();
    return client;
}

void RemoteConfigClient::setShared(std::shared_ptr<RemoteConfigClient> client) {
    std::lock_guard guard(sharedLock);
    // Holders of the previous client keep it, as they have their own pointer. After a null, the
    // next shared() makes a new offline client.
    sharedClient() = std::move(client);
}

OfflineRemoteConfig::OfflineRemoteConfig() : log_("remote-config.jsonl") {}

void OfflineRemoteConfig::setSettings(const Settings& settings) {
    QJsonObject record = JsonLinesLog::record("setSettings");
    record["minimumFetchInterval"] = qint64(settings.minimumFetchInterval.count());
    record["fetchTimeout"] = qint64(settings.fetchTimeout.count());
    log_.append(record);
}

void OfflineRemoteConfig::setDefaults(const QVariantMap& defaults) {
    QJsonObject record = JsonLinesLog::record("setDefaults");
    // Only the names of the defaults are logged, not their values.
    record["keys"] = QJsonArray::fromStringList(defaults.keys());
    log_.append(record);
}

void OfflineRemoteConfig::activate(std::function<void(bool)> completion) {
    QJsonObject record = JsonLinesLog::record("activate");
    record["changed"] = false;
    log_.append(record);
    // A null completion, which OnlineConfig passes at start-up, still logs the call but queues
    // nothing.
    if (completion) async::dispatch(false, [completion] { completion(false); });
}

void OfflineRemoteConfig::fetch(std::chrono::seconds expiration,
                                std::function<void(FetchStatus)> completion) {
    QJsonObject record = JsonLinesLog::record("fetch");
    record["expiration"] = qint64(expiration.count());
    record["status"] = "failure";
    log_.append(record);
    // On this status OnlineConfig finishes without activating.
    if (completion) async::dispatch(false, [completion] { completion(FetchStatus::failure); });
}

} // namespace vesperholm
