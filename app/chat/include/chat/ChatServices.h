#pragma once

#include <memory>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class AlertPresenter;
class AnswersCounterService;
class ArtifactsService;
class AudioPlayerProtocol;
class Coordinator;
class DefaultsSettings;
class EndingsService;
class FeedbackService;
class GameplayService;
class HintsService;
class MessagesService;
class NotificationService;
class OfflineService;
class PlayedObjectService;
class StorageProblems;
class StoryTexts;
class StringTables;

// What the chat screen's logic works with, handed over when it is built.
struct ChatServices {
    std::shared_ptr<MessagesService> messages;
    std::shared_ptr<ArtifactsService> artifacts;
    std::shared_ptr<PlayedObjectService> playedObjects;
    std::shared_ptr<DefaultsSettings> settings;
    std::shared_ptr<GameplayService> gameplay;
    std::shared_ptr<OfflineService> offline;
    // Continues the story: answers, rewinds, what a stop cut short (resume).
    std::shared_ptr<Coordinator> coordinator;
    std::shared_ptr<AudioPlayerProtocol> audio;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<HintsService> hints;
    std::shared_ptr<EndingsService> endings;
    std::shared_ptr<AnswersCounterService> answerCounter;
    std::shared_ptr<FeedbackService> feedback;
    std::shared_ptr<StorageProblems> storageProblems;
    std::shared_ptr<AlertPresenter> alerts;
    // Where the lines' words come from, looked up again as they are shown; the shipped tables
    // when none.
    std::shared_ptr<const StoryTexts> storyTexts;
    // The texts of the lines, the end entries, the questions and the hint, in the language in
    // force.
    std::shared_ptr<const StringTables> strings;
    // Where the chat's analytics events go.
    std::shared_ptr<tallykit::Tracker> tracker;
};

} // namespace vesperholm
