#pragma once

#include <records/ArtifactsService.h>
#include <records/Message.h>
#include <utilities/Dynamic.h>

#include <QDateTime>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vesperholm {

class DefaultsSettings;
class NodeParserHelperOld;

// What a restart reaches beyond the game state; connected once the pipeline is built.
struct RestartPipeline {
    std::weak_ptr<NodeParserHelperOld> nodeParser; // the parse queue, the push queue, the story
    std::shared_ptr<DefaultsSettings> settings;
};

// The chat screen's part in a restart: it starts empty.
class ChatScreenReset {
public:
    virtual ~ChatScreenReset() = default;
    virtual void resetScreen() = 0;
};

// An auto-answer waiting to be taken by itself at `date`.
struct AutoAnswerOptions {
    Message message;
    QDateTime date;
    bool operator==(const AutoAnswerOptions&) const = default;
};

// The live game state several screens watch. Listeners run on the assigning thread: the main
// thread, except for isForwardingNow, which the push queue's thread writes.
class GameplayService : public std::enable_shared_from_this<GameplayService> {
public:
    static std::shared_ptr<GameplayService> make(std::shared_ptr<const ArtifactsService> artifacts);
    GameplayService(const GameplayService&) = delete;
    GameplayService& operator=(const GameplayService&) = delete;

    // A noise period is on: static over the screen, no fast-forwarding.
    const std::shared_ptr<Dynamic<bool>> isNoise;
    const std::shared_ptr<Dynamic<bool>> isHasNewArtifact;
    // A replayed line is pending.
    const std::shared_ptr<Dynamic<bool>> isForwardingNow;
    const std::shared_ptr<const ArtifactsService> artifactsService;
    const std::shared_ptr<Dynamic<std::optional<AutoAnswerOptions>>> autoAnswerOptions;

    // Sets isNoise from the newest stored artefact whose name holds "noise" in any case (false
    // when none).
    void restoreNoise();

    void connect(RestartPipeline pipeline);
    // The chat screen registers itself while it exists; held weakly.
    void setChatScreen(std::weak_ptr<ChatScreenReset> screen);
    // Starts the story over: stops both queues and queues the first step, which deletes the chat
    // and the artefacts in the same write as the plan of the story's first piece; then resets the
    // live state and the opened files and runs the completion, on the main thread. Played
    // passages and endings are kept.
    void restart(std::function<void()> completion = {});

private:
    explicit GameplayService(std::shared_ptr<const ArtifactsService> artifacts);
    RestartPipeline pipeline() const;

    mutable std::mutex lock_;
    RestartPipeline pipeline_;
    std::weak_ptr<ChatScreenReset> chatScreen_;
};

} // namespace vesperholm
