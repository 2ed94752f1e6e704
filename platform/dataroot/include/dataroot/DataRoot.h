#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vesperholm::dataroot {

// Where the game keeps what it writes. $VESPERHOLM_HOME when set, else the platform's data folder
// for Vesperholm. Created on first use.
QString dataRoot();
// Story files here replace the shipped story.
QString documentsFolder();
// The keychain has a root of its own ($VESPERHOLM_KEYCHAIN when set), so that it outlives the data
// root the way a keychain outlives a reinstall.
QString keychainRoot();

// What ships with the game (story, string tables, media): $VESPERHOLM_RESOURCES when set, else the
// resources/ folder of the source tree this build came from.
QString resourcesRoot();

// Where a damaged file is kept instead of being lost: "<file>.damaged-<date and time>", with a
// number after it when that name is taken by the file or by any of its companions (the name plus
// each suffix, such as a database's "-wal").
QString keptAsidePath(const QString& path, const QDateTime& now,
                      const QStringList& suffixes = {QString()});

} // namespace vesperholm::dataroot
