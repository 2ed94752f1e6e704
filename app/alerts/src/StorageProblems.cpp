/*
 * Tells the player about storage trouble in two ways: a lasting problem gives one log line and one
 * alert per kind, a passing one a status that stands while some part still waits. The calling
 * thread only updates the shared record under the lock; looking up texts and touching the screen
 * is queued to the main thread. The object must be owned by a shared_ptr, or the queued status
 * update finds nothing to lock and is dropped.
 */
#include "alerts/StorageProblems.h"

#include "alerts/AlertPresenter.h"

#include <async/Futures.h>
#include <utilities/StringTables.h>

#include <QDebug>

namespace vesperholm {

StorageProblems::StorageProblems(std::shared_ptr<AlertPresenter> alerts,
                                 std::shared_ptr<const StringTables> strings)
    : waiting(std::make_shared<Dynamic<std::optional<QString>>>(std::nullopt)),
      alerts_(std::move(alerts)), strings_(std::move(strings)) {}

QString StorageProblems::waitingKey(Error::Kind kind) {
    switch (kind) {
    case Error::Kind::locked:
        return QStringLiteral("storage.waiting.locked");
    case Error::Kind::full:
        return QStringLiteral("storage.waiting.full");
    // Every failure kind other than locked and full shares this text, so a waiting part always has
    // a status to show.
    default:
        return QStringLiteral("storage.waiting.unwritable");
    }
}

void StorageProblems::writesWait(const std::optional<Error>& failure, const std::string& part) {
    {
        std::lock_guard guard(lock_);
        if (failure)
            waitingParts_.insert_or_assign(part, failure->kind());
        else
            waitingParts_.erase(part);
    }
    // Worked out on the main queue, where the language belongs and the screens listen, from what
    // waits then: tellings from several threads cannot overtake each other.
    std::weak_ptr<StorageProblems> weak = weak_from_this();
    // The weak pointer lets the object go while an update is still queued; the update then does
    // nothing.
    async::dispatch(true, [weak] {
        if (auto self = weak.lock()) self->showWaiting();
    });
}

void StorageProblems::languageChanged() {
    showWaiting();
}

void StorageProblems::showWaiting() {
    std::optional<QString> key;
    {
        std::lock_guard guard(lock_);
        // Only one status fits, and the map is sorted by part name, so the first name wins: with
        // "keychain" locked and "records" full, the locked text shows until the keychain's writes
        // go on.
        if (!waitingParts_.empty()) key = waitingKey(waitingParts_.begin()->second);
    }
    const std::optional<QString> status =
        key ? std::optional<QString>(strings_->localized(*key)) : std::nullopt;
    // Several tellings may queue several updates; comparing first means listeners hear only of a
    // real change.
    if (status != waiting->value()) waiting->setValue(status);
}

QString StorageProblems::textKey(Kind kind) {
    switch (kind) {
    case Kind::recordsDamaged:
        return QStringLiteral("storage.recordsDamaged");
    case Kind::recordsFailing:
        return QStringLiteral("storage.recordsFailing");
    case Kind::endingNotSaved:
        return QStringLiteral("storage.endingNotSaved");
    case Kind::endingsDamaged:
        return QStringLiteral("storage.endingsDamaged");
    }
    return {};
}

void StorageProblems::report(Kind kind, const QString& detail) {
    {
        std::lock_guard guard(lock_);
        // Marking the kind in the same locked step as the check lets just one of two simultaneous
        // reports through.
        if (!reported_.insert(kind).second) return;
    }
    // Line breaks in the detail become spaces to keep the warning on one line. Passing both texts
    // to one arg() call keeps a "%1" inside the detail from being substituted.
    qWarning().noquote() << QStringLiteral("storage: %1 (%2); the player is told once")
                                .arg(textKey(kind),
                                     QString(detail).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // Looked up and shown on the main queue: the language and the screen belong there.
    async::dispatch(true, [presenter = alerts_, strings = strings_, kind] {
        // The presenter and strings are captured by shared pointer, so the alert does not depend
        // on this object still living.
        if (!presenter) return;
        presenter->present(std::make_shared<AlertViewModel>(
            strings->localized(textKey(kind)), AlertButton(strings->localized(buttonKey))));
    });
}

bool StorageProblems::hasReported(Kind kind) const {
    std::lock_guard guard(lock_);
    return reported_.count(kind) > 0;
}

} // namespace vesperholm
