/*
 * Always answers with no identifier, so callers take their fallback.
 */
#include "analytics/AdvertisingIdentifier.h"

namespace vesperholm {

std::optional<QString> advertisingIdentifier() {
    return std::nullopt;
}

} // namespace vesperholm
