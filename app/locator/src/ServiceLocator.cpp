#include "locator/ServiceLocator.h"

#include <gameplay/AlertPresenter.h>
#include <gameplay/DefaultsSettings.h>
#include <gameplay/Divider.h>
#include <gameplay/GameplayService.h>
#include <gameplay/NodeParserHelperOld.h>
#include <gameplay/NotificationService.h>
#include <gameplay/OfflineService.h>
#include <gameplay/QueuePusher.h>
#include <gameplay/StorageProblems.h>
#include <gameplay/TimeDistance.h>

#include <analytics/OnlineConfig.h>
#include <endings/AnswersCounterService.h>
#include <endings/EndingsService.h>
#include <endings/FeedbackService.h>
#include <endings/HintsService.h>
#include <audio/BasicAudioPlayer.h>
#include <daokit/Store.h>
#include <notifications/NotificationCenter.h>
#include <records/ArtifactsService.h>
#include <records/DeliveryPlanService.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>
#include <story/XMLDataProvider.h>

#include <QDebug>

namespace vesperholm {

namespace {

std::mutex sharedLock;
ServiceLocator::Options& pendingOptions() {
    static ServiceLocator::Options options;
    return options;
}

void setRoot(const char* variable, const QString& path) {
    if (!path.isEmpty()) qputenv(variable, path.toUtf8());
}

} // namespace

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
    std::shared_ptr<ServiceLocator> locator(new ServiceLocator());
    locator->build(std::move(options));
    return locator;
}

void ServiceLocator::install(Options options) {
    std::lock_guard guard(sharedLock);
    pendingOptions() = std::move(options);
}

ServiceLocator& ServiceLocator::shared() {
    static std::shared_ptr<ServiceLocator> instance = [] {
        Options options;
        {
            std::lock_guard guard(sharedLock);
            options = pendingOptions();
        }
        if (!options.defaultsSettings) options.defaultsSettings = DefaultsSettings::shared();
        return make(std::move(options));
    }();
    return *instance;
}

void ServiceLocator::build(Options options) {
    setRoot("VESPERHOLM_HOME", options.dataRoot);
    setRoot("VESPERHOLM_KEYCHAIN", options.keychainRoot);
    setRoot("VESPERHOLM_RESOURCES", options.resourcesRoot);

    // The settings come first here, as the answer counter and the rating prompt keep to them.
    defaultsSettings = options.defaultsSettings ? options.defaultsSettings : DefaultsSettings::make();
    hintsService = std::make_shared<HintsService>();
    answerCounterService = AnswersCounterService::make(defaultsSettings->keychain);
    feedbackService = FeedbackService::make(defaultsSettings);
    onlineConfig = std::make_shared<OnlineConfig>();
    playedObjectService = std::make_shared<PlayedObjectService>();
    artifactsService = std::make_shared<ArtifactsService>();
    gameplay = GameplayService::make(artifactsService);
    divider = std::make_shared<Divider>(defaultsSettings, playedObjectService, gameplay);
    if (options.story) {
        source = options.story;
    } else {
        auto loaded = XMLDataProvider().load();
        if (auto* error = std::get_if<StoryError>(&loaded)) stopWithStoryError(*error);
        source = std::get<std::shared_ptr<mapvault::Mapvault>>(loaded);
    }
    timeDistance = std::make_shared<TimeDistance>();
    // Pushers take their services when a batch is made, as the services are built after the queue.
    std::weak_ptr<ServiceLocator> weak = weak_from_this();
    queuePusher = std::make_shared<QueuePusher>([weak] {
        auto self = weak.lock();
        if (!self) return PusherServices{};
        return PusherServices{self->messagesService, self->artifactsService,
                              self->playedObjectService, self->defaultsSettings, self->gameplay,
                              self->timeDistance, self->audioPlayer, self->deliveryPlans,
                              self->storageProblems};
    });
    nodeParser =
        std::make_shared<NodeParserHelperOld>(divider, defaultsSettings, queuePusher, source);
    coordinator = std::make_shared<Coordinator>(nodeParser, defaultsSettings);
    audioPlayer =
        options.audioPlayer ? options.audioPlayer : BasicAudioPlayer::make(defaultsSettings);
    messagesService = std::make_shared<MessagesService>();
    deliveryPlans = std::make_shared<DeliveryPlanService>();
    // Told of storage failures from any service; shows its alerts wherever alerts go by then.
    storageProblems = std::make_shared<StorageProblems>([weak] {
        auto self = weak.lock();
        return self ? self->alerts() : nullptr;
    });
    endingService = std::make_shared<EndingsService>(defaultsSettings, storageProblems);
    offlineService = std::make_shared<OfflineService>(artifactsService, onlineConfig);
    auto center = options.notificationCenter
                      ? options.notificationCenter
                      : std::make_shared<notifications::NotificationCenter>();
    alerts_ = std::make_shared<AlertRelay>();
    alerts_->set(options.alerts);
    notificationService = std::make_shared<NotificationService>(offlineService, center, alerts_);

    gameplay->connect(RestartPipeline{nodeParser, messagesService, defaultsSettings, [weak] {
                                          auto self = weak.lock();
                                          if (!self) return;
                                          if (auto chat = self->chatPresenter()) chat->resetScreen();
                                      }});
    nodeParser->setRestart([weak](std::function<void()> completion) {
        if (auto self = weak.lock()) self->gameplay->restart(std::move(completion));
    });
}

std::shared_ptr<AlertPresenter> ServiceLocator::alerts() const {
    return alerts_;
}

void ServiceLocator::setAlertPresenter(std::shared_ptr<AlertPresenter> presenter) {
    alerts_->set(std::move(presenter));
}

void ServiceLocator::setChatPresenter(std::weak_ptr<ChatScreenReset> presenter) {
    std::lock_guard guard(lock_);
    chatPresenter_ = std::move(presenter);
}

std::shared_ptr<ChatScreenReset> ServiceLocator::chatPresenter() const {
    std::lock_guard guard(lock_);
    return chatPresenter_.lock();
}

} // namespace vesperholm
