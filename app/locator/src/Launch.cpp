/*
 * Settles what the program starts from: the options its services are built with, whether the
 * stored records open, and whether a story is under way. The options and the opening need no
 * locator, so a bad story file or a locked store can be told before one is built. The remaining
 * two functions work through a built locator.
 */
#include "locator/Launch.h"

#include "locator/ServiceLocator.h"

#include <alerts/StorageProblems.h>
#include <daokit/Store.h>
#include <mapvault/Mapvault.h>
#include <notifications/Authorization.h>
#include <story/XMLDataProvider.h>
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/MessagesService.h>
#include <utilities/Language.h>

namespace vesperholm {

std::variant<ServiceLocator::Options, QString> servicesFor(const LaunchRequest& request) {
    ServiceLocator::Options services;
    services.roots = dataroot::Roots::fromEnvironment().overriddenBy(request.folders);
    // Any case of the word counts here, while "granted" below must match exactly. An unset
    // variable reads as empty and changes nothing.
    services.silentAudio =
        qEnvironmentVariable("VESPERHOLM_AUDIO").compare("silent", Qt::CaseInsensitive) == 0;
    if (qEnvironmentVariable("VESPERHOLM_NOTIFICATIONS") == QLatin1String("granted"))
        services.notificationAsker = notifications::fixedAnswer(true);
    if (!request.storyFile.isEmpty()) {
        auto read = XMLDataProvider::readStoryFile(request.storyFile);
        if (auto* error = std::get_if<StoryError>(&read)) return error->message;
        auto checked = XMLDataProvider::checkedStory(std::get<QByteArray>(read));
        if (auto* problem = std::get_if<QString>(&checked)) return request.storyFile + ": " + *problem;
        services.story = std::get<std::shared_ptr<mapvault::Mapvault>>(checked);
    }
    return services;
}

RecordsAtLaunch openRecordsAtLaunch(const QString& dataFolder) {
    RecordsAtLaunch result;
    const auto opened = DatabaseHelper::openOrReset(DatabaseHelper::configuration(dataFolder));
    if (opened.outcome == DatabaseHelper::OpenResult::Outcome::unavailable) {
        // The two-argument arg fills both places in one pass, so a "%1" inside the path is not
        // replaced by the error.
        result.failure =
            opened.locked
                ? localized(QStringLiteral("storage.locked")).arg(opened.path)
                : localized(QStringLiteral("storage.unavailable")).arg(opened.path, opened.error);
        return result;
    }
    if (opened.outcome == DatabaseHelper::OpenResult::Outcome::damagedSetAside)
        result.keptAs = opened.keptAs;
    // Asked only once the store has opened; an unavailable one has returned above.
    result.newestMoment = DatabaseHelper::newestStoredMoment(
        daokit::Store::forConfiguration(DatabaseHelper::configuration(dataFolder)));
    return result;
}

StoryAtLaunch storyAtLaunch(const ServiceLocator& locator) {
    const auto messages = locator.messagesService->dao.fetchNowOrFail();
    const auto artefacts = locator.artifactsService->dao.fetchNowOrFail();
    // A failed read must not pass for an empty store, or a game under way would open on the start
    // menu. With both read, no messages and one artefact already give underWay.
    if (!messages || !artefacts) return StoryAtLaunch::unreadable;
    return messages->empty() && artefacts->empty() ? StoryAtLaunch::fresh : StoryAtLaunch::underWay;
}

void reportRecordsAtLaunch(ServiceLocator& locator, const RecordsAtLaunch& records) {
    if (records.keptAs)
        locator.storageProblems->report(StorageProblems::Kind::recordsDamaged,
                                        QStringLiteral("kept as ") + *records.keptAs);
}

} // namespace vesperholm
