#pragma once

#include <async/Futures.h>
#include <async/Result.h>
#include <operations/AsynchronousOperation.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class ArtifactsService;
class AudioPlayerProtocol;
class DefaultsSettings;
class GameplayService;
class MessagesService;
class PlayedObjectService;
class Records;
struct RecordChanges;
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
    // Where several changes go in one write: a delivery with the plan's progress, a plan with
    // what begins it.
    std::shared_ptr<Records> records;
    // Told when a delivery cannot be stored; without one, it is logged.
    std::shared_ptr<StorageProblems> storageProblems;
    // Where the deliveries' analytics events go.
    std::shared_ptr<tallykit::Tracker> tracker;
};

// Tells the services' `storageProblems` that something cannot be stored, or without one logs it
// after `log: `.
void reportCannotStore(const PipelineServices& services, const std::string& log,
                       const std::string& detail);

// One timed delivery of the push queue. Delayed steps run on the main queue and hold the pusher
// weakly. A pusher finishes once its record is stored: a write that fails in a way that may clear
// is tried again until it is (the record store sees to that), so the story never moves past a
// line it could not keep. One that cannot be stored at all is told to `storageProblems` and holds
// the queue, as the story cannot go on without it.
class Pusher : public operations::AsynchronousOperation,
               public std::enable_shared_from_this<Pusher> {
public:
    // The delivery itself; completes once it is stored, or with an error that cannot clear.
    virtual async::Future<Result<Done>> push() = 0;

    // The plan's progress stored with this delivery: how many of its records are then
    // delivered. None outside a plan.
    void setProgress(std::optional<int> delivered) { progress_ = delivered; }

protected:
    explicit Pusher(PipelineServices services) : services_(std::move(services)) {}
    // Unless cancelled, pushes and finishes when that is stored.
    void execute() override;
    // Once the delivery is stored, runs `then`, or finishes without one; see above for a delivery
    // that cannot be stored.
    void finishWhen(const async::Future<Result<Done>>& stored, std::function<void()> then = {});
    // Writes the changes, with the plan's progress.
    async::Future<Result<Done>> store(RecordChanges changes) const;
    // For the log: what this pusher delivers.
    virtual std::string what() const = 0;

    const PipelineServices services_;

private:
    std::optional<int> progress_;
};

} // namespace vesperholm
