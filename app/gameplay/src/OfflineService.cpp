/*
 * Derives waiting periods from artefact names: the last artefact in a list whose name contains
 * "offline" decides, and the number after "offline." selects how long the wait lasts from its
 * creation date. Nothing is cached, so each query works from the artefacts and the clock as they
 * are at that moment. Ending a wait means saving that artefact as seen.
 */
#include "gameplay/OfflineService.h"

#include <async/Scheduler.h>
#include <records/ArtifactsService.h>

#include <charconv>
#include <string_view>

namespace vesperholm {

namespace {

// The whole text as a decimal number, nothing else.
std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of the number, so comparing the end
    // pointer rejects "3a". Values too large for long long come back as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

constexpr std::string_view prefix = "offline.";

std::optional<long long> offlineNumber(const std::string& name) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    return wholeNumber(std::string_view(name).substr(prefix.size()));
}

} // namespace

OfflineService::OfflineService(std::shared_ptr<const ArtifactsService> artifacts,
                               std::shared_ptr<const OnlineConfig> config)
    : artifactService(std::move(artifacts)), onlineConfig(std::move(config)) {}

// Walks from the back, so the result depends on the caller's order: the later entry wins.
std::optional<Artifact> OfflineService::lastOffline(const std::vector<Artifact>& artefacts) {
    for (auto it = artefacts.rbegin(); it != artefacts.rend(); ++it)
        if (sendsOffline(*it)) return *it;
    return std::nullopt;
}

// Looser than offlineNumber: "offline.x" counts as an offline artefact here but yields no number
// and so no period.
bool OfflineService::sendsOffline(const Artifact& artefact) {
    return artefact.name.find("offline") != std::string::npos;
}

std::optional<Offline> OfflineService::offline(const Artifact& artefact) {
    static const qint64 minutes[] = {2, 10, 30, 4 * 60, 8 * 60};
    auto n = offlineNumber(artefact.name);
    if (!n || *n < 1 || *n > 5) return std::nullopt;
    // For offline.3 created at 12:00 the index is 2, the length 30 minutes, and the end 12:30. The
    // factor 60 turns minutes into the seconds addSecs expects.
    return Offline{artefact.createDate.addSecs(minutes[*n - 1] * 60)};
}

OfflineState OfflineService::offlineState(const std::vector<Artifact>& artefacts) const {
    QDateTime now = async::Scheduler::shared().now();
    auto last = lastOffline(artefacts);
    std::optional<Offline> period = last ? offline(*last) : std::nullopt;
    // Without a valid period the end date is simply the current time, and the artefact is left out
    // even if one was found.
    if (!period) return {false, now, std::nullopt};
    // The comparison is strict, so the wait is over at the exact end moment. The end date and the
    // artefact are still returned after that.
    return {period->endDate > now, period->endDate, last};
}

// Accepts positive numbers above 5 too, for which offline gives no period, and does not look at
// the clock.
bool OfflineService::hasNumberedOffline() const {
    auto last = lastOffline(artifactService->getUnseen());
    if (!last) return false;
    auto n = offlineNumber(last->name);
    return n && *n > 0;
}

void OfflineService::endOffline() const {
    auto last = lastOffline(artifactService->getUnseen());
    if (!last) return;
    last->haveSeen = true;
    artifactService->save({*last});
}

} // namespace vesperholm
