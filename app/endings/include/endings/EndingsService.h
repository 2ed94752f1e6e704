#pragma once

#include <records/End.h>

#include <QString>

#include <memory>
#include <vector>

namespace vesperholm {

class DefaultsSettings;
class StorageProblems;

// The story's nineteen endings and the list of those the player has reached. The list lives in
// the keychain through the settings, so it outlives a reinstall, and it only ever grows.
class EndingsService {
public:
    // Ordered by raw value: a higher priority is worth more and is listed first.
    enum class Priority { low = 1, high = 2 };

    struct Ending {
        QString id;
        QString name; // localised when the list is built
        Priority priority;

        bool operator==(const Ending&) const = default;
    };

    // `problems`, when given, hears of a list that could not be written or did not read.
    explicit EndingsService(std::shared_ptr<DefaultsSettings> defaultSettings,
                            std::shared_ptr<StorageProblems> problems = nullptr);

    // Every ending, in story order, with names in the current language.
    static std::vector<Ending> allEndings();

    // Records the ending as reached (once) and reports it to analytics. True when the list with
    // it was written. A list that does not read is kept aside, never written over, and the ending
    // starts a new one.
    bool saveNewEnd(const End& end);

    const std::shared_ptr<DefaultsSettings> defaultSettings;

private:
    std::shared_ptr<StorageProblems> problems_;
};

} // namespace vesperholm
