#pragma once

#include "analytics/JsonLinesLog.h"

#include <QString>

#include <memory>

namespace vesperholm {

// The crash-reporting service; the game only tells it who the user is. Its log is crashes.jsonl.
class CrashReportingClient {
public:
    CrashReportingClient();
    static std::shared_ptr<CrashReportingClient> shared();

    void setUserId(const QString& id);

private:
    JsonLinesLog log_;
};

} // namespace vesperholm
