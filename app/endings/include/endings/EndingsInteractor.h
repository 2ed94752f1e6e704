#pragma once

#include "endings/EndingViewModel.h"

#include <async/Futures.h>

#include <memory>
#include <vector>

namespace vesperholm {

class EndingsService;

// What the gallery reads. Neither result fails.
class EndingsInteractor {
public:
    virtual ~EndingsInteractor() = default;
    virtual async::Future<std::vector<std::shared_ptr<EndingViewModel>>> viewModels() = 0;
    virtual async::Future<int> percentage() = 0;
};

// Reads the reached list afresh at each call; the results are there at once.
class EndingsServiceInteractor final : public EndingsInteractor {
public:
    explicit EndingsServiceInteractor(std::shared_ptr<EndingsService> endingsService);

    async::Future<std::vector<std::shared_ptr<EndingViewModel>>> viewModels() override;
    async::Future<int> percentage() override;

    const std::shared_ptr<EndingsService> endingsService;
};

} // namespace vesperholm
