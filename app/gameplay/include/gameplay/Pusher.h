#pragma once

#include <async/Futures.h>
#include <operations/AsynchronousOperation.h>

#include <memory>

namespace vesperholm {

class ArtifactsService;
class DeliveryPlanService;
class AudioPlayerProtocol;
class DefaultsSettings;
class GameplayService;
class MessagesService;
class PlayedObjectService;
class StorageProblems;
class TimeDistanceProtocol;

// What the pipeline reads, stores and plays through: one set for the whole program, handed to
// the push queue, the parse queue and every parse when they are built.
struct PipelineServices {
    std::shared_ptr<const MessagesService> messages;
    std::shared_ptr<const ArtifactsService> artifacts;
    std::shared_ptr<const PlayedObjectService> playedObjects;
    std::shared_ptr<DefaultsSettings> defaultsSettings;
    std::shared_ptr<GameplayService> gameplay;
    std::shared_ptr<const TimeDistanceProtocol> timeDistance;
    std::shared_ptr<AudioPlayerProtocol> audioPlayer;
    // Where a parse writes what it is about to deliver.
    std::shared_ptr<const DeliveryPlanService> plans;
    // Told when a delivery could not be stored; without one, each failure is logged.
    std::shared_ptr<StorageProblems> storageProblems;
};

// One timed delivery of the push queue. Delayed steps run on the main queue and hold the pusher
// weakly. A failed save still finishes the pusher (and is told to `storageProblems`): a pusher
// that never finishes would hold up the push queue and the parse waiting for it for good.
class Pusher : public operations::AsynchronousOperation,
               public std::enable_shared_from_this<Pusher> {
public:
    // The delivery itself; completes once it is done, and never fails.
    virtual async::Future<bool> push() = 0;

protected:
    Pusher() = default;
    // Unless cancelled, pushes and finishes when that completes.
    void execute() override;
    // Finishes once the future completes, whatever it says.
    void finishWhen(const async::Future<bool>& done);
};

} // namespace vesperholm
