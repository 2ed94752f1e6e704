/*
 * Works out the folders the program uses and makes the writable ones on demand. standard() gives
 * the defaults, fromEnvironment() reads overrides and overriddenBy() merges the two; none of them
 * creates a folder. The data, keychain and documents accessors create theirs when asked, while the
 * strings and audio ones only build a path below resources. keptAsidePath() stands apart: it picks
 * an unused name and leaves moving the file to its caller.
 */
#include "dataroot/DataRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vesperholm::dataroot {

namespace {
QString ensured(const QString& path) {
    QDir().mkpath(path);
    return QDir(path).absolutePath();
}

// What ships: beside an installed program (share/vesperholm/resources), else the source tree's.
QString shippedResources() {
    // applicationDirPath() needs the application object. A program in /opt/v/bin gives
    // /opt/v/share/vesperholm/resources, taken only when "strings" exists in it.
    if (QCoreApplication::instance()) {
        const QString installed = QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral("../share/vesperholm/resources"));
        if (QFileInfo::exists(installed + QStringLiteral("/strings")))
            return QDir::cleanPath(installed);
    }
    return QStringLiteral(VESPERHOLM_SOURCE_RESOURCES);
}
} // namespace

Roots Roots::standard() {
    using Paths = QStandardPaths;
    return Roots{
        QDir(Paths::writableLocation(Paths::GenericDataLocation) + "/Vesperholm").absolutePath(),
        QDir(Paths::writableLocation(Paths::GenericConfigLocation) + "/Vesperholm/keychain")
            .absolutePath(),
        QDir(shippedResources()).absolutePath()};
}

Roots Roots::fromEnvironment(const QProcessEnvironment& environment) {
    return Roots{environment.value(QStringLiteral("VESPERHOLM_HOME")),
                 environment.value(QStringLiteral("VESPERHOLM_KEYCHAIN")),
                 environment.value(QStringLiteral("VESPERHOLM_RESOURCES"))};
}

Roots Roots::overriddenBy(const Roots& given) const {
    auto pick = [](const QString& mine, const QString& theirs) {
        // Empty means not given. A relative folder is resolved against the working directory now,
        // so a later change of directory does not move it.
        return theirs.isEmpty() ? mine : QDir(theirs).absolutePath();
    };
    return Roots{pick(data, given.data), pick(keychain, given.keychain),
                 pick(resources, given.resources)};
}

QString Roots::dataFolder() const {
    return ensured(data);
}

QString Roots::keychainFolder() const {
    return ensured(keychain);
}

QString Roots::documentsFolder() const {
    return ensured(data + "/Documents");
}

QString Roots::stringsFolder() const {
    return QDir(resources).filePath(QStringLiteral("strings"));
}

QString Roots::audioFolder() const {
    return QDir(resources).filePath(QStringLiteral("audio"));
}

QString keptAsidePath(const QString& path, const QDateTime& now, const QStringList& suffixes) {
    const QString stamp = now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The stamp counts whole seconds, so a second copy set aside within the same second needs
    // another name: after x.damaged-STAMP comes x.damaged-STAMP-2. One existing companion is
    // enough to reject a candidate.
    for (int n = 1;; ++n) {
        QString candidate = path + QStringLiteral(".damaged-") + stamp;
        if (n > 1) candidate += QLatin1Char('-') + QString::number(n);
        bool free = true;
        for (const auto& suffix : suffixes)
            free = free && !QFileInfo::exists(candidate + suffix);
        if (free) return candidate;
    }
}

} // namespace vesperholm::dataroot
