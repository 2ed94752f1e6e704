#include "daokit/Configuration.h"

#include <dataroot/DataRoot.h>

namespace vesperholm::daokit {

Configuration Configuration::defaultConfiguration() {
    return {dataroot::dataRoot() + QStringLiteral("/records.sqlite")};
}

} // namespace vesperholm::daokit
