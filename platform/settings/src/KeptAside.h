#pragma once

// A damaged settings file is moved beside itself instead of being overwritten.

#include <async/Scheduler.h>
#include <dataroot/DataRoot.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <optional>

namespace vesperholm::settings {

// Renames the file aside; the new path, or nothing (and the reason) when it stays where it is.
inline std::optional<QString> moveAside(const QString& path, QString* why = nullptr) {
    QFile file(path);
    // Named for the person who finds it: the wall clock, not the story's.
    const QString kept = dataroot::keptAsidePath(path, async::Scheduler::wallClock());
    if (file.rename(kept)) return kept;
    if (why) *why = file.errorString();
    return std::nullopt;
}

} // namespace vesperholm::settings
