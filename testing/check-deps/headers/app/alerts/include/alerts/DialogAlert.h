/*
 * Declares a function that returns a panekit alert model by value.
 */
#pragma once

#include <panekit/Dialogs.h>

namespace alerts {
panekit::AlertViewModel dialogAlert();
}
