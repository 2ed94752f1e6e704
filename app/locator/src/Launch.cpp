#include "locator/Launch.h"

#include "locator/ServiceLocator.h"

#include <alerts/StorageProblems.h>
#include <daokit/Store.h>
#include <mapvault/Mapvault.h>
#include <notifications/Authorization.h>
#include <story/StoryTexts.h>
#include <story/XMLDataProvider.h>
#include <storytool/StoryCheck.h>
#include <records/DatabaseHelper.h>
#include <records/Records.h>
#include <utilities/Language.h>

#include <QFileInfo>

namespace vesperholm {

Result<ServiceLocator::Options> servicesFor(const LaunchRequest& request) {
    ServiceLocator::Options services;
    services.roots = dataroot::Roots::fromEnvironment().overriddenBy(request.folders);
    services.silentAudio =
        qEnvironmentVariable("VESPERHOLM_AUDIO").compare("silent", Qt::CaseInsensitive) == 0;
    if (qEnvironmentVariable("VESPERHOLM_NOTIFICATIONS") == QLatin1String("granted"))
        services.notificationAsker = notifications::fixedAnswer(true);
    QString path;
    QByteArray bytes;
    bool shipped = false;
    if (!request.storyFile.isEmpty()) {
        auto read = XMLDataProvider::readStoryFile(request.storyFile);
        if (!read) return read.error();
        auto checked = XMLDataProvider::checkedStory(*read);
        if (!checked)
            return Error(checked.error().kind(),
                         request.storyFile.toStdString() + ": " + checked.error().message());
        services.story = *checked;
        path = request.storyFile;
        bytes = *read;
        shipped = XMLDataProvider::isShippedStory(path, services.roots.resources);
    } else {
        auto opened = XMLDataProvider(services.roots.documentsFolder(), services.roots.resources).open();
        if (!opened) return opened.error();
        services.story = opened->store;
        path = opened->path;
        bytes = opened->bytes;
        shipped = opened->shipped;
    }
    if (!shipped) {
        auto playable = playableStory(bytes, path, true, request.playBroken);
        if (!playable) return playable.error();
        services.story = *playable;
        // An author's words, from the tables beside the story when the author keeps some.
        services.storyTexts = StoryTexts::authors(QFileInfo(path).absolutePath() + QStringLiteral("/strings"));
    }
    return services;
}

Result<std::shared_ptr<mapvault::Mapvault>> playableStory(const QByteArray& bytes, const QString& path,
                                                          bool authors, bool playBroken) {
    auto checked = XMLDataProvider::checkedStory(bytes);
    if (!checked) return Error(checked.error().kind(), path.toStdString() + ": " + checked.error().message());
    if (!authors) return checked;
    auto refusal = storytool::refusalToPlay(bytes.toStdString(), path.toStdString());
    if (!refusal) return checked;
    if (!playBroken) return Error(Error::Kind::invalid, "Cannot start: " + *refusal);
    return checked;
}

RecordsAtLaunch openRecordsAtLaunch(const QString& dataFolder) {
    RecordsAtLaunch result;
    const auto configuration = DatabaseHelper::configuration(dataFolder);
    const auto opened = DatabaseHelper::openOrReset(configuration);
    if (!opened) {
        const QString path = daokit::Store::forConfiguration(configuration)->configuration().path;
        result.failure = opened.error().kind() == Error::Kind::locked
                             ? localized(QStringLiteral("storage.locked")).arg(path)
                             : localized(QStringLiteral("storage.unavailable"))
                                   .arg(path, QString::fromStdString(opened.error().message()));
        return result;
    }
    result.records = opened->records;
    result.keptAs = opened->keptAs;
    result.newestMoment = result.records->newestMoment();
    return result;
}

StoryAtLaunch storyAtLaunch(const ServiceLocator& locator) {
    return locator.records->empty() ? StoryAtLaunch::fresh : StoryAtLaunch::underWay;
}

void reportRecordsAtLaunch(ServiceLocator& locator, const RecordsAtLaunch& records) {
    if (records.keptAs)
        locator.storageProblems->report(StorageProblems::Kind::recordsDamaged,
                                        QStringLiteral("kept as ") + *records.keptAs);
}

} // namespace vesperholm
