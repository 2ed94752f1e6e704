#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <set>

namespace vesperholm {

class AlertPresenter;

// Tells the player when the game's storage lets them down, and the log what happened: one line
// and one alert per kind of problem for the whole run. A store that keeps failing is retried every
// second by the chat and by every delivery, and neither the log nor the screen may fill with it.
class StorageProblems {
public:
    enum class Kind {
        recordsDamaged, // the record database was damaged at launch and is kept aside
        recordsFailing, // records could not be read or written during play
        endingNotSaved, // the list of endings reached could not be written
        endingsDamaged, // the list of endings did not read and is kept aside
    };

    // Alerts go to `alerts` (a relay that a screen sets itself behind later); none only logs.
    explicit StorageProblems(std::shared_ptr<AlertPresenter> alerts);

    // Safe from any thread. The first report of a kind writes one warning with the detail and puts
    // the kind's alert up, on the main queue; later reports of that kind do nothing.
    void report(Kind kind, const QString& detail);
    bool hasReported(Kind kind) const;

    // The interface string keys of a kind's alert text, and of its button.
    static QString textKey(Kind kind);
    static inline const QString buttonKey = QStringLiteral("storage.alert.ok");

private:
    std::shared_ptr<AlertPresenter> alerts_;
    mutable std::mutex lock_;
    std::set<Kind> reported_;
};

} // namespace vesperholm
