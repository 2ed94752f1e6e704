#include "story/XMLDataProvider.h"


#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace vesperholm {

namespace {
constexpr auto storyFileName = "Vesperholm.xml";

enum class Fault { none, unreadable, tooLarge };

// Reads with a bound rather than trusting the size: a device or a pipe has none.
Fault readBounded(const QString& path, QByteArray& bytes, QString& why) {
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

StoryError tooLarge(const QString& path) {
    return StoryError{path + " is larger than " +
                      QString::number(XMLDataProvider::maximumStoryBytes / (1024 * 1024)) +
                      " MiB, far more than a story; it is not read"};
}
} // namespace

std::variant<QByteArray, StoryError> XMLDataProvider::readStoryFile(const QString& path) {
    QByteArray bytes;
    QString why;
    switch (readBounded(path, bytes, why)) {
    case Fault::none:
        return bytes;
    case Fault::unreadable:
        return StoryError{"cannot read " + path + ": " + why};
    case Fault::tooLarge:
        return tooLarge(path);
    }
    return StoryError{};
}

XMLDataProvider::XMLDataProvider(const QString& documentsFolder, const QString& resourcesFolder)
    : gameDocumentsPath(documentsFolder + "/" + storyFileName),
      shippedStoryPath(resourcesFolder + "/" + storyFileName) {}

std::variant<std::shared_ptr<mapvault::Mapvault>, StoryError> XMLDataProvider::load() const {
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
    if (fault == Fault::tooLarge) return StoryError{"Cannot start: " + tooLarge(path).message};
    if (fault == Fault::unreadable)
        return StoryError{"Cannot start: no readable story file (looked for " + gameDocumentsPath +
                          " and " + shippedStoryPath + ")"};

    // Checked once here, so a broken story stops the game at once with its reason rather than on
    // some later lookup.
    auto checked = checkedStory(bytes);
    if (auto* problem = std::get_if<QString>(&checked))
        return StoryError{"Cannot start: the story file " + path + " is unusable. " + *problem};
    return std::get<std::shared_ptr<mapvault::Mapvault>>(checked);
}

std::variant<std::shared_ptr<mapvault::Mapvault>, QString> XMLDataProvider::checkedStory(const QByteArray& bytes) {
    auto store = std::make_shared<mapvault::Mapvault>(bytes.toStdString());
    if (auto problem = store->checkLayout()) return QString::fromStdString(problem->message);
    return store;
}

void stopWithStoryError(const StoryError& error) {
    std::fprintf(stderr, "%s\n", error.message.toUtf8().constData());
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace vesperholm
