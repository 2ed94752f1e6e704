#pragma once

#include "gameplay/NodeParserHelperOld.h"

#include <records/Message.h>
#include <records/Noda.h>

#include <functional>
#include <memory>

namespace vesperholm {

class DefaultsSettings;

// Continues the story after the player's answer or a rewind, and what a stop cut short.
class Coordinator {
public:
    Coordinator(std::shared_ptr<NodeParserHelperOld> nodeParser,
                std::shared_ptr<DefaultsSettings> defaultSettings);

    // The story goes on from the record's node; the offered options go in the same write as the
    // plan of what follows.
    void continueAfter(const Noda& record, std::function<void()> completion);
    // The player chose `mine`: the offered options go and the player's line is stored in the
    // same write as the plan of the story after it; then `stored` runs (on the main thread),
    // before anything of what follows is delivered.
    void answer(const Message& mine, std::function<void()> stored);
    // Takes the story back to `target`: what was created after it goes, with the offered
    // options, in the same write as the plan of the story after the target; then `cut` runs
    // (on the main thread).
    void rewind(const Noda& target, std::function<void()> cut);
    // Finishes what a stop interrupted (the chat's start asks); see NodeParserHelperOld::resume.
    void resume(std::function<void()> completion);
    // Stops what the parse and the push queues hold.
    void cancelAll();

    const std::shared_ptr<NodeParserHelperOld> nodeParser;
    const std::shared_ptr<DefaultsSettings> defaultSettings;
};

} // namespace vesperholm
