/*
 * Prepares the record database at launch with a health check and then a full read, each waited for
 * on the calling thread. Damage found by either step gets the file set aside and the launch goes
 * on with a new one; other failures come back as errors. A file is set aside at most once per
 * call, because keptAs both reports it and blocks a second time.
 */
#include "records/DatabaseHelper.h"

#include "records/Records.h"

#include <daokit/Store.h>

#include <QDebug>

#include <optional>

namespace vesperholm {

namespace {

// An error text may hold line breaks; as spaces they keep each warning on one line.
void warn(QString line) {
    qWarning().noquote() << line.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

daokit::Configuration DatabaseHelper::configuration(const QString& dataFolder) {
    return daokit::Configuration::inFolder(dataFolder);
}

Result<DatabaseHelper::Opened>
DatabaseHelper::openOrReset(const daokit::Configuration& configuration,
                            std::chrono::milliseconds lockWait) {
    using Verdict = daokit::Store::Health::Verdict;
    auto store = daokit::Store::forConfiguration(configuration);
    const QString path = store->configuration().path;
    Opened opened;
    // Kept beside, never deleted: without a place to keep it, the damaged file stays and the game
    // waits.
    auto setAside = [&](const QString& problem) -> std::optional<Error> {
        std::string why;
        auto kept = daokit::Store::setAside(configuration, &why);
        if (!kept)
            return Error(
                Error::Kind::unavailable,
                (problem + QStringLiteral("; ") + QString::fromStdString(why)).toStdString());
        // Filled in only after the file was kept, so a failed attempt never reports a fresh start.
        opened.keptAs = *kept;
        opened.damage = problem;
        warn(QStringLiteral("The record database %1 is damaged (%2); it is kept as %3 and the "
                            "game starts afresh")
                 .arg(path, problem, *kept));
        return std::nullopt;
    };
    auto cannotOpen = [&](const Error& error) {
        warn(QStringLiteral("The record database %1 cannot be opened (%2); nothing was changed")
                 .arg(path, QString::fromStdString(error.message())));
        return error;
    };

    const auto health = daokit::Store::check(configuration, lockWait).result();
    const QString problem = QString::fromStdString(health.error);
    if (health.verdict == Verdict::damaged) {
        // A returned error means the file could not be kept; nullopt lets the launch go on to the
        // read below.
        if (auto failed = setAside(problem)) return cannotOpen(*failed);
    } else if (health.verdict != Verdict::healthy) {
        // A lock gets its own kind, so the caller can tell it from other failures that may clear.
        return cannotOpen(Error(health.locked ? Error::Kind::locked : Error::Kind::unavailable,
                                problem.toStdString()));
    }
    auto records = Records::open(store).result();
    // Tables that are not what the game keeps (another version's, or hand-made) cannot be
    // played on: the file is damaged for the game, whatever SQLite thinks of it.
    if (!records && records.error().kind() == Error::Kind::damaged && !opened.keptAs) {
        if (auto failed = setAside(QString::fromStdString(records.error().message())))
            return cannotOpen(*failed);
        // The first result still holds the damage error, so the read is repeated; if this one
        // fails too, the error return below ends the launch attempt.
        records = Records::open(store).result();
    }
    if (!records) {
        warn(QStringLiteral("The record database %1 cannot be read (%2); nothing was changed")
                 .arg(path, QString::fromStdString(records.error().message())));
        return records.error();
    }
    opened.records = records.value();
    return opened;
}

void DatabaseHelper::deleteStoreFile(const daokit::Configuration& configuration) {
    // An empty path names no file, so there is nothing to remove.
    if (!configuration.path.isEmpty()) daokit::Store::removeFiles(configuration);
}

} // namespace vesperholm
