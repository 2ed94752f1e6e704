#pragma once

#include <QString>

#include <optional>

namespace vesperholm {

// Where the analytics services find their settings. Keys belong to the game's accounts with those
// services, so they come from the environment or the data root, never from the source, and are
// never written out in the clear.
class AnalyticsConfiguration {
public:
    // Set for a run; wins over the file.
    static constexpr const char* productAnalyticsKeyVariable = "VESPERHOLM_PRODUCT_ANALYTICS_KEY";
    // <data root>/analytics/config.json, {"productAnalyticsKey": "..."}.
    static QString configFile();

    // The configured key, trimmed; nothing when neither place has one. Not yet validated.
    static std::optional<QString> productAnalyticsKey();
    // 32 lowercase hexadecimal characters.
    static bool isValidProductAnalyticsKey(const QString& key);
    // Enough to tell two keys apart in a log, not enough to use one.
    static QString fingerprint(const QString& key);
};

} // namespace vesperholm
