/*
 * Turns a program's environment and command line into what the service locator is built from.
 * LaunchOptions::request checks the options and fills a LaunchRequest, servicesFor merges the
 * folders and reads the story, and prepareLaunch then adds the string tables and the opened
 * records. Bad input and failed reads come back as an error or a failure message instead of ending
 * the process, so the caller must look at each result before going on. Once the locator exists,
 * reportRecordsAtLaunch tells of a damaged store that was set aside.
 */
#include "locator/Launch.h"

#include "locator/ServiceLocator.h"

#include <alerts/StorageProblems.h>
#include <analytics/AnalyticsConfiguration.h>
#include <daokit/Store.h>
#include <mapvault/Mapvault.h>
#include <notifications/Authorization.h>
#include <records/DatabaseHelper.h>
#include <records/Records.h>
#include <settings/DefaultsStore.h>
#include <story/StoryTexts.h>
#include <story/XMLDataProvider.h>
#include <storytool/StoryCheck.h>
#include <utilities/StringTables.h>

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace vesperholm {

namespace {

// The story check's refusal of an author's story whose layout is sound, unless its author asked
// to play it all the same.
std::optional<Error> refusalToPlay(const QByteArray& bytes, const QString& path, bool playBroken) {
    // The check is not even run here, so a story played this way starts without its findings being
    // listed.
    if (playBroken) return std::nullopt;
    auto refusal = storytool::refusalToPlay(bytes.toStdString(), path.toStdString());
    if (!refusal) return std::nullopt;
    return Error(Error::Kind::invalid, "Cannot start: " + *refusal);
}

} // namespace

// Options without a default read as an empty string when not given, which request passes on as
// "not set". The time scale has the default "1", so its value parses as a number even when the
// option is absent.
LaunchOptions::LaunchOptions()
    : root("root",
           "Keep everything under this folder: the records in it and the keychain in DIR/keychain "
           "(a new folder is a new game, endings and all).",
           "dir"),
      dataRoot("data-root", "Where the game keeps its records (else $VESPERHOLM_HOME).", "dir"),
      keychain("keychain",
               "The keychain folder: endings found, answers counted (else $VESPERHOLM_KEYCHAIN).",
               "dir"),
      resources("resources",
                "What ships: the story, string tables, media (else $VESPERHOLM_RESOURCES).", "dir"),
      story("story", "Play this story file instead of the game's.", "file"),
      playBroken("play-broken",
                 "Play a story of your own that the story check finds broken all the same."),
      timeScale("time-scale", "Run story time this many times faster (0.01 to 10000).", "factor",
                "1") {}

ProgramEnvironment ProgramEnvironment::from(const QProcessEnvironment& environment) {
    ProgramEnvironment result;
    result.folders = dataroot::Roots::fromEnvironment(environment);
    // Letter case is ignored here but not for the notifications below: "Silent" silences the game,
    // while "Granted" grants nothing.
    result.silentAudio = environment.value(QStringLiteral("VESPERHOLM_AUDIO"))
                             .compare(QLatin1String("silent"), Qt::CaseInsensitive) == 0;
    result.notificationsGranted =
        environment.value(QStringLiteral("VESPERHOLM_NOTIFICATIONS")) == QLatin1String("granted");
    // A key of nothing but spaces counts as none, which leaves the field unset and the choice to
    // the settings under the data root.
    const QString key =
        environment.value(QLatin1String(AnalyticsConfiguration::productAnalyticsKeyVariable))
            .trimmed();
    if (!key.isEmpty()) result.productAnalyticsKey = key;
    return result;
}

// Makes every check before filling the request, and the first one that fails decides the message.
// The record and keychain folders are not required to exist, since a new folder is a new game; the
// resources folder must.
Result<LaunchRequest> LaunchOptions::request(const QCommandLineParser& parser,
                                             ProgramEnvironment environment) const {
    auto wrong = [](const QString& message) {
        return Error(Error::Kind::invalid, message.toStdString());
    };
    // A folder given as empty would quietly mean the default one.
    for (const auto* folder : {&root, &dataRoot, &keychain, &resources})
        if (parser.isSet(*folder) && parser.value(*folder).trimmed().isEmpty())
            return wrong(QStringLiteral("--%1 needs a folder").arg(folder->names().first()));
    if (parser.isSet(story) && parser.value(story).trimmed().isEmpty())
        return wrong("--story needs a file");
    // With `--root` the keychain's place is derived, so a separate `--keychain` would contradict
    // it just as `--data-root` would.
    if (parser.isSet(root) && (parser.isSet(dataRoot) || parser.isSet(keychain)))
        return wrong("--root already sets the data root and the keychain; give it alone, or "
                     "--data-root and --keychain");
    if (parser.isSet(resources) && !QFileInfo(parser.value(resources)).isDir())
        return wrong(QStringLiteral("--resources: no folder %1").arg(parser.value(resources)));
    // Finite and within the bounds the clock's arithmetic takes ("inf", "nan", "1e308" are not).
    bool scaleOk = false;
    const double scale = parser.value(timeScale).toDouble(&scaleOk);
    // A NaN is neither below 0.01 nor above 10000, so the two comparisons alone would let it
    // through; isfinite stops it. "1e308" is finite and falls to the upper bound.
    if (!scaleOk || !std::isfinite(scale) || scale < 0.01 || scale > 10000)
        return wrong("--time-scale takes a number from 0.01 to 10000");
    LaunchRequest request;
    request.environment = std::move(environment);
    if (parser.isSet(root)) {
        request.folders.data = parser.value(root);
        // `--root /games/a` puts the records in /games/a and the keychain in /games/a/keychain, so
        // one folder holds the whole game.
        request.folders.keychain = QDir(parser.value(root)).filePath(QStringLiteral("keychain"));
    } else {
        // Left empty when not given, so that servicesFor can fall back to the environment's
        // folders.
        request.folders.data = parser.value(dataRoot);
        request.folders.keychain = parser.value(keychain);
    }
    request.folders.resources = parser.value(resources);
    request.storyFile = parser.value(story);
    request.playBroken = parser.isSet(playBroken);
    request.timeScale = scale;
    return request;
}

Result<ServiceLocator::Options> servicesFor(const LaunchRequest& request) {
    ServiceLocator::Options services;
    // Each step wins over the one before: with $VESPERHOLM_HOME at /a and `--data-root /b`, the
    // records go to /b, while a folder named by neither stays the standard one.
    services.roots = dataroot::Roots::standard()
                         .overriddenBy(request.environment.folders)
                         .overriddenBy(request.folders);
    services.silentAudio = request.environment.silentAudio;
    // Without the switch the asker stays unset, and the locator hands that unset asker to the
    // notification centre.
    if (request.environment.notificationsGranted)
        services.notificationAsker = notifications::fixedAnswer(true);
    // Needs the merged roots, as the story may lie in the documents folder or among the resources.
    // The strings and records are still unset after this; prepareLaunch fills them.
    auto story = storyFor(request, services.roots);
    if (!story) return story.error();
    services.story = story->story;
    services.storyTexts = story->storyTexts;
    return services;
}

// Takes the file asked for, else lets XMLDataProvider find the story. Both ways end with the same
// four things (story, path, bytes, whether it shipped), so what follows treats them alike.
Result<LaunchStory> storyFor(const LaunchRequest& request, const dataroot::Roots& roots) {
    LaunchStory result;
    QString path;
    QByteArray bytes;
    bool shipped = false;
    if (!request.storyFile.isEmpty()) {
        auto read = XMLDataProvider::readStoryFile(request.storyFile);
        if (!read) return read.error();
        auto checked = XMLDataProvider::checkedStory(*read);
        // The check sees just the bytes, so the file's name is put in front of its message here.
        if (!checked)
            return Error(checked.error().kind(),
                         request.storyFile.toStdString() + ": " + checked.error().message());
        result.story = *checked;
        path = request.storyFile;
        bytes = *read;
        // Naming the shipped file with `--story` still counts as shipped: no story check, and the
        // shipped words.
        shipped = XMLDataProvider::isShippedStory(path, roots.resources);
    } else {
        auto opened = XMLDataProvider(roots.documentsFolder(), roots.resources).open();
        if (!opened) return opened.error();
        result.story = opened->store;
        path = opened->path;
        bytes = opened->bytes;
        shipped = opened->shipped;
    }
    if (!shipped) {
        // The check works on the bytes already read, not on the file again, so it judges the same
        // content that will be played. A story at /x/tale.xml then takes its words from
        // /x/strings.
        if (auto refused = refusalToPlay(bytes, path, request.playBroken)) return *refused;
        // An author's words, from the tables beside the story when the author keeps some.
        result.storyTexts =
            StoryTexts::authors(QFileInfo(path).absolutePath() + QStringLiteral("/strings"));
    }
    return result;
}

// Layout first, then the story check, so a file with a broken layout is refused with the layout's
// error even when `playBroken` is set. The bytes come from the caller; `path` serves the messages
// and the check.
Result<std::shared_ptr<mapvault::Mapvault>> playableStory(const QByteArray& bytes,
                                                          const QString& path, bool playBroken) {
    auto checked = XMLDataProvider::checkedStory(bytes);
    if (!checked)
        return Error(checked.error().kind(), path.toStdString() + ": " + checked.error().message());
    if (auto refused = refusalToPlay(bytes, path, playBroken)) return *refused;
    return checked;
}

RecordsAtLaunch openRecordsAtLaunch(const QString& dataFolder, const StringTables& strings) {
    RecordsAtLaunch result;
    const auto configuration = DatabaseHelper::configuration(dataFolder);
    const auto opened = DatabaseHelper::openOrReset(configuration);
    if (!opened) {
        // A failed opening returns no store to ask, so the path for the message comes from a store
        // object made for the same configuration.
        const QString path = daokit::Store::forConfiguration(configuration)->configuration().path;
        // A lock gets its own words, with the path alone. The other message passes path and reason
        // to one arg() call, which fills both places in a single pass, so a "%2" within the path
        // is not mistaken for a placeholder.
        result.failure = opened.error().kind() == Error::Kind::locked
                             ? strings.localized(QStringLiteral("storage.locked")).arg(path)
                             : strings.localized(QStringLiteral("storage.unavailable"))
                                   .arg(path, QString::fromStdString(opened.error().message()));
        return result;
    }
    result.records = opened->records;
    result.keptAs = opened->keptAs;
    result.newestMoment = result.records->newestMoment();
    return result;
}

// Fills `services` in place and returns the outcome. Callers must look at `failure` before
// building the locator, which ends the process when the records are missing.
RecordsAtLaunch prepareLaunch(ServiceLocator::Options& services) {
    const QString dataFolder = services.roots.dataFolder();
    // The tables must exist before the store is opened, because a failure to open is told in their
    // words.
    if (!services.strings)
        services.strings = std::make_shared<StringTables>(
            services.roots.stringsFolder(), settings::DefaultsStore::standard(dataFolder));
    RecordsAtLaunch records = openRecordsAtLaunch(dataFolder, *services.strings);
    if (!records.failure) services.records = records.records;
    return records;
}

void reportRecordsAtLaunch(ServiceLocator& locator, const RecordsAtLaunch& records) {
    // Set only when a damaged store was put aside; an ordinary launch reports nothing.
    if (records.keptAs)
        locator.storageProblems->report(StorageProblems::Kind::recordsDamaged,
                                        QStringLiteral("kept as ") + *records.keptAs);
}

} // namespace vesperholm
