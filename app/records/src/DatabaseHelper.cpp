/*
 * Judges the record database at launch and works across the record services where one of them is
 * not enough. A health check leads to one of three ends: a healthy file is used as it is, a
 * damaged one is moved aside, and anything else is reported as unavailable with the file left in
 * place. The newest stored moment is found by reading messages, artefacts and delivery plans in
 * turn.
 */
#include "records/DatabaseHelper.h"

#include "records/ArtifactsService.h"
#include "records/DeliveryPlanService.h"
#include "records/MessagesService.h"

#include <daokit/Store.h>

#include <QDebug>

namespace vesperholm {

namespace {

// Line breaks inside an error text become spaces, so one warning stays one line in the log.
void warn(QString line) {
    qWarning().noquote() << line.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

daokit::Configuration DatabaseHelper::configuration(const QString& dataFolder) {
    return daokit::Configuration::inFolder(dataFolder);
}

DatabaseHelper::OpenResult DatabaseHelper::openOrReset(const daokit::Configuration& configuration,
                                                       std::chrono::milliseconds lockWait) {
    using Verdict = daokit::Store::Health::Verdict;
    // The healthy return below sets no outcome, so it relies on the default meaning that the
    // database was opened.
    OpenResult result;
    result.path = configuration.path;
    const auto health = daokit::Store::check(configuration, lockWait);
    if (health.verdict == Verdict::healthy) return result;
    result.error = QString::fromStdString(health.error);

    // If setting aside fails, control falls through to the unavailable outcome, with both reasons
    // joined by "; ".
    if (health.verdict == Verdict::damaged) {
        std::string why;
        if (auto kept = daokit::Store::setAside(configuration, &why)) {
            result.outcome = OpenResult::Outcome::damagedSetAside;
            result.keptAs = *kept;
            warn(QStringLiteral("The record database %1 is damaged (%2); it is kept as %3 and the "
                                "game starts afresh")
                     .arg(result.path, result.error, result.keptAs));
            return result;
        }
        // Never deleted: without a place to keep it, the damaged file stays and the game waits.
        result.error += QStringLiteral("; ") + QString::fromStdString(why);
    }
    result.outcome = OpenResult::Outcome::unavailable;
    result.locked = health.locked;
    warn(QStringLiteral("The record database %1 cannot be opened (%2); nothing was changed")
             .arg(result.path, result.error));
    return result;
}

void DatabaseHelper::deleteStoreFile(const daokit::Configuration& configuration) {
    if (!configuration.path.isEmpty()) daokit::Store::removeFiles(configuration);
}

// Invalid dates are skipped, and the first valid one replaces the invalid start value. Dates of
// 1000 ms, invalid and 3000 ms give 3000 ms; with no valid date at all the result is itself
// invalid, which callers must check.
QDateTime DatabaseHelper::newestStoredMoment(const std::shared_ptr<daokit::Store>& store) {
    QDateTime newest;
    auto later = [&](const QDateTime& moment) {
        if (moment.isValid() && (!newest.isValid() || moment > newest)) newest = moment;
    };
    for (const auto& m : MessagesService(store).dao.fetchNow()) later(m.createDate);
    for (const auto& a : ArtifactsService(store).dao.fetchNow()) later(a.createDate);
    for (const auto& p : DeliveryPlanService(store).dao.fetchNow()) later(p.createDate);
    return newest;
}

} // namespace vesperholm
