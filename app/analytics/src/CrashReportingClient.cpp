/*
 * Writes the user id as a JSON line to the crash-reporting log, through a client that the process
 * can share.
 */
#include "analytics/CrashReportingClient.h"

namespace vesperholm {

CrashReportingClient::CrashReportingClient() : log_("crashes.jsonl") {}

std::shared_ptr<CrashReportingClient> CrashReportingClient::shared() {
    // Made on the first call; the language makes this initialisation thread-safe.
    static auto client = std::make_shared<CrashReportingClient>();
    return client;
}

void CrashReportingClient::setUserId(const QString& id) {
    QJsonObject record = JsonLinesLog::record("setUserId");
    record["userId"] = id;
    log_.append(record);
}

} // namespace vesperholm
