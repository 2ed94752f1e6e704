#include "story/XMLDataProvider.h"

#include <QFile>
#include <QFileInfo>

namespace vesperholm {

namespace {
constexpr auto storyFileName = "Vesperholm.xml";

enum class Fault { none, unreadable, tooLarge, notAFile };

// Reads with a bound rather than trusting the size. A pipe, a device or a folder is no story: a
// pipe would keep the open waiting for a writer that may never come.
Fault readBounded(const QString& path, QByteArray& bytes, QString& why) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return Fault::notAFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return Fault::unreadable;
    }
    bytes = file.read(XMLDataProvider::maximumStoryBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return Fault::unreadable;
    }
    return bytes.size() > XMLDataProvider::maximumStoryBytes ? Fault::tooLarge : Fault::none;
}

Error failure(Error::Kind kind, const QString& message) {
    return Error(kind, message.toStdString());
}

QString tooLarge(const QString& path) {
    return path + " is larger than " +
           QString::number(XMLDataProvider::maximumStoryBytes / (1024 * 1024)) +
           " MiB, far more than a story; it is not read";
}

QString notAFile(const QString& path) {
    return path +
           " is not a regular file (a pipe, a device or a folder); a story is read from a file";
}
} // namespace

Result<QByteArray> XMLDataProvider::readStoryFile(const QString& path) {
    QByteArray bytes;
    QString why;
    switch (readBounded(path, bytes, why)) {
    case Fault::none:
        return bytes;
    case Fault::unreadable:
        return failure(Error::Kind::unavailable, "cannot read " + path + ": " + why);
    case Fault::notAFile:
        return failure(Error::Kind::invalid, notAFile(path));
    case Fault::tooLarge:
        break;
    }
    return failure(Error::Kind::invalid, tooLarge(path));
}

XMLDataProvider::XMLDataProvider(const QString& documentsFolder, const QString& resourcesFolder)
    : gameDocumentsPath(documentsFolder + "/" + storyFileName),
      shippedStoryPath(resourcesFolder + "/" + storyFileName) {}

Result<std::shared_ptr<mapvault::Mapvault>> XMLDataProvider::load() const {
    auto opened = open();
    if (!opened) return opened.error();
    return opened->store;
}

bool XMLDataProvider::isShippedStory(const QString& path, const QString& resourcesFolder) {
    const QString shipped = QFileInfo(resourcesFolder + "/" + storyFileName).canonicalFilePath();
    return !shipped.isEmpty() && QFileInfo(path).canonicalFilePath() == shipped;
}

Result<XMLDataProvider::Opened> XMLDataProvider::open() const {
    QString path = gameDocumentsPath;
    QByteArray bytes;
    QString why;
    Fault fault = readBounded(path, bytes, why);
    // No story in the documents leaves the shipped one; one too large to be a story is a mistake
    // worth saying, not a reason to play another.
    if (fault == Fault::unreadable) {
        path = shippedStoryPath;
        fault = readBounded(path, bytes, why);
    }
    if (fault == Fault::tooLarge)
        return failure(Error::Kind::invalid, "Cannot start: " + tooLarge(path));
    if (fault == Fault::notAFile)
        return failure(Error::Kind::invalid, "Cannot start: " + notAFile(path));
    if (fault == Fault::unreadable)
        return failure(Error::Kind::unavailable,
                       "Cannot start: no readable story file (looked for " + gameDocumentsPath +
                           " and " + shippedStoryPath + ")");

    // Checked once here, so a broken story stops the launch at once with its reason rather than
    // on some later lookup.
    auto checked = checkedStory(bytes);
    if (!checked)
        return failure(Error::Kind::invalid, "Cannot start: the story file " + path +
                                                 " is unusable. " +
                                                 QString::fromStdString(checked.error().message()));
    return Opened{path, bytes, *checked, path == shippedStoryPath};
}

Result<std::shared_ptr<mapvault::Mapvault>> XMLDataProvider::checkedStory(const QByteArray& bytes) {
    auto store = std::make_shared<mapvault::Mapvault>(bytes.toStdString());
    if (auto problem = store->checkLayout()) return Error(Error::Kind::invalid, problem->message);
    return store;
}

} // namespace vesperholm
