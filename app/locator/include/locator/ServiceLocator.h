#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace mapvault {
class Mapvault;
}
namespace vesperholm::notifications {
class NotificationCenter;
}

namespace vesperholm {

class AlertPresenter;
class AnswersCounterService;
class ArtifactsService;
class AudioPlayerProtocol;
class Coordinator;
class DeliveryPlanService;
class DefaultsSettings;
class Divider;
class EndingsService;
class FeedbackService;
class GameplayService;
class HintsService;
class MessagesService;
class NodeParserHelperOld;
class NotificationService;
class OfflineService;
class OnlineConfig;
class PlayedObjectService;
class QueuePusher;
class StorageProblems;
class TimeDistanceProtocol;

// The chat screen's part in a restart.
class ChatScreenReset {
public:
    virtual ~ChatScreenReset() = default;
    virtual void resetScreen() = 0;
};

// The composition root: every long-lived service, built once, in dependency order. The game uses
// the shared instance; tests, tools and the terminal client build their own over a root and a
// story of their choosing.
class ServiceLocator : public std::enable_shared_from_this<ServiceLocator> {
public:
    struct Options {
        // Where the game writes, the keychain and what ships; each replaces its environment
        // setting for the whole process when given (the services read them when built).
        QString dataRoot;
        QString keychainRoot;
        QString resourcesRoot;
        // The story; else the story file of the data root or the shipped one, and a broken story
        // ends the program with its fault.
        std::shared_ptr<mapvault::Mapvault> story;
        // Else the settings of the roots (the program's one instance for the shared locator).
        std::shared_ptr<DefaultsSettings> defaultsSettings;
        // Else the real player.
        std::shared_ptr<AudioPlayerProtocol> audioPlayer;
        // Else the centre of the data root with the desktop presenter.
        std::shared_ptr<notifications::NotificationCenter> notificationCenter;
        // Else alerts are logged until a screen sets a presenter.
        std::shared_ptr<AlertPresenter> alerts;
    };

    static std::shared_ptr<ServiceLocator> make(Options options);
    // The program's instance, built on first use with the options of install() (else defaults).
    static ServiceLocator& shared();
    static void install(Options options);

    std::shared_ptr<mapvault::Mapvault> source;
    std::shared_ptr<Coordinator> coordinator;
    std::shared_ptr<DefaultsSettings> defaultsSettings;
    std::shared_ptr<AudioPlayerProtocol> audioPlayer;
    std::shared_ptr<QueuePusher> queuePusher;
    std::shared_ptr<NodeParserHelperOld> nodeParser;
    std::shared_ptr<MessagesService> messagesService;
    // What the pipeline is delivering, so a stop at any moment can be finished exactly.
    std::shared_ptr<DeliveryPlanService> deliveryPlans;
    std::shared_ptr<ArtifactsService> artifactsService;
    std::shared_ptr<Divider> divider;
    std::shared_ptr<GameplayService> gameplay;
    std::shared_ptr<EndingsService> endingService;
    std::shared_ptr<PlayedObjectService> playedObjectService;
    std::shared_ptr<NotificationService> notificationService;
    std::shared_ptr<OfflineService> offlineService;
    std::shared_ptr<HintsService> hintsService;
    std::shared_ptr<OnlineConfig> onlineConfig;
    std::shared_ptr<AnswersCounterService> answerCounterService;
    std::shared_ptr<FeedbackService> feedbackService;
    std::shared_ptr<TimeDistanceProtocol> timeDistance;
    std::shared_ptr<StorageProblems> storageProblems;

    // Where alerts go: the screen that shows them sets itself here; until then they are logged.
    std::shared_ptr<AlertPresenter> alerts() const;
    void setAlertPresenter(std::shared_ptr<AlertPresenter> presenter);

    // The chat screen registers itself while it exists.
    void setChatPresenter(std::weak_ptr<ChatScreenReset> presenter);
    std::shared_ptr<ChatScreenReset> chatPresenter() const;

private:
    ServiceLocator() = default;
    void build(Options options);

    class AlertRelay;
    mutable std::mutex lock_;
    std::weak_ptr<ChatScreenReset> chatPresenter_;
    std::shared_ptr<AlertRelay> alerts_;
};

} // namespace vesperholm
