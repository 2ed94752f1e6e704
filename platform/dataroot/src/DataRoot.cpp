#include "dataroot/DataRoot.h"

#include <QDir>
#include <QFileInfo>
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

QString keptAsidePath(const QString& path, const QDateTime& now, const QStringList& suffixes) {
    const QString stamp = now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        QString candidate = path + QStringLiteral(".damaged-") + stamp;
        if (n > 1) candidate += QLatin1Char('-') + QString::number(n);
        bool free = true;
        for (const auto& suffix : suffixes) free = free && !QFileInfo::exists(candidate + suffix);
        if (free) return candidate;
    }
}

} // namespace vesperholm::dataroot
