#pragma once

#include "panekit/Dynamic.h"

#include <functional>
#include <memory>

namespace panekit {

// A waiting screen that stays up until a condition holds, then runs a follow-up.
class SpinnerViewController : public std::enable_shared_from_this<SpinnerViewController> {
public:
    struct ViewModel {
        ViewModel(std::function<void()> presentingClosure,
                  std::shared_ptr<Dynamic<bool>> isCondition, bool isShowDismissButton)
            : isCondition(std::move(isCondition)), presentingClosure(std::move(presentingClosure)),
              isShowDismissButton(isShowDismissButton) {}
        std::shared_ptr<Dynamic<bool>> isCondition; // nothing to wait for when absent
        std::function<void()> presentingClosure;
        bool isShowDismissButton = false;
    };

    // What a front end does with a spinner: put it up and take it down (then call `done`).
    class Host {
    public:
        virtual ~Host() = default;
        virtual void present(std::shared_ptr<SpinnerViewController> spinner,
                             std::function<void()> presented) = 0;
        virtual void dismiss(std::shared_ptr<SpinnerViewController> spinner,
                             std::function<void()> done) = 0;
    };

    // Waits with a spinner when the condition does not hold yet (then `completion` runs once it
    // is up); otherwise runs the follow-up at once and shows nothing.
    static void showThrough(std::shared_ptr<ViewModel> viewModel, std::shared_ptr<Host> from,
                            std::function<void()> completion = {});

    SpinnerViewController(std::shared_ptr<ViewModel> viewModel, std::shared_ptr<Host> host);
    // Once shown: each time the condition turns true, the spinner goes and the follow-up runs.
    void loaded();
    bool isCloseButtonShown() const { return viewModel->isShowDismissButton; }
    // The close button: goes without running anything.
    void closeAction();

    const std::shared_ptr<ViewModel> viewModel;

private:
    // The screen that shows the spinner holds it; the spinner only knows that screen.
    std::weak_ptr<Host> host_;
};

} // namespace panekit
