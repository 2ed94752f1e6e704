#include "dataroot/DataRoot.h"

#include <QDir>
#include <QStandardPaths>

namespace vesperholm::dataroot {

namespace {
QString ensured(const QString& path) {
    QDir().mkpath(path);
    return QDir(path).absolutePath();
}

QString fromEnvironment(const char* name, const QString& fallback) {
    QString value = qEnvironmentVariable(name);
    return ensured(value.isEmpty() ? fallback : value);
}

QString platformData() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vesperholm";
}
} // namespace

QString dataRoot() { return fromEnvironment("VESPERHOLM_HOME", platformData()); }

QString documentsFolder() { return ensured(dataRoot() + "/Documents"); }

QString keychainRoot() {
    return fromEnvironment("VESPERHOLM_KEYCHAIN",
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               "/Vesperholm/keychain");
}

QString resourcesRoot() {
    QString value = qEnvironmentVariable("VESPERHOLM_RESOURCES");
    return QDir(value.isEmpty() ? QStringLiteral(VESPERHOLM_SOURCE_RESOURCES) : value).absolutePath();
}

} // namespace vesperholm::dataroot
