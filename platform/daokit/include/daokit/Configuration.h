#pragma once

#include <QString>

namespace vesperholm::daokit {

// Where a store keeps its database file.
struct Configuration {
    QString path;

    // "records.sqlite" in the data root.
    static Configuration defaultConfiguration();
};

} // namespace vesperholm::daokit
