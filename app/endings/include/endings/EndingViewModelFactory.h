#pragma once

#include "endings/EndingViewModel.h"
#include "endings/EndingsService.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace vesperholm {

// Turns the reached ids into what the gallery shows.
class EndingViewModelFactory {
public:
    // High priority first, table order within a priority.
    static std::vector<std::shared_ptr<EndingViewModel>>
    makeViewModels(const QStringList& reached, const std::vector<EndingsService::Ending>& endings);

    // Completion in whole percent: the high endings share 35, the low ones 65, truncated; 100
    // exactly when every ending is reached. Each reached ending counts once, and ids that name no
    // ending count for nothing.
    static int percentage(const QStringList& reached,
                          const std::vector<EndingsService::Ending>& endings);
};

} // namespace vesperholm
