#pragma once

#include <records/End.h>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class DefaultsSettings;
class StorageProblems;
class StringTables;

// The story's nineteen endings and the list of those the player has reached. The list lives in
// the keychain through the settings, so it outlives a reinstall, and it only ever grows.
class EndingsService : public std::enable_shared_from_this<EndingsService> {
public:
    // Ordered by raw value: a higher priority is worth more and is listed first.
    enum class Priority { low = 1, high = 2 };

    struct Ending {
        QString id;
        QString name; // localised when the list is built
        Priority priority;

        bool operator==(const Ending&) const = default;
    };

    // The endings' names come from `strings`, and each ending reached is reported to `tracker`.
    // `problems`, when given, hears of a list that could not be written or did not read.
    EndingsService(std::shared_ptr<DefaultsSettings> defaultSettings,
                   std::shared_ptr<const StringTables> strings,
                   std::shared_ptr<tallykit::Tracker> tracker,
                   std::shared_ptr<StorageProblems> problems = nullptr);

    // Every ending, in story order, with names in the language in force.
    std::vector<Ending> allEndings() const;

    // Records the ending as reached (once) and reports it to analytics. True when the list with
    // it was written. A list that does not read is kept aside, never written over, and the ending
    // starts a new one. An ending the keychain cannot take now is not lost: it is tried again
    // every `retryPause` until it is written, the player seeing the quiet storage status
    // meanwhile, and the alert only once it has waited `alertAfter`.
    bool saveNewEnd(const End& end);

    static constexpr std::chrono::seconds retryPause{2};
    static constexpr std::chrono::seconds alertAfter{60};

    const std::shared_ptr<DefaultsSettings> defaultSettings;
    const std::shared_ptr<const StringTables> strings;

private:
    bool write(const QString& id, QStringList reached);
    void tryAgain();

    std::shared_ptr<tallykit::Tracker> tracker_;
    std::shared_ptr<StorageProblems> problems_;
    std::mutex lock_;
    QStringList unwritten_; // reached, not yet in the keychain
    QDateTime failingSince_;
    bool trying_ = false;
};

} // namespace vesperholm
