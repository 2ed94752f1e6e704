#include "endings/EndingViewModelFactory.h"

#include <algorithm>
#include <set>

namespace vesperholm {

std::vector<std::shared_ptr<EndingViewModel>>
EndingViewModelFactory::makeViewModels(const QStringList& reached,
                                       const std::vector<EndingsService::Ending>& endings) {
    auto sorted = endings;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a.priority) > static_cast<int>(b.priority);
    });
    std::vector<std::shared_ptr<EndingViewModel>> models;
    models.reserve(sorted.size());
    for (const auto& ending : sorted)
        models.push_back(std::make_shared<EndingViewModel>(
            ending.id, ending.name, reached.contains(ending.id), ending.priority));
    return models;
}

int EndingViewModelFactory::percentage(const QStringList& reached,
                                       const std::vector<EndingsService::Ending>& endings) {
    // Only ids that name an ending, each once: a stray id left by another version of the story
    // must not make a partial list look complete.
    std::set<QString> known;
    for (const QString& id : reached) {
        auto ending =
            std::find_if(endings.begin(), endings.end(), [&](const auto& e) { return e.id == id; });
        if (ending != endings.end()) known.insert(id);
    }
    // The shares below need not add up to exactly 100 in single precision.
    if (!endings.empty() && known.size() == endings.size()) return 100;
    if (known.empty()) return 0;

    const auto high = std::count_if(endings.begin(), endings.end(), [](const auto& e) {
        return e.priority == EndingsService::Priority::high;
    });
    const auto low = static_cast<std::ptrdiff_t>(endings.size()) - high;
    float sum = 0;
    for (const QString& id : known) {
        auto ending =
            std::find_if(endings.begin(), endings.end(), [&](const auto& e) { return e.id == id; });
        sum += ending->priority == EndingsService::Priority::high ? 35.0f / float(high)
                                                                  : 65.0f / float(low);
    }
    return std::min(100, static_cast<int>(sum));
}

} // namespace vesperholm
