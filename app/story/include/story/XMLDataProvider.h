#pragma once

#include <async/Result.h>
#include <mapvault/Mapvault.h>

#include <QByteArray>
#include <QString>

#include <memory>

namespace vesperholm {

// Finds the story: "Vesperholm.xml" in the documents folder under the data root replaces the one
// shipped with the game.
class XMLDataProvider {
public:
    XMLDataProvider(const QString& documentsFolder, const QString& resourcesFolder);

    QString gameDocumentsPath; // documents folder + "Vesperholm.xml"
    QString shippedStoryPath;  // resources root + "Vesperholm.xml"

    // The story store of the run, or why there is none, naming the file and the fault: no
    // readable story file (unavailable), one larger than any story could be or one that breaks
    // the layout a story needs (invalid).
    Result<std::shared_ptr<mapvault::Mapvault>> load() const;

    // The story load() plays, with the file it came from and its bytes: an author's story is
    // checked further before it is played, and its lines read differently.
    struct Opened {
        QString path;
        QByteArray bytes;
        std::shared_ptr<mapvault::Mapvault> store;
        bool shipped = false; // the game's own story file
    };
    Result<Opened> open() const;
    // Whether `path` names the story file shipped in `resourcesFolder` (through any link or
    // relative path).
    static bool isShippedStory(const QString& path, const QString& resourcesFolder);

    // Far above any real story (the shipped one is some hundred kilobytes), so that a wrong file
    // (a device, a disk image) is refused instead of filling the memory.
    static constexpr qint64 maximumStoryBytes = 64 * 1024 * 1024;
    // The whole file, or why not: it cannot be read, or it is larger than maximumStoryBytes.
    static Result<QByteArray> readStoryFile(const QString& path);
    // The story store over a file's bytes, or the fault in its layout that keeps it from play.
    static Result<std::shared_ptr<mapvault::Mapvault>> checkedStory(const QByteArray& bytes);
};

} // namespace vesperholm
