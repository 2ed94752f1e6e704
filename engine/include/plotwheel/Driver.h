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
    // read and the provider asked on the calling thread; the rest runs in continuations, on the
    // calling thread too as long as the provider's answers are at hand (the whole step is then
    // done when next() returns), else where the answers complete them.
    vesperholm::async::Future<std::vector<DriverObject>> next();

    // Bounds on the condition nodes one step follows, so that no story file can make a step
    // run long: a condition node already being followed (a cycle through arrow links) adds
    // nothing; nested condition nodes are followed this deep; and one step evaluates at most
    // this many condition nodes, nested ones included (the shipped story needs 43 at most).
    static constexpr int maxConditionNesting = 32;
    static constexpr int maxConditionEvaluations = 1024;

    std::shared_ptr<mapvault::Mapvault> data;
    XMLNodeElement node;
    std::vector<Type> types;
    Type conditionType;
    ConditionService conditionService;

    // The first node that stands alone, or every node when all of them are choices.
    static std::vector<XMLNodeElement> selectByRule(const std::vector<Type>& types,
                                                    const std::vector<XMLNodeElement>& nodes);

private:
    struct Nesting; // the condition nodes being followed, and what the whole step has spent

    Driver(XMLNodeElement node, std::shared_ptr<mapvault::Mapvault> data,
           std::shared_ptr<ArtefactProviderDelegate> provider,
           std::shared_ptr<const Nesting> nesting);
    vesperholm::async::Future<std::vector<DriverObject>> step();
    vesperholm::async::Future<std::vector<XMLNodeElement>>
    resolveConditions(const std::vector<XMLNodeElement>& successors,
                      const std::shared_ptr<const Nesting>& here);

    std::shared_ptr<const Nesting> nesting_; // empty for the step a caller asks for
};

} // namespace plotwheel
