#pragma once

// How the tracker's values look to the services behind the providers.

#include <tallykit/Parameters.h>

#include <QJsonObject>
#include <QJsonValue>

namespace vesperholm::analyticsforms {

// Parameters keyed by their names (a predefined key by its name for services that need text).
QJsonObject json(const tallykit::Parameters& parameters);
QJsonObject json(const tallykit::UserProperties& properties);

// "true"/"false", decimal integers, texts as they are, lists joined with commas.
QString textForm(const tallykit::PropertyValue& value);

} // namespace vesperholm::analyticsforms
