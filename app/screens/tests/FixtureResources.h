/*
 * Builds a throwaway resources folder for tests of the real window: the shipped interface tables
 * and links.json are copied into a temporary directory beside the fixture's story tables, and the
 * asset folders are linked. A test hands path() and story() to the program it opens. The object
 * must outlive that program, because the folder is deleted with it.
 */
#pragma once

// What ships, for a test over the Switch fixture story: the game's own interface tables and
// pictures, with the fixture's story tables in English and Russian.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class FixtureResources {
public:
    FixtureResources() {
        const QDir shipped(QStringLiteral(VESPERHOLM_SOURCE_RESOURCES));
        const QDir fixture(QStringLiteral(VESPERHOLM_SCREENS_FIXTURE));
        QDir root(folder.path());
        for (const char* language : {"en", "ru"}) {
            const QString strings = QStringLiteral("strings/") + QLatin1String(language);
            root.mkpath(strings);
            copy(shipped.filePath(strings + "/Localizable.ts"),
                 root.filePath(strings + "/Localizable.ts"));
            copy(fixture.filePath(strings + "/LocalizableStory.ts"),
                 root.filePath(strings + "/LocalizableStory.ts"));
        }
        copy(shipped.filePath("links.json"), root.filePath("links.json"));
        // Linked, not copied, so writing into one of these folders would change the shipped one;
        // the files copied above can be edited freely.
        for (const char* shared : {"images", "media", "fonts", "audio"})
            EXPECT_TRUE(QFile::link(shipped.filePath(QLatin1String(shared)),
                                    root.filePath(QLatin1String(shared))));
    }
    QString path() const { return folder.path(); }
    static QString story() { return QStringLiteral(VESPERHOLM_SCREENS_FIXTURE "/Switch.xml"); }

private:
    // A failed copy fails the test without stopping it. QFile::copy does not overwrite, so a
    // target must not exist yet.
    static void copy(const QString& from, const QString& to) {
        EXPECT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }
    QTemporaryDir folder;
};
