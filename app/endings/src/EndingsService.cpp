/*
 * Builds the table of endings and records reached ones in the stored list. A save reads that list,
 * adds the id and passes it to the write step, which merges in ids still waiting from failed
 * writes. When a write fails, the id joins the waiting ones and a timer tries again. The waiting
 * ids, the time of the first failure and the timer flag are shared under one lock.
 */
#include "endings/EndingsService.h"

#include <alerts/StorageProblems.h>
#include <async/Scheduler.h>
#include <preferences/DefaultsSettings.h>
#include <settings/KeychainStore.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

namespace vesperholm {

EndingsService::EndingsService(std::shared_ptr<DefaultsSettings> defaultSettings,
                               std::shared_ptr<const StringTables> strings,
                               std::shared_ptr<tallykit::Tracker> tracker,
                               std::shared_ptr<StorageProblems> problems)
    : defaultSettings(std::move(defaultSettings)), strings(std::move(strings)),
      tracker_(std::move(tracker)), problems_(std::move(problems)) {}

// Ids are the numbers "1" to "19" as text and names come from the keys "end1" to "end19". Stored
// lists hold these ids, so renumbering would change what a player has reached.
std::vector<EndingsService::Ending> EndingsService::allEndings() const {
    std::vector<Ending> endings;
    endings.reserve(19);
    for (int number = 1; number <= 19; ++number) {
        // Three high and sixteen low endings: in the gallery's percentage a high one adds 35/3,
        // about 11.7, and a low one 65/16, about 4.1.
        const bool high = number == 2 || number == 15 || number == 18;
        endings.push_back({QString::number(number),
                           strings->localized(QStringLiteral("end%1").arg(number)),
                           high ? Priority::high : Priority::low});
    }
    return endings;
}

bool EndingsService::saveNewEnd(const End& end) {
    const QString id = QString::fromStdString(end.id);
    // Sent on every call, also for an ending already in the list and before it is known whether
    // the write succeeds.
    tracker_->recordEvent(QStringLiteral("saveNewEnd"),
                          tallykit::Parameters{{tallykit::PredefinedKey::achievementId, id}});
    auto report = [this](StorageProblems::Kind kind, const QString& detail) {
        if (problems_) problems_->report(kind, detail);
    };
    const QString item = defaultSettings->keychain->itemPath(DefaultsSettings::endingsKey);

    auto stored = defaultSettings->storedEndings();
    if (!stored) {
        // Endings are never lost: the unreadable list stays beside the new one.
        auto kept = defaultSettings->keepDamagedEndingsAside();
        if (!kept) {
            report(StorageProblems::Kind::endingNotSaved,
                   QStringLiteral("the unreadable list %1 could not be kept aside").arg(item));
            return false;
        }
        report(StorageProblems::Kind::endingsDamaged,
               QStringLiteral("the list %1 did not read; it is kept as %2").arg(item, *kept));
    }
    QStringList reached = stored.value_or(QStringList());
    if (!reached.contains(id)) reached.append(id);
    return write(id, reached);
}

bool EndingsService::write(const QString& id, QStringList reached) {
    std::unique_lock guard(lock_);
    // Ids from earlier failed writes go in with this one, so a single success clears the whole
    // backlog.
    for (const auto& waiting : unwritten_)
        if (!reached.contains(waiting)) reached.append(waiting);
    // Written back also when nothing changed: it repairs an item that would not read.
    if (defaultSettings->setEndings(reached)) {
        // Read before the clearing below, so that the end of waiting is announced only if
        // something had waited.
        const bool waited = !unwritten_.isEmpty();
        unwritten_.clear();
        failingSince_ = QDateTime();
        // Released before reporting: the mutex is not recursive, so a report that led back here
        // would deadlock.
        guard.unlock();
        if (waited && problems_) problems_->writesWait(std::nullopt, "endings");
        return true;
    }
    // A retry passes an empty id, which must not enter the list.
    if (!id.isEmpty() && !unwritten_.contains(id)) unwritten_.append(id);
    const QDateTime now = async::Scheduler::shared().now();
    // Only the first failure in a row sets the time; a successful write resets it.
    if (!failingSince_.isValid()) failingSince_ = now;
    // With a first failure at 0 s, a failure at 58 s stays quiet and one at 60 s or later alerts.
    const bool alert = failingSince_.msecsTo(now) >= std::chrono::milliseconds(alertAfter).count();
    // True only for the caller that finds no retry pending, so several failed saves share one
    // timer.
    const bool start = !std::exchange(trying_, true);
    // Copied while the lock is held, because the report below runs without it.
    const QString which = unwritten_.join(QStringLiteral(", "));
    guard.unlock();
    if (problems_) {
        problems_->writesWait(Error(Error::Kind::readOnly, "the keychain cannot be written"),
                              "endings");
        if (alert)
            problems_->report(
                StorageProblems::Kind::endingNotSaved,
                QStringLiteral(
                    "endings %1 could not be written to %2 for a minute; they are tried again")
                    .arg(which, defaultSettings->keychain->itemPath(DefaultsSettings::endingsKey)));
    }
    if (start) {
        std::weak_ptr<EndingsService> weak = weak_from_this();
        async::Scheduler::shared().after(retryPause, std::weak_ptr<const void>(weak), [weak] {
            if (auto self = weak.lock()) self->tryAgain();
        });
    }
    return false;
}

void EndingsService::tryAgain() {
    {
        std::lock_guard guard(lock_);
        // Cleared before writing, so that another failure can schedule the next retry.
        trying_ = false;
        if (unwritten_.isEmpty()) return;
    }
    auto stored = defaultSettings->storedEndings();
    if (!stored && !defaultSettings->keepDamagedEndingsAside()) stored = QStringList();
    write({}, stored.value_or(QStringList()));
}

} // namespace vesperholm
