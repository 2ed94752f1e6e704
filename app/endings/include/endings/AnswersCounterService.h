#pragma once

#include <utilities/Dynamic.h>

#include <QString>

#include <memory>

namespace vesperholm {

namespace settings {
class KeychainStore;
}
namespace tallykit {
class Tracker;
}

// Every answer the player has ever chosen. Callers add one per answer; each change is written to
// the keychain at once (so the count survives a reinstall) and reported to the tracker as the user
// property "answersCount".
class AnswersCounterService final : public std::enable_shared_from_this<AnswersCounterService> {
public:
    static inline const QString countKey = QStringLiteral("answerCountkey");

    // Loads the stored count (0 when absent or not a number) and writes it straight back.
    static std::shared_ptr<AnswersCounterService>
    make(std::shared_ptr<settings::KeychainStore> keychain,
         std::shared_ptr<tallykit::Tracker> tracker);

    AnswersCounterService(const AnswersCounterService&) = delete;
    AnswersCounterService& operator=(const AnswersCounterService&) = delete;

    const std::shared_ptr<Dynamic<int>> count = std::make_shared<Dynamic<int>>(0);
    const std::shared_ptr<settings::KeychainStore> keychain;

private:
    AnswersCounterService(std::shared_ptr<settings::KeychainStore> keychain,
                          std::shared_ptr<tallykit::Tracker> tracker);

    std::shared_ptr<tallykit::Tracker> tracker_;
};

} // namespace vesperholm
