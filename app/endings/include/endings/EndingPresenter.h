#pragma once

#include "endings/EndingViewModel.h"

#include <records/End.h>
#include <utilities/Dynamic.h>
#include <utilities/Language.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vesperholm {

class EndingsInteractor;
class EndingsService;

using EndingViewModels = std::vector<std::shared_ptr<EndingViewModel>>;

// What the gallery screen offers its presenter.
class EndingsViewControllerInput {
public:
    virtual ~EndingsViewControllerInput() = default;
    // Redraws the list from the presenter's data.
    virtual void reloadData() = 0;
    virtual void setPercentText(const QString& text) = 0;
    // Scrolls, animated, so that the ending sits in the vertical centre.
    virtual void scrollTo(const std::shared_ptr<EndingViewModel>& viewModel) = 0;
};

// What the gallery screen asks of its presenter.
class EndingsPresenterOutput {
public:
    virtual ~EndingsPresenterOutput() = default;
    // The screen has loaded.
    virtual void start() = 0;
    // The screen has appeared.
    virtual void checkNewEnd() = 0;
    virtual EndingViewModels viewModels() const = 0;
};

// Runs the endings gallery on the main thread. Results that arrive once the presenter is gone,
// or once the screen is gone, are dropped.
class EndingPresenter final : public EndingsPresenterOutput,
                              public std::enable_shared_from_this<EndingPresenter> {
public:
    static std::shared_ptr<EndingPresenter> make(std::weak_ptr<EndingsViewControllerInput> view,
                                                 std::shared_ptr<EndingsInteractor> interactor,
                                                 std::shared_ptr<EndingsService> endingsService);

    // A view that only tells of a newly reached ending (no gallery screen): the presenter saves it,
    // marks it and scrolls the view to it, and keeps itself until its answers are in.
    static void announceNewEnd(std::shared_ptr<EndingsViewControllerInput> view,
                               std::shared_ptr<EndingsService> endingsService, const End& newEnd);

    void start() override;
    // Saves `newEnd` again on every appearance (the list keeps it once), then marks and scrolls
    // to it.
    void checkNewEnd() override;
    EndingViewModels viewModels() const override { return data->value(); }

    // "42%" in English, "42 %" in Russian (a no-break space), as a percent-style number
    // formatter writes a whole percentage in each language.
    static QString percentText(int percent, Language language);

    const std::shared_ptr<Dynamic<EndingViewModels>> data =
        std::make_shared<Dynamic<EndingViewModels>>(EndingViewModels{});
    const std::weak_ptr<EndingsViewControllerInput> view;
    const std::shared_ptr<EndingsInteractor> interactor;
    // Set by whoever opens the gallery at the end of a story.
    std::optional<End> newEnd;

private:
    EndingPresenter(std::weak_ptr<EndingsViewControllerInput> view,
                    std::shared_ptr<EndingsInteractor> interactor,
                    std::shared_ptr<EndingsService> endingsService);
    void refreshPercentage();

    std::shared_ptr<EndingsService> endingsService_;
    // Only the latest list asked for may land, so an older answer never hides the new mark.
    std::uint64_t latestRequest_ = 0;
};

} // namespace vesperholm
