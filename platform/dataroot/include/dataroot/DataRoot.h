#pragma once

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vesperholm::dataroot {

// Where the program reads and writes, settled once at launch and handed to whatever needs a path.
struct Roots {
    // Where the game keeps what it writes.
    QString data;
    // The keychain has a root of its own, so that it outlives the data root the way a keychain
    // outlives a reinstall.
    QString keychain;
    // What ships with the game: story, string tables, media.
    QString resources;

    // The platform's data and configuration folders and what ships beside the installed program,
    // else the resources/ folder of the source tree this build came from.
    static Roots standard();
    // The folders an environment names ($VESPERHOLM_HOME, $VESPERHOLM_KEYCHAIN,
    // $VESPERHOLM_RESOURCES), empty where unset: a program's main hands its own over, and
    // `standard().overriddenBy(fromEnvironment(...))` is where it keeps things.
    static Roots fromEnvironment(const QProcessEnvironment& environment);
    // Each given folder replaces this one's.
    Roots overriddenBy(const Roots& given) const;

    // The folders, made when missing.
    QString dataFolder() const;
    QString keychainFolder() const;
    // Story files here replace the shipped story.
    QString documentsFolder() const;
    // The interface string tables.
    QString stringsFolder() const;
    QString audioFolder() const;
};

// Where a damaged file is kept instead of being lost: "<file>.damaged-<date and time>", with a
// number after it when that name is taken by the file or by any of its companions (the name plus
// each suffix, such as a database's "-wal").
QString keptAsidePath(const QString& path, const QDateTime& now,
                      const QStringList& suffixes = {QString()});

} // namespace vesperholm::dataroot
