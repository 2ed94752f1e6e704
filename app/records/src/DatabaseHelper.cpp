#include "records/DatabaseHelper.h"

#include <daokit/Store.h>

#include <QDebug>

namespace vesperholm {

daokit::Configuration DatabaseHelper::defaultConfiguration() {
    return daokit::Configuration::defaultConfiguration();
}

bool DatabaseHelper::openOrReset() {
    auto error = daokit::Store::check(defaultConfiguration());
    if (!error) return true;
    QString line =
        QStringLiteral(
            "The record database could not be opened and is deleted; the game starts afresh: ") +
        QString::fromStdString(*error);
    qWarning().noquote() << line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    deleteStoreFile();
    return false;
}

void DatabaseHelper::deleteStoreFile() {
    auto configuration = defaultConfiguration();
    if (!configuration.path.isEmpty()) daokit::Store::removeFiles(configuration);
}

} // namespace vesperholm
