// Story files made to make one step endless or costly: condition nodes that lead back to
// themselves or fan out (every step ends, within the bounds, and each bound says so once), and a
// chain of lines far deeper than a lookup builds (every step stays one step).
#include <plotwheel/Diagnostics.h>
#include <plotwheel/Driver.h>
#include <storymapgen/HostileMaps.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

using namespace plotwheel;

namespace {

class NoRecords final : public ArtefactProviderDelegate {
public:
    vesperholm::async::Future<std::vector<ArtefactWithoutElement>>
    artefactsWithName(const std::string&) override {
        return vesperholm::async::ready(std::vector<ArtefactWithoutElement>());
    }
};

struct Outcome {
    bool finished = false;
    std::vector<std::string> delivered; // ids
    std::vector<std::string> lines;

    int count(const std::string& part) const {
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
};

// One step from the start node, on the main queue or, as the program does, from the pool.
Outcome stepFromStart(const storymapgen::GeneratedMap& map, bool fromPool) {
    auto vault = std::make_shared<mapvault::Mapvault>(map.xml);
    Outcome outcome;
    std::mutex lock;
    setDiagnosticSink([&](const std::string& line) {
        std::lock_guard guard(lock);
        outcome.lines.push_back(line);
    });
    auto step = [&] {
        auto start = vault->getStartElement();
        return Driver(*start, vault, std::make_shared<NoRecords>()).next();
    };
    std::optional<vesperholm::async::Future<std::vector<DriverObject>>> future;
    if (fromPool) {
        vesperholm::async::dispatch(false, [&] { future = step(); });
        vesperholm::async::waitForBackground();
    } else {
        future = step();
    }
    QDeadlineTimer deadline(60000); // only a guard against a hang
    while (!future->isFinished() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        vesperholm::async::waitForBackground();
    }
    setDiagnosticSink(nullptr);
    outcome.finished = future->isFinished();
    if (outcome.finished)
        for (const auto& object : future->result())
            outcome.delivered.push_back(elementOf(object).id);
    return outcome;
}

struct BoundCase {
    const char* name;
    storymapgen::GeneratedMap map;
    int evaluations;                    // condition nodes evaluated in the step
    std::vector<std::string> delivered; // on the main queue, where the order is fixed
    int cycle, nesting, budget;         // lines of each bound
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

const int budget = Driver::maxConditionEvaluations;

storymapgen::GeneratedMap selfLoop(int links) {
    return storymapgen::generateSelfLoopCondition(links);
}
storymapgen::GeneratedMap fanOut(int width, int levels, bool viaLinks) {
    return storymapgen::generateConditionFanOut({width, levels, viaLinks});
}

const std::vector<BoundCase> cases = {
    {"self_loop_one_link", selfLoop(1), 1, {"still"}, 1, 0, 0},
    // Each link back used to double the nested steps: 2^32 for two links.
    {"self_loop_two_links", selfLoop(2), 1, {"still"}, 1, 0, 0},
    {"self_loop_sixteen_links", selfLoop(16), 1, {"still"}, 1, 0, 0},
    // 1 + 4 + 16 + 64 distinct paths: inside every bound, each path is followed.
    {"fan_out_within_bounds", fanOut(4, 3, true), 85, {"D0"}, 0, 0, 0},
    // 41 condition nodes inside each other: the 33rd is evaluated but not followed.
    {"nesting_chain", fanOut(1, 40, false), 33, {"answer"}, 0, 1, 0},
    // 8^6 paths through 48 nodes joined by links; the deep lines lie past the budget.
    {"fan_out_through_links", fanOut(8, 6, true), budget, {"answer"}, 0, 0, 1},
    // 1555 condition nodes inside each other; breadth first, the budget reaches the last level.
    {"fan_out_nested", fanOut(6, 4, false), budget, {"D0004"}, 0, 0, 1},
};

class ConditionBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ConditionBounds, StepEndsWithinTheBounds) {
    const auto& c = GetParam();
    auto outcome = stepFromStart(c.map, false);
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.delivered, c.delivered);
    EXPECT_EQ(outcome.count("isConditionTrue"), c.evaluations);
    EXPECT_EQ(outcome.count("cycle reached at"), c.cycle);
    EXPECT_EQ(outcome.count("nesting limit"), c.nesting);
    EXPECT_EQ(outcome.count("conditions spent at"), c.budget);
}

// From the pool the nested steps run on several threads at once; the budget is shared exactly.
TEST_P(ConditionBounds, HoldFromThePoolToo) {
    const auto& c = GetParam();
    auto outcome = stepFromStart(c.map, true);
    ASSERT_TRUE(outcome.finished);
    // What a spent budget leaves out depends on which thread came first.
    if (c.budget == 0)
        EXPECT_EQ(outcome.delivered, c.delivered);
    else
        EXPECT_FALSE(outcome.delivered.empty());
    EXPECT_EQ(outcome.count("isConditionTrue"), c.evaluations);
    EXPECT_EQ(outcome.count("cycle reached at"), c.cycle);
    EXPECT_EQ(outcome.count("nesting limit"), c.nesting);
    EXPECT_EQ(outcome.count("conditions spent at"), c.budget);
}

INSTANTIATE_TEST_SUITE_P(Stories, ConditionBounds, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConditionBounds, BudgetLineNamesTheFirstNodeLeftOut) {
    auto outcome = stepFromStart(fanOut(8, 6, true), false);
    auto line = std::find_if(outcome.lines.begin(), outcome.lines.end(), [](const std::string& l) {
        return l.find("spent at") != std::string::npos;
    });
    ASSERT_NE(line, outcome.lines.end());
    // Breadth first on the main queue: levels 0 to 3 take 585 evaluations, so the budget runs out
    // on level 4.
    const std::string head =
        "nextAfterCondition budget of " + std::to_string(budget) + " conditions spent at Fan 4.";
    const std::string tail = "; the condition contributes nothing";
    EXPECT_EQ(line->rfind(head, 0), 0u) << *line;
    EXPECT_EQ(line->size(), head.size() + 1 + tail.size()) << *line;
    EXPECT_TRUE(line->ends_with(tail)) << *line;
}

// As the program walks a story: each step from the node the step before delivered, here across
// the part of the chain the start lookup built, and from the end back over the closing link.
TEST(DeepStory, StepsAlongAChainFromWhereTheLastStepEnded) {
    const int length = 200000, loopBackTo = 5, steps = 5000;
    auto map = storymapgen::generateChain({length, loopBackTo});
    auto vault = std::make_shared<mapvault::Mapvault>(map.xml);
    auto provider = std::make_shared<NoRecords>();
    std::vector<std::string> failures;
    auto stepFrom = [&](const XMLNodeElement& node, int expected) -> std::optional<XMLNodeElement> {
        auto objects = Driver(node, vault, provider).next().result();
        const auto* message = objects.size() == 1 ? std::get_if<Message>(&objects[0]) : nullptr;
        if (!message || message->id != map.ids[std::size_t(expected)] ||
            message->typeValue != "#000000" ||
            message->name != "Line " + std::to_string(expected)) {
            failures.push_back("step from " + node.id);
            return std::nullopt;
        }
        return message->element;
    };
    // The program steps from its background queue, where waiting for a step is allowed.
    vesperholm::async::dispatch(false, [&] {
        auto node = vault->getStartElement();
        for (int i = 1; i <= steps && node; ++i)
            node = stepFrom(*node, i);

        auto last = vault->findWithId(map.ids.back());
        if (last.size() != 1) return failures.push_back("no last line");
        auto target = stepFrom(last[0], loopBackTo);
        if (target) stepFrom(*target, loopBackTo + 1);
    });
    vesperholm::async::waitForBackground();
    EXPECT_TRUE(failures.empty()) << failures.front();
}

} // namespace
