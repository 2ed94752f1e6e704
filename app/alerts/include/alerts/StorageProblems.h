#pragma once

#include <async/Result.h>
#include <utilities/Dynamic.h>

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace vesperholm {

class AlertPresenter;
class StringTables;

// Tells the player when the game's storage lets them down, and the log what happened: one line
// and one alert per kind of problem for the whole run. A store that keeps failing is retried every
// second by the chat and by every delivery, and neither the log nor the screen may fill with it.
// While writes only wait on a failure that may clear (a lock, a full disk, a folder that cannot be
// written), there is no alert: one calm status says the story goes on by itself, and goes when
// it does.
class StorageProblems : public std::enable_shared_from_this<StorageProblems> {
public:
    enum class Kind {
        recordsDamaged, // the record database was damaged at launch and is kept aside
        recordsFailing, // records could not be read or written during play
        endingNotSaved, // the list of endings reached could not be written
        endingsDamaged, // the list of endings did not read and is kept aside
    };

    // Alerts go to `alerts` (a relay that a screen sets itself behind later); none only logs.
    // Their texts and the status's come from `strings`.
    StorageProblems(std::shared_ptr<AlertPresenter> alerts,
                    std::shared_ptr<const StringTables> strings);

    // Safe from any thread. The first report of a kind writes one warning with the detail and puts
    // the kind's alert up, on the main queue; later reports of that kind do nothing.
    void report(Kind kind, const QString& detail);
    bool hasReported(Kind kind) const;

    // What to show while writes wait, in the current language; nothing once they go on. Changes
    // on the main queue.
    const std::shared_ptr<Dynamic<std::optional<QString>>> waiting;
    // Safe from any thread (the store tells it from its own): the writes of a part of the game
    // (the record store, the keychain) wait on the failure, or go on when there is none. The
    // status stands while any part waits.
    void writesWait(const std::optional<Error>& failure, const std::string& part = "records");
    // On the main thread: the status again, in the language now in force.
    void languageChanged();
    // The interface string key of the status for a failure that may clear.
    static QString waitingKey(Error::Kind kind);

    // The interface string keys of a kind's alert text, and of its button.
    static QString textKey(Kind kind);
    static inline const QString buttonKey = QStringLiteral("storage.alert.ok");

private:
    // On the main thread: `waiting` from what waits now, in the language in force.
    void showWaiting();

    std::shared_ptr<AlertPresenter> alerts_;
    std::shared_ptr<const StringTables> strings_;
    mutable std::mutex lock_;
    std::set<Kind> reported_;
    std::map<std::string, Error::Kind> waitingParts_;
};

} // namespace vesperholm
