#include "story/XMLDataProvider.h"


#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace vesperholm {

namespace {
constexpr auto storyFileName = "Vesperholm.xml";

std::optional<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}
} // namespace

XMLDataProvider::XMLDataProvider(const QString& documentsFolder, const QString& resourcesFolder)
    : gameDocumentsPath(documentsFolder + "/" + storyFileName),
      shippedStoryPath(resourcesFolder + "/" + storyFileName) {}

std::variant<std::shared_ptr<mapvault::Mapvault>, StoryError> XMLDataProvider::load() const {
    QString path = gameDocumentsPath;
    auto bytes = readWhole(path);
    if (!bytes) {
        path = shippedStoryPath;
        bytes = readWhole(path);
    }
    if (!bytes)
        return StoryError{"Cannot start: no readable story file (looked for " + gameDocumentsPath +
                          " and " + shippedStoryPath + ")"};

    auto store = std::make_shared<mapvault::Mapvault>(bytes->toStdString());
    // Checked once here, so a broken story stops the game at once with its reason rather than on
    // some later lookup.
    if (auto problem = store->checkLayout())
        return StoryError{"Cannot start: the story file " + path + " is unusable. " +
                          QString::fromStdString(problem->message)};
    return store;
}

void stopWithStoryError(const StoryError& error) {
    std::fprintf(stderr, "%s\n", error.message.toUtf8().constData());
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace vesperholm
