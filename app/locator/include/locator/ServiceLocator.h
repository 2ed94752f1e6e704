#pragma once

#include <dataroot/DataRoot.h>
#include <notifications/Authorization.h>

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace mapvault {
class Mapvault;
}
namespace vesperholm::notifications {
class NotificationCenter;
}
namespace vesperholm::daokit {
class Store;
}
namespace vesperholm::tallykit {
class Tracker;
}

namespace vesperholm {

class AlertPresenter;
class AnswersCounterService;
class ArtifactsService;
class AudioPlayerProtocol;
struct ChatServices;
class Coordinator;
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
struct PipelineServices;
class PlayedObjectService;
class StoryTexts;
class StringTables;
class QueuePusher;
class Records;
class StorageProblems;
class TimeDistanceProtocol;

// The composition root: every long-lived service, built once, in dependency order, each handed
// what it uses. A program's main reads its environment and options once and passes them here as
// Options, with the story and the records it opened; tests and tools build their own over roots,
// records and a story of their choosing. Nothing the locator builds knows the locator.
class ServiceLocator {
public:
    struct Options {
        // Where the game writes, the keychain and what ships.
        dataroot::Roots roots;
        // The story (see servicesFor in Launch.h).
        std::shared_ptr<mapvault::Mapvault> story;
        // Where its lines' words come from; else the shipped story's tables.
        std::shared_ptr<const StoryTexts> storyTexts;
        // What the record store holds, read once at launch (see openRecordsAtLaunch).
        std::shared_ptr<Records> records;
        // Else the settings of the roots.
        std::shared_ptr<DefaultsSettings> defaultsSettings;
        // The program's texts and its language (a main builds them first, for what it says
        // before the services exist); else the roots' tables over the settings' defaults store.
        std::shared_ptr<StringTables> strings;
        // Where analytics events and user properties go; else the process's shared tracker.
        std::shared_ptr<tallykit::Tracker> tracker;
        // Else the real player (a silent one that keeps the timing when `silentAudio`).
        std::shared_ptr<AudioPlayerProtocol> audioPlayer;
        bool silentAudio = false;
        // Else the centre of the data root with the desktop presenter and this asker (none asks
        // nobody and is denied).
        std::shared_ptr<notifications::NotificationCenter> notificationCenter;
        notifications::AuthorizationAsker notificationAsker;
        // Else alerts are logged until a screen sets a presenter.
        std::shared_ptr<AlertPresenter> alerts;
        // Else Robert's typing and the answers' reading times of the game.
        std::shared_ptr<TimeDistanceProtocol> timeDistance;
    };

    static std::shared_ptr<ServiceLocator> make(Options options);
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // What it built, in the order it builds them (each is handed those before it); none of them
    // changes once the locator exists.
    const dataroot::Roots roots;
    const std::shared_ptr<DefaultsSettings> defaultsSettings;
    const std::shared_ptr<StringTables> strings;
    const std::shared_ptr<tallykit::Tracker> tracker;

private:
    class AlertRelay;
    const std::shared_ptr<AlertRelay> alerts_;

public:
    const std::shared_ptr<StorageProblems> storageProblems;
    const std::shared_ptr<Records> records;
    const std::shared_ptr<daokit::Store> store;
    const std::shared_ptr<MessagesService> messagesService;
    const std::shared_ptr<ArtifactsService> artifactsService;
    const std::shared_ptr<PlayedObjectService> playedObjectService;
    const std::shared_ptr<HintsService> hintsService;
    const std::shared_ptr<AnswersCounterService> answerCounterService;
    const std::shared_ptr<FeedbackService> feedbackService;
    const std::shared_ptr<OnlineConfig> onlineConfig;
    const std::shared_ptr<GameplayService> gameplay;
    const std::shared_ptr<Divider> divider;
    const std::shared_ptr<mapvault::Mapvault> source;
    const std::shared_ptr<TimeDistanceProtocol> timeDistance;
    const std::shared_ptr<AudioPlayerProtocol> audioPlayer;
    const std::shared_ptr<QueuePusher> queuePusher;
    const std::shared_ptr<NodeParserHelperOld> nodeParser;
    const std::shared_ptr<Coordinator> coordinator;
    const std::shared_ptr<EndingsService> endingService;
    const std::shared_ptr<OfflineService> offlineService;
    const std::shared_ptr<NotificationService> notificationService;

    // Where alerts go: the screen that shows them sets itself here; until then they are logged.
    std::shared_ptr<AlertPresenter> alerts() const;
    void setAlertPresenter(std::shared_ptr<AlertPresenter> presenter);

    // What the chat screen's logic is built with.
    ChatServices chatServices() const;

    // Stops the parse and the push queues (at quit, before the services go).
    void stopPipeline();

private:
    explicit ServiceLocator(const Options& options);
    PipelineServices pipeline() const;
};

} // namespace vesperholm
