#pragma once

#include "gameplay/NodeParserHelperOld.h"

#include <records/Message.h>
#include <records/Noda.h>

#include <functional>
#include <memory>

namespace vesperholm {

class DefaultsSettings;

// Continues the story after the player's answer or a rewind.
class Coordinator {
public:
    Coordinator(std::shared_ptr<NodeParserHelperOld> nodeParser,
                std::shared_ptr<DefaultsSettings> defaultSettings);

    // Deletes the offered options, then parses from the record's node. The plan is written
    // first, so a stop in between is finished by the next resume. A failed deletion is logged
    // and nothing follows.
    void continueAfter(const Noda& record, std::function<void()> completion);
    // The player chose `mine`: the offered options go, the player's line is stored, `stored` runs,
    // and the story goes on after it; all under one plan.
    void answer(const Message& mine, std::function<void()> stored);
    // Takes the story back to `target`: what was created after it goes, with the offered
    // options; `cut` runs (on the main thread) once that is done, and the story goes on after
    // the target; all under one plan.
    void rewind(const Noda& target, std::function<void()> cut);
    // Stops what the parse and the push queues hold.
    void cancelAll();

    const std::shared_ptr<NodeParserHelperOld> nodeParser;
    const std::shared_ptr<DefaultsSettings> defaultSettings;
};

} // namespace vesperholm
