#pragma once

// Where a damaged settings file goes instead of being overwritten: beside it, named with the date
// and time, never over an earlier one.

#include <async/Scheduler.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <optional>

namespace vesperholm::settings {

inline QString keptAsidePath(const QString& path) {
    const QString stamp =
        async::Scheduler::shared().now().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate =
            path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    return candidate;
}

// Renames the file aside; the new path, or nothing (and the reason) when it stays where it is.
inline std::optional<QString> moveAside(const QString& path, QString* why = nullptr) {
    QFile file(path);
    const QString kept = keptAsidePath(path);
    if (file.rename(kept)) return kept;
    if (why) *why = file.errorString();
    return std::nullopt;
}

} // namespace vesperholm::settings
