#include "ChatFakes.h"

#include <async/Scheduler.h>
#include <files/FileViewModel.h>

namespace test_support {

using namespace std::chrono_literals;

void FakeGame::flashWhite(std::function<void(bool)> action) {
    ++flashes;
    if (onFlash) onFlash();
    async::Scheduler::shared().after(2s, std::weak_ptr<void>(alive_), [action] { action(true); });
}

void FakeView::reloadIfChanged() {
    ++reloads;
    if (onReload) onReload();
}

void FakeView::blockInteraction(double seconds) {
    // A new call replaces the earlier end time, even with a shorter one: 0.5 seconds means now
    // plus 500 ms.
    blockedUntil = async::Scheduler::shared().now().addMSecs(qint64(seconds * 1000));
}

bool FakeView::blocked() const {
    // False until the first block, and again from the exact end time on.
    return blockedUntil.isValid() && async::Scheduler::shared().now() < blockedUntil;
}

void FakeRouter::openEndingsGallery(const End& end) {
    galleries.push_back(end);
    if (onGallery) onGallery(end);
}

void FakeRouter::showHint(std::shared_ptr<FileTextPhotoViewModel> file) {
    // A null file is recorded too, but the hook is not called for it.
    hints.push_back(file);
    if (onHint && file) onHint(*file);
}

void FakeAlerts::present(std::shared_ptr<AlertViewModel> alert) {
    alerts.push_back(alert);
    if (onAlert && alert) onAlert(*alert);
}

void FakeAnswerCell::showChosen(double duration, std::function<void()> finished) {
    calls.push_back("chosen");
    // Fractions of a millisecond are cut off.
    async::Scheduler::shared().after(std::chrono::milliseconds(int(duration * 1000)),
                                     std::weak_ptr<void>(alive_), std::move(finished));
}

void FakeAnswerCell::fadeAway(std::function<void()> completion) {
    calls.push_back("fade");
    async::Scheduler::shared().after(300ms, std::weak_ptr<void>(alive_), std::move(completion));
}

} // namespace test_support
