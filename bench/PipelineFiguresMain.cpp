// Follows the player's answers through the program, on the shipped story, over the real record
// store in a temporary data root and on a virtual clock, with Robert typing in no time. For every
// answer that Robert answers, it notes how many thread hand-overs the answer took to reach his
// next stored line and how long that took in real time; over the whole playthrough it counts the
// SQLite steps taken off the store's own thread. Three figures come out of it.

#include "ShippedGame.h"

#include <async/Hops.h>
#include <async/ThreadName.h>
#include <daokit/Store.h>
#include <gameplay/TimeDistance.h>
#include <locator/ServiceLocator.h>
#include <plotwheel/Diagnostics.h>
#include <records/Records.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <random>
#include <vector>

using namespace vesperholm;
using namespace std::chrono_literals;

namespace {

// Robert writes in no time; the answers still get their reading window.
class NoTyping final : public TimeDistanceProtocol {
public:
    double messageDistance(const Message&) const override { return 0; }
    double answersDistance(const std::vector<Message>& messages) const override {
        return TimeDistance().answersDistance(messages);
    }
};

template <class T> T median(std::vector<T> values) {
    if (values.empty()) return T();
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The answer under way: its chain, when it was given, and whether Robert's line has been stored.
struct Following {
    std::mutex lock;
    std::uint64_t chain = 0;
    std::chrono::steady_clock::time_point given;
    bool open = false;
    std::vector<int> hops;
    std::vector<double> micros;
    // The threads the first followed answer went through, in order.
    std::vector<std::string> trail;
    bool tracing = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pipeline-figures"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays the shipped story once and follows each answer to Robert's next "
                       "stored line."));
    parser.addHelpOption();
    QCommandLineOption seedOption("seed", "Seed of the answers' random choice.", "n", "1");
    QCommandLineOption resourcesOption(
        "resources", "The shipped resources (else $VESPERHOLM_RESOURCES).", "dir");
    QCommandLineOption traceOption("trace",
                                   "Also print the threads the first answer went through.");
    parser.addOptions({seedOption, resourcesOption, traceOption});
    parser.process(app);
    bool seedOk = false;
    const unsigned seed = parser.value(seedOption).toUInt(&seedOk);
    QTextStream out(stdout);
    if (!seedOk) {
        QTextStream(stderr) << "pipeline-figures: --seed takes a whole number" << Qt::endl;
        return 2;
    }
    // The engine's diagnostic lines, thousands a playthrough, would only be noise here.
    plotwheel::setDiagnosticSink([](const std::string&) {});
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            QTextStream(stderr) << "pipeline-figures: " << message << Qt::endl;
    });

    const auto stepsBefore = daokit::Store::steps();
    auto game =
        bench::ShippedGame::open(QStringLiteral("pipeline-figures"), parser.value(resourcesOption),
                                 [](ServiceLocator::Options& services) {
                                     services.timeDistance = std::make_shared<NoTyping>();
                                     services.alerts = std::make_shared<bench::FirstButton>();
                                 });
    if (!game) return 2;
    auto& locator = game->locator;
    auto& clock = game->clock;

    Following following;
    following.tracing = parser.isSet(traceOption);
    if (following.tracing)
        async::observeHops([&following](std::uint64_t chain, int hops) {
            std::lock_guard guard(following.lock);
            if (!following.open || chain != following.chain || !following.hops.empty()) return;
            following.trail.push_back(
                std::to_string(hops) + " " +
                (async::onMainThread() ? std::string("main") : async::thisThreadName()));
        });
    // Robert's next line is his first line stored unseen on the answer's chain, heard on the
    // store's thread as the write commits.
    const auto listening = std::make_shared<char>();
    locator->records->observe(listening, [&following](const RecordChanges& changes) {
        const auto hop = async::currentHop();
        std::lock_guard guard(following.lock);
        if (!following.open || hop.chain != following.chain) return;
        for (const auto& message : changes.messages) {
            if (message.haveSeen || message.type() != TellerType::robert) continue;
            following.open = false;
            if (following.tracing && following.hops.empty())
                following.trail.push_back("stored, " + std::to_string(hop.hops) + " hand-overs");
            following.hops.push_back(hop.hops);
            following.micros.push_back(std::chrono::duration<double, std::micro>(
                                           std::chrono::steady_clock::now() - following.given)
                                           .count());
            return;
        }
    });
    game->begin();

    std::mt19937 random(seed);
    int answered = 0;
    const QDateTime giveUp = clock->now().addDays(30);
    while (!game->chat->reachedEnd->value() && clock->now() < giveUp && clock->runNext()) {
        if (game->endOffline()) continue;
        const auto offered = game->offered();
        if (offered.empty()) continue;
        const auto pick = std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random);
        const auto chain = async::newChain();
        {
            std::lock_guard guard(following.lock);
            following.chain = chain.chain;
            following.given = std::chrono::steady_clock::now();
            following.open = true;
        }
        async::HopScope scope(chain);
        if (game->tap(offered, pick)) ++answered;
    }
    const bool ended = game->chat->reachedEnd->value().has_value();
    game->close();
    const auto stepsAfter = daokit::Store::steps();
    plotwheel::setDiagnosticSink({});

    std::lock_guard guard(following.lock);
    const auto& hops = following.hops;
    out << "pipeline: " << answered << " answers, " << hops.size()
        << " followed to Robert's next line, " << (ended ? "ending reached" : "no ending reached")
        << Qt::endl;
    if (!hops.empty())
        out << "pipeline: hand-overs per answer: median " << median(hops) << ", least "
            << *std::min_element(hops.begin(), hops.end()) << ", most "
            << *std::max_element(hops.begin(), hops.end()) << Qt::endl;
    if (!following.trail.empty()) {
        out << "pipeline: the first answer, from the main thread:";
        for (const auto& step : following.trail)
            out << " → " << QString::fromStdString(step);
        out << Qt::endl;
    }
    out << "pipeline: SQLite steps " << (stepsAfter.all - stepsBefore.all)
        << ", off the store's thread " << (stepsAfter.offStoreThread - stepsBefore.offStoreThread)
        << Qt::endl;
    out << "figure hops_per_robert_line " << median(hops) << " hops target <= 6" << Qt::endl;
    out << "figure store_calls_off_db_thread "
        << (stepsAfter.offStoreThread - stepsBefore.offStoreThread) << " steps target <= 0"
        << Qt::endl;
    out << "figure answer_to_line_stored_us " << QString::number(median(following.micros), 'f', 0)
        << " us" << Qt::endl;
    return ended && !hops.empty() ? 0 : 1;
}
