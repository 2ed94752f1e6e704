#include "locator/Launch.h"

#include "locator/ServiceLocator.h"

#include <alerts/StorageProblems.h>
#include <daokit/Store.h>
#include <mapvault/Mapvault.h>
#include <notifications/Authorization.h>
#include <story/XMLDataProvider.h>
#include <records/DatabaseHelper.h>
#include <records/Records.h>
#include <utilities/Language.h>

namespace vesperholm {

Result<ServiceLocator::Options> servicesFor(const LaunchRequest& request) {
    ServiceLocator::Options services;
    services.roots = dataroot::Roots::fromEnvironment().overriddenBy(request.folders);
    services.silentAudio =
        qEnvironmentVariable("VESPERHOLM_AUDIO").compare("silent", Qt::CaseInsensitive) == 0;
    if (qEnvironmentVariable("VESPERHOLM_NOTIFICATIONS") == QLatin1String("granted"))
        services.notificationAsker = notifications::fixedAnswer(true);
    if (!request.storyFile.isEmpty()) {
        auto read = XMLDataProvider::readStoryFile(request.storyFile);
        if (!read) return read.error();
        auto checked = XMLDataProvider::checkedStory(*read);
        if (!checked)
            return Error(checked.error().kind(),
                         request.storyFile.toStdString() + ": " + checked.error().message());
        services.story = *checked;
    } else {
        auto loaded = XMLDataProvider(services.roots.documentsFolder(), services.roots.resources).load();
        if (!loaded) return loaded.error();
        services.story = *loaded;
    }
    return services;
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
