#pragma once

#include "plotwheel/ConditionService.h"
#include "plotwheel/StoryObjects.h"
#include "plotwheel/Type.h"

#include <mapvault/Mapvault.h>

#include <memory>
#include <vector>

namespace plotwheel {

// One step of the story from a node: its successors, with condition nodes resolved, narrowed by
// the kind rule and read as messages and artefacts.
class Driver {
public:
    Driver(XMLNodeElement node, std::shared_ptr<mapvault::Mapvault> data,
           std::shared_ptr<ArtefactProviderDelegate> artefactProviderDelegate);

    // Completes once with what follows the node; empty when nothing does. The successors are
    // read and the provider asked on the calling thread; the rest runs in continuations.
    vesperholm::async::Future<std::vector<DriverObject>> next();

    // Condition nodes that lead back into condition nodes stop being followed this deep.
    static constexpr int maxConditionNesting = 32;

    std::shared_ptr<mapvault::Mapvault> data;
    XMLNodeElement node;
    std::vector<Type> types;
    Type conditionType;
    ConditionService conditionService;

    // The first node that stands alone, or every node when all of them are choices.
    static std::vector<XMLNodeElement> selectByRule(const std::vector<Type>& types,
                                                    const std::vector<XMLNodeElement>& nodes);

private:
    Driver(XMLNodeElement node, std::shared_ptr<mapvault::Mapvault> data,
           std::shared_ptr<ArtefactProviderDelegate> provider, int nesting);
    vesperholm::async::Future<std::vector<XMLNodeElement>> resolveConditions(const std::vector<XMLNodeElement>& successors);

    int nesting_ = 0;
};

} // namespace plotwheel
