/*
 * Answers both gallery questions by handing the stored reached ids and the full table of endings
 * to the factory, wrapped in futures that are already complete. Nothing is cached, so each call
 * builds new view models without earlier "new" marks.
 */
#include "endings/EndingsInteractor.h"

#include "endings/EndingViewModelFactory.h"
#include "endings/EndingsService.h"

#include <preferences/DefaultsSettings.h>

namespace vesperholm {

EndingsServiceInteractor::EndingsServiceInteractor(std::shared_ptr<EndingsService> endingsService)
    : endingsService(std::move(endingsService)) {}

async::Future<std::vector<std::shared_ptr<EndingViewModel>>>
EndingsServiceInteractor::viewModels() {
    return async::ready(EndingViewModelFactory::makeViewModels(
        endingsService->defaultSettings->endings(), endingsService->allEndings()));
}

async::Future<int> EndingsServiceInteractor::percentage() {
    return async::ready(EndingViewModelFactory::percentage(
        endingsService->defaultSettings->endings(), endingsService->allEndings()));
}

} // namespace vesperholm
