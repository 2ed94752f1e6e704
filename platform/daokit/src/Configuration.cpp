/*
 * Places the database at records.sqlite inside the data folder the caller names.
 */
#include "daokit/Configuration.h"

#include <QDir>

namespace vesperholm::daokit {

Configuration Configuration::inFolder(const QString& dataFolder) {
    return {QDir(dataFolder).filePath(QStringLiteral("records.sqlite"))};
}

} // namespace vesperholm::daokit
