#pragma once

#include <QString>

namespace vesperholm::daokit {

// Where a store keeps its database file.
struct Configuration {
    QString path;

    // "records.sqlite" in the given folder (the data root).
    static Configuration inFolder(const QString& dataFolder);
};

} // namespace vesperholm::daokit
