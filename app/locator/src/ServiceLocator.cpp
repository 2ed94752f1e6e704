#include "locator/ServiceLocator.h"

#include <alerts/AlertPresenter.h>
#include <preferences/DefaultsSettings.h>
#include <gameplay/Divider.h>
#include <gameplay/GameplayService.h>
#include <gameplay/Coordinator.h>
#include <gameplay/NodeParserHelperOld.h>
#include <gameplay/NotificationService.h>
#include <gameplay/OfflineService.h>
#include <gameplay/QueuePusher.h>
#include <alerts/StorageProblems.h>
#include <gameplay/TimeDistance.h>

#include <analytics/JsonLinesLog.h>
#include <analytics/OnlineConfig.h>
#include <endings/AnswersCounterService.h>
#include <endings/EndingsService.h>
#include <endings/FeedbackService.h>
#include <endings/HintsService.h>
#include <endings/Links.h>
#include <audio/BasicAudioPlayer.h>
#include <daokit/Store.h>
#include <notifications/NotificationCenter.h>
#include <records/ArtifactsService.h>
#include <records/Records.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <chat/ChatServices.h>
#include <media/AudioFilePlayer.h>
#include <records/DatabaseHelper.h>
#include <utilities/Language.h>
#include <settings/DefaultsStore.h>

#include <QDebug>

namespace vesperholm {

// Hands alerts to whichever presenter is set now.
class ServiceLocator::AlertRelay final : public AlertPresenter {
public:
    void set(std::shared_ptr<AlertPresenter> presenter) {
        std::lock_guard guard(lock_);
        presenter_ = std::move(presenter);
    }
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

std::shared_ptr<ServiceLocator> ServiceLocator::make(Options options) {
    std::shared_ptr<ServiceLocator> locator(new ServiceLocator(options.roots));
    locator->build(std::move(options));
    return locator;
}

ServiceLocator::ServiceLocator(dataroot::Roots roots_) : roots(std::move(roots_)) {}

void ServiceLocator::build(Options options) {
    // The settings come first here, as the answer counter and the rating prompt keep to them.
    defaultsSettings = options.defaultsSettings
                           ? options.defaultsSettings
                           : DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder());
    Language::use(roots.stringsFolder(), defaultsSettings->defaults);
    useAnalyticsFolderIn(roots.dataFolder());
    alerts_ = std::make_shared<AlertRelay>();
    alerts_->set(options.alerts);
    storageProblems = std::make_shared<StorageProblems>(alerts_);

    if (!options.records || !options.story)
        qFatal("The service locator is built over the story and the records opened at launch.");
    records = options.records;
    store = records->store();
    // Robert's storage troubles are the player's: while writes wait, one calm status says so.
    store->observeHealth([weak = std::weak_ptr<StorageProblems>(storageProblems)](
                             const std::optional<Error>& waitingOn) {
        if (auto problems = weak.lock()) problems->writesWait(waitingOn);
    });
    messagesService = std::make_shared<MessagesService>(records);
    artifactsService = std::make_shared<ArtifactsService>(records);
    playedObjectService = std::make_shared<PlayedObjectService>(records);

    hintsService = std::make_shared<HintsService>();
    answerCounterService = AnswersCounterService::make(defaultsSettings->keychain);
    // The game's page to rate it on, from the links file that ships; none when it is empty.
    feedbackService = FeedbackService::make(
        defaultsSettings, Links::read(Links::fileIn(roots.resources)).address(QStringLiteral("review")));
    onlineConfig = std::make_shared<OnlineConfig>();
    gameplay = GameplayService::make(artifactsService);
    divider = std::make_shared<Divider>(defaultsSettings, playedObjectService, gameplay);
    source = options.story;
    timeDistance = options.timeDistance ? options.timeDistance : std::make_shared<TimeDistance>();
    if (options.audioPlayer) {
        audioPlayer = options.audioPlayer;
    } else {
        BasicAudioPlayer::FilePlayerFactory files = media::makeAudioFilePlayer;
        if (options.silentAudio) files = media::makeSilentAudioFilePlayer;
        audioPlayer = BasicAudioPlayer::make(defaultsSettings, files, roots.audioFolder());
    }

    const PipelineServices pipeline{messagesService, artifactsService, playedObjectService,
                                    defaultsSettings, gameplay,         timeDistance,
                                    audioPlayer,      records,          storageProblems};
    queuePusher = std::make_shared<QueuePusher>(pipeline);
    nodeParser = std::make_shared<NodeParserHelperOld>(divider, defaultsSettings, queuePusher,
                                                       source, pipeline);
    coordinator = std::make_shared<Coordinator>(nodeParser, defaultsSettings);
    gameplay->connect(RestartPipeline{nodeParser, defaultsSettings});
    // A restart a stop cut short is finished by the gameplay service's own restart.
    nodeParser->setRestart([weak = std::weak_ptr<GameplayService>(gameplay)](
                               std::function<void()> completion) {
        if (auto gameplay = weak.lock()) gameplay->restart(std::move(completion));
    });

    endingService = std::make_shared<EndingsService>(defaultsSettings, storageProblems);
    offlineService = std::make_shared<OfflineService>(artifactsService, onlineConfig);
    auto center = options.notificationCenter
                      ? options.notificationCenter
                      : std::make_shared<notifications::NotificationCenter>(
                            roots.dataFolder(), nullptr, options.notificationAsker);
    notificationService = std::make_shared<NotificationService>(offlineService, center, alerts_);
}

std::shared_ptr<AlertPresenter> ServiceLocator::alerts() const {
    return alerts_;
}

void ServiceLocator::setAlertPresenter(std::shared_ptr<AlertPresenter> presenter) {
    alerts_->set(std::move(presenter));
}

ChatServices ServiceLocator::chatServices() const {
    return ChatServices{messagesService, artifactsService,     playedObjectService, defaultsSettings,
                        gameplay,        offlineService,       coordinator,         audioPlayer,
                        notificationService, hintsService,     endingService,       answerCounterService,
                        feedbackService, storageProblems,      alerts_};
}

void ServiceLocator::stopPipeline() {
    nodeParser->cancelAll();
}

} // namespace vesperholm
