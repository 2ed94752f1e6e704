/*
 * Holds the fixed table of endings and adds reached ones to the list kept in the settings. A save
 * reads the stored list, puts an unreadable one aside, appends the id if it is new and writes the
 * list back. Failures go to the optional problems_ reporter, and the return value tells whether
 * the id was stored.
 */
#include "endings/EndingsService.h"

#include <preferences/DefaultsSettings.h>
#include <alerts/StorageProblems.h>
#include <settings/KeychainStore.h>
#include <tallykit/Tracker.h>
#include <utilities/Language.h>

namespace vesperholm {

EndingsService::EndingsService(std::shared_ptr<DefaultsSettings> defaultSettings,
                               std::shared_ptr<StorageProblems> problems)
    : defaultSettings(std::move(defaultSettings)), problems_(std::move(problems)) {}

std::vector<EndingsService::Ending> EndingsService::allEndings() {
    std::vector<Ending> endings;
    endings.reserve(19);
    for (int number = 1; number <= 19; ++number) {
        // Three endings are high and sixteen low. The percentage splits 35 among the high and 65
        // among the low, so moving a number between the groups changes every share.
        const bool high = number == 2 || number == 15 || number == 18;
        endings.push_back({QString::number(number), localized(QStringLiteral("end%1").arg(number)),
                           high ? Priority::high : Priority::low});
    }
    return endings;
}

bool EndingsService::saveNewEnd(const End& end) {
    const QString id = QString::fromStdString(end.id);
    // Recorded before storage is touched, so repeated and failed saves are counted too.
    tallykit::Tracker::shared().recordEvent(
        QStringLiteral("saveNewEnd"),
        tallykit::Parameters{{tallykit::PredefinedKey::achievementId, id}});
    auto report = [this](StorageProblems::Kind kind, const QString& detail) {
        if (problems_) problems_->report(kind, detail);
    };
    const QString item = defaultSettings->keychain->itemPath(DefaultsSettings::endingsKey);

    auto stored = defaultSettings->storedEndings();
    if (!stored) {
        // Endings are never lost: the unreadable list stays beside the new one.
        auto kept = defaultSettings->keepDamagedEndingsAside();
        // Returning here leaves the unreadable item untouched; going on would overwrite the only
        // copy of it.
        if (!kept) {
            report(StorageProblems::Kind::endingNotSaved,
                   QStringLiteral("the unreadable list %1 could not be kept aside").arg(item));
            return false;
        }
        report(StorageProblems::Kind::endingsDamaged,
               QStringLiteral("the list %1 did not read; it is kept as %2").arg(item, *kept));
    }
    // No value means the list did not read, and by now it has been kept aside, so starting from an
    // empty list loses nothing.
    QStringList reached = stored.value_or(QStringList());
    if (!reached.contains(id)) reached.append(id);
    // Written back also when nothing changed: it repairs an item that would not read.
    if (defaultSettings->setEndings(reached)) return true;
    report(StorageProblems::Kind::endingNotSaved,
           QStringLiteral("ending %1 could not be written to %2").arg(id, item));
    return false;
}

} // namespace vesperholm
