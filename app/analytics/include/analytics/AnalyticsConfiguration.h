#pragma once

#include <QString>

#include <optional>

namespace vesperholm {

// Where the analytics services find their settings. Keys belong to the game's accounts with those
// services, so they come from the program's environment or the data root, never from the source,
// and are never written out in the clear.
class AnalyticsConfiguration {
public:
    // Where a program's main takes a key for its run from; it wins over the file.
    static constexpr const char* productAnalyticsKeyVariable = "VESPERHOLM_PRODUCT_ANALYTICS_KEY";
    // <data root>/analytics/config.json, {"productAnalyticsKey": "..."}.
    static QString configFile();

    // The key given for this run (its program's environment has one) when there is one, else the
    // file's; trimmed; nothing when neither has one. Not yet validated.
    static std::optional<QString> productAnalyticsKey(const std::optional<QString>& given);
    // 32 lowercase hexadecimal characters.
    static bool isValidProductAnalyticsKey(const QString& key);
    // Enough to tell two keys apart in a log, not enough to use one.
    static QString fingerprint(const QString& key);
};

} // namespace vesperholm
