#pragma once

#include "tallykit/Parameters.h"

#include <optional>

namespace vesperholm::tallykit {

// One analytics service behind the tracker. Calls arrive on whatever thread the tracker was
// called on, one at a time; a provider must not call the tracker back.
class Provider {
public:
    virtual ~Provider() = default;

    virtual void reportLaunch(const LaunchOptions& options) = 0;
    // No id means "nobody known"; it never clears an id set before.
    virtual void identifyUser(const std::optional<QString>& id) = 0;
    virtual void recordEvent(const QString& name, const std::optional<Parameters>& parameters) = 0;
    virtual void setUserProperties(const UserProperties& properties) = 0;
};

} // namespace vesperholm::tallykit
