#pragma once

#include <tallykit/Parameters.h>
#include <tallykit/Provider.h>

#include <memory>
#include <vector>

namespace vesperholm {

// The providers launch installs, in order: product analytics, platform analytics, crash reporting.
std::vector<std::shared_ptr<tallykit::Provider>> analyticsProviders();

// "saveNewEnd" carries the ending id under this predefined key rather than a text one, so only the
// product-analytics service receives that event.
inline constexpr tallykit::PredefinedKey endingParameterKey =
    tallykit::PredefinedKey::achievementId;

} // namespace vesperholm
