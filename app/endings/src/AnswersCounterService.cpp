/*
 * Keeps a running count in step with the keychain and the tracker: the stored number is loaded
 * into an observable value, and a listener on that value writes out each change.
 */
#include "endings/AnswersCounterService.h"

#include <settings/KeychainStore.h>
#include <tallykit/Tracker.h>

namespace vesperholm {

namespace {

// Missing text, text that is not decimal and a number too large for int all give 0: "12" loads as
// 12, "12a" as 0.
int storedCount(const settings::KeychainStore& keychain) {
    const auto text = keychain.text(AnswersCounterService::countKey);
    if (!text) return 0;
    bool ok = false;
    const int count = text->toInt(&ok, 10);
    return ok ? count : 0;
}

} // namespace

AnswersCounterService::AnswersCounterService(std::shared_ptr<settings::KeychainStore> keychain,
                                             std::shared_ptr<tallykit::Tracker> tracker)
    : keychain(std::move(keychain)), tracker_(std::move(tracker)) {}

std::shared_ptr<AnswersCounterService>
AnswersCounterService::make(std::shared_ptr<settings::KeychainStore> keychain,
                            std::shared_ptr<tallykit::Tracker> tracker) {
    std::shared_ptr<AnswersCounterService> service(
        new AnswersCounterService(std::move(keychain), std::move(tracker)));
    // The loaded count must be set before the listener is bound, or the first firing would store 0
    // over it.
    service->count->setValue(storedCount(*service->keychain));
    // Firing at once writes back what was loaded, so a damaged item is replaced right away.
    service->count->bindAndFire([weak = std::weak_ptr(service)](const int& value) {
        // The service owns the observable that holds this listener, so a strong capture would keep
        // both alive forever.
        auto self = weak.lock();
        if (!self) return;
        self->keychain->setText(countKey, QString::number(value));
        self->tracker_->setUserProperties({{QStringLiteral("answersCount"), qint64(value)}});
    });
    return service;
}

} // namespace vesperholm
