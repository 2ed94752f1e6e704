/*
 * Builds the services of the game in dependency order and joins those that need each other. The
 * small functions at the top choose between a part given in Options and the real one; the
 * constructor hands each service the ones before it, and its body makes the links that could not
 * be made while building. The alert relay is shared by the services and the chat screen, so a
 * presenter set later reaches them all. Story and records are the two parts with no fallback:
 * without either the process stops.
 */
#include "locator/ServiceLocator.h"

#include <alerts/AlertPresenter.h>
#include <alerts/StorageProblems.h>
#include <gameplay/Coordinator.h>
#include <gameplay/Divider.h>
#include <gameplay/GameplayService.h>
#include <gameplay/NodeParserHelperOld.h>
#include <gameplay/NotificationService.h>
#include <gameplay/OfflineService.h>
#include <gameplay/QueuePusher.h>
#include <gameplay/TimeDistance.h>
#include <preferences/DefaultsSettings.h>

#include <analytics/JsonLinesLog.h>
#include <analytics/OnlineConfig.h>
#include <audio/BasicAudioPlayer.h>
#include <chat/ChatServices.h>
#include <daokit/Store.h>
#include <endings/AnswersCounterService.h>
#include <endings/EndingsService.h>
#include <endings/FeedbackService.h>
#include <endings/HintsService.h>
#include <endings/Links.h>
#include <media/AudioFilePlayer.h>
#include <notifications/NotificationCenter.h>
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <records/Records.h>
#include <settings/DefaultsStore.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

#include <QDebug>

namespace vesperholm {

// Hands alerts to whichever presenter is set now.
class ServiceLocator::AlertRelay final : public AlertPresenter {
public:
    void set(std::shared_ptr<AlertPresenter> presenter) {
        std::lock_guard guard(lock_);
        presenter_ = std::move(presenter);
    }
    // The presenter is copied under the lock and called outside it. A presenter that calls set()
    // from within would otherwise wait for a lock its own thread holds, and the copy keeps it
    // alive if another thread replaces it meanwhile.
    void present(std::shared_ptr<AlertViewModel> alert) override {
        std::shared_ptr<AlertPresenter> presenter;
        {
            std::lock_guard guard(lock_);
            presenter = presenter_;
        }
        if (presenter)
            presenter->present(alert);
        else
            qInfo().noquote() << "alert (no screen to show it):" << alert->text;
    }

private:
    std::mutex lock_;
    std::shared_ptr<AlertPresenter> presenter_;
};

namespace {

// The settings come first, as the answer counter and the rating prompt keep to them, and with
// them the analytics logs, which every later service may use.
std::shared_ptr<DefaultsSettings> settingsFor(const ServiceLocator::Options& options) {
    // Settings that were handed in are used as they are; the analytics folder below is set in
    // either case.
    auto settings = options.defaultsSettings
                        ? options.defaultsSettings
                        : DefaultsSettings::inFolders(options.roots.dataFolder(),
                                                      options.roots.keychainFolder());
    useAnalyticsFolderIn(options.roots.dataFolder());
    return settings;
}

std::shared_ptr<StringTables> stringsFor(const ServiceLocator::Options& options,
                                         const DefaultsSettings& settings) {
    if (options.strings) return options.strings;
    // Built over the settings' own defaults store, so the language and the settings are kept in
    // one place.
    return std::make_shared<StringTables>(options.roots.stringsFolder(), settings.defaults);
}

std::shared_ptr<tallykit::Tracker> trackerFor(const ServiceLocator::Options& options) {
    if (options.tracker) return options.tracker;
    // The process's own lives as long as the process: held, not owned.
    return std::shared_ptr<tallykit::Tracker>(std::shared_ptr<void>(),
                                              &tallykit::Tracker::shared());
}

// qFatal ends the process, so a null part never gets past this point. The result refers to the
// caller's own pointer and must be copied before the Options go; the constructor copies it into
// its members.
template <class T> const std::shared_ptr<T>& required(const std::shared_ptr<T>& part) {
    if (!part)
        qFatal("The service locator is built over the story and the records opened at launch.");
    return part;
}

std::shared_ptr<AudioPlayerProtocol>
audioPlayerFor(const ServiceLocator::Options& options,
               const std::shared_ptr<DefaultsSettings>& settings) {
    // A player given in Options wins over `silentAudio`, which only chooses the file players of
    // the one built here.
    if (options.audioPlayer) return options.audioPlayer;
    BasicAudioPlayer::FilePlayerFactory files =
        options.silentAudio ? media::makeSilentAudioFilePlayer : media::makeAudioFilePlayer;
    return BasicAudioPlayer::make(settings, files, options.roots.audioFolder());
}

std::shared_ptr<notifications::NotificationCenter>
centerFor(const ServiceLocator::Options& options) {
    // A centre given in Options comes with its own way of asking, so `notificationAsker` is then
    // not used.
    if (options.notificationCenter) return options.notificationCenter;
    return std::make_shared<notifications::NotificationCenter>(options.roots.dataFolder(), nullptr,
                                                               options.notificationAsker);
}

} // namespace

std::shared_ptr<ServiceLocator> ServiceLocator::make(Options options) {
    // The constructor is private, hence the plain `new`. It takes the Options by reference and
    // copies out what it keeps, so they need not outlive this call.
    return std::shared_ptr<ServiceLocator>(new ServiceLocator(options));
}

// Members are built in the order the class declares them, whatever the order written here. Several
// read earlier ones: the strings dereference the settings, the store comes out of the records, and
// pipeline() copies ten members for the push queue and the parser. Moving a declaration in the
// header can therefore hand a service a pointer not yet built.
ServiceLocator::ServiceLocator(const Options& options)
    : roots(options.roots), defaultsSettings(settingsFor(options)),
      strings(stringsFor(options, *defaultsSettings)), tracker(trackerFor(options)),
      alerts_(std::make_shared<AlertRelay>()),
      storageProblems(std::make_shared<StorageProblems>(alerts_, strings)),
      records(required(options.records)), store(records->store()),
      messagesService(std::make_shared<MessagesService>(records)),
      artifactsService(std::make_shared<ArtifactsService>(records)),
      playedObjectService(std::make_shared<PlayedObjectService>(records)),
      hintsService(std::make_shared<HintsService>()),
      answerCounterService(AnswersCounterService::make(defaultsSettings->keychain, tracker)),
      // The game's page to rate it on, from the links file that ships; none when it is empty.
      feedbackService(FeedbackService::make(
          defaultsSettings, tracker,
          Links::read(Links::fileIn(roots.resources)).address(QStringLiteral("review")))),
      onlineConfig(std::make_shared<OnlineConfig>(RemoteConfigClient::shared())),
      gameplay(GameplayService::make(artifactsService)),
      divider(std::make_shared<Divider>(defaultsSettings, playedObjectService, gameplay, strings,
                                        options.storyTexts)),
      source(required(options.story)),
      timeDistance(options.timeDistance ? options.timeDistance : std::make_shared<TimeDistance>()),
      audioPlayer(audioPlayerFor(options, defaultsSettings)),
      queuePusher(std::make_shared<QueuePusher>(pipeline())),
      nodeParser(std::make_shared<NodeParserHelperOld>(divider, defaultsSettings, queuePusher,
                                                       source, pipeline())),
      coordinator(std::make_shared<Coordinator>(nodeParser, defaultsSettings)),
      endingService(
          std::make_shared<EndingsService>(defaultsSettings, strings, tracker, storageProblems)),
      offlineService(std::make_shared<OfflineService>(artifactsService, onlineConfig)),
      notificationService(std::make_shared<NotificationService>(offlineService, centerFor(options),
                                                                alerts_, strings, tracker)) {
    // The relay had to exist before the storage problems that use it; its presenter arrives only
    // now. A null one is allowed and leaves alerts going to the log, as does anything presented
    // during construction.
    alerts_->set(options.alerts);
    // Robert's storage troubles are the player's: while writes wait, one calm status says so.
    store->observeHealth([weak = std::weak_ptr<StorageProblems>(storageProblems)](
                             const std::optional<Error>& waitingOn) {
        // Held weakly, so the store's callback does not keep the storage problems alive, and a
        // change of health after they are gone does nothing.
        if (auto problems = weak.lock()) problems->writesWait(waitingOn);
    });
    // The gameplay service is built long before the parser, as the divider and the pipeline need
    // it, so the parser can reach it only here. Until this line it has no pipeline to restart.
    gameplay->connect(RestartPipeline{nodeParser, defaultsSettings});
    // A restart a stop cut short is finished by the gameplay service's own restart.
    nodeParser->setRestart(
        [weak = std::weak_ptr<GameplayService>(gameplay)](std::function<void()> completion) {
            // If the gameplay service is already gone, nothing restarts and the completion is not
            // called.
            if (auto gameplay = weak.lock()) gameplay->restart(std::move(completion));
        });
}

// Called while the constructor is still running, so it may list only members declared before
// `queuePusher`. The values are matched by position: keep them in the order of the fields of
// PipelineServices.
PipelineServices ServiceLocator::pipeline() const {
    return {messagesService, artifactsService, playedObjectService, defaultsSettings,
            gameplay,        timeDistance,     audioPlayer,         records,
            storageProblems, tracker};
}

std::shared_ptr<AlertPresenter> ServiceLocator::alerts() const {
    // Returns the relay and not the presenter now set, so whoever keeps the result follows later
    // changes of screen.
    return alerts_;
}

void ServiceLocator::setAlertPresenter(std::shared_ptr<AlertPresenter> presenter) {
    // A null presenter is allowed: alerts go to the log again until another is set.
    alerts_->set(std::move(presenter));
}

// Matched by position too, so a new field in ChatServices needs its value at the same place here.
// The screen gets the relay for its alerts, and the divider's texts, so that it words the story as
// the divider does.
ChatServices ServiceLocator::chatServices() const {
    return ChatServices{messagesService,  artifactsService, playedObjectService,
                        defaultsSettings, gameplay,         offlineService,
                        coordinator,      audioPlayer,      notificationService,
                        hintsService,     endingService,    answerCounterService,
                        feedbackService,  storageProblems,  alerts_,
                        divider->texts,   strings,          tracker};
}

void ServiceLocator::stopPipeline() {
    // The parser alone is told to cancel; it was built with the push queue. Call this while the
    // locator still holds its services.
    nodeParser->cancelAll();
}

} // namespace vesperholm
