#include "endings/EndingsService.h"

#include <gameplay/DefaultsSettings.h>
#include <tallykit/Tracker.h>
#include <utilities/Language.h>

namespace vesperholm {

EndingsService::EndingsService(std::shared_ptr<DefaultsSettings> defaultSettings)
    : defaultSettings(std::move(defaultSettings)) {}

std::vector<EndingsService::Ending> EndingsService::allEndings() {
    std::vector<Ending> endings;
    endings.reserve(19);
    for (int number = 1; number <= 19; ++number) {
        const bool high = number == 2 || number == 15 || number == 18;
        endings.push_back({QString::number(number), localized(QStringLiteral("end%1").arg(number)),
                           high ? Priority::high : Priority::low});
    }
    return endings;
}

void EndingsService::saveNewEnd(const End& end) {
    const QString id = QString::fromStdString(end.id);
    tallykit::Tracker::shared().recordEvent(
        QStringLiteral("saveNewEnd"),
        tallykit::Parameters{{tallykit::PredefinedKey::achievementId, id}});

    QStringList reached = defaultSettings->endings();
    if (!reached.contains(id)) reached.append(id);
    // Written back also when nothing changed: it repairs an item that would not read.
    defaultSettings->setEndings(reached);
}

} // namespace vesperholm
