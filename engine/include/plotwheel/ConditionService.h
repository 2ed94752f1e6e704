#pragma once

#include "plotwheel/ArtefactProviderDelegate.h"

#include <memory>
#include <vector>

namespace plotwheel {

// Decides a condition node's conditions against the artefact records the provider hands back.
class ConditionService {
public:
    explicit ConditionService(std::shared_ptr<ArtefactProviderDelegate> artefactProviderDelegate)
        : artefactProviderDelegate(std::move(artefactProviderDelegate)) {}

    // True when every condition holds against the newest record of its item; an empty list holds.
    // All questions are put to the provider at once, before this returns.
    vesperholm::async::Future<bool> isConditionsTrue(const std::vector<Condition>& conditions);

    std::shared_ptr<ArtefactProviderDelegate> artefactProviderDelegate;
};

} // namespace plotwheel
