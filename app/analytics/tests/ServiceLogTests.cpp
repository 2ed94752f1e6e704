/*
 * Checks that the log files stay readable line by line after a partly written record and under
 * calls from several threads. Both tests count on records() turning a line that does not parse
 * into an empty object, which makes damage visible.
 */
#include "AnalyticsTesting.h"

#include <thread>

using namespace vesperholm;
using namespace analyticstesting;
using tallykit::Parameters;

namespace {

TEST_F(AnalyticsHub, ALineLeftUnfinishedByACrashLosesOnlyItself) {
    {
        // No client has written yet, and QFile does not create missing folders.
        QDir().mkpath(roots.data.path() + "/analytics");
        QFile torn(log("platform.jsonl"));
        ASSERT_TRUE(torn.open(QIODevice::WriteOnly));
        // Ends without a newline, as a write cut short would.
        torn.write(R"({"at":"2026-01-01T12:00:00.000Z","call":"logEv)");
    }
    platform->logEvent("selectAnswer", QJsonObject{{"id", "n1"}});
    platform->logEvent("selectAnswer", QJsonObject{{"id", "n2"}});

    QByteArray bytes = fileBytes(log("platform.jsonl"));
    EXPECT_TRUE(bytes.endsWith('\n'));
    auto lines = records(log("platform.jsonl"));
    // The torn line, n1 and n2 make three. Had n1 been appended straight to the torn text, there
    // would be two.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].isEmpty());
    EXPECT_EQ(lines[1].value("parameters").toObject().value("id").toString(), "n1");
    EXPECT_EQ(lines[2].value("parameters").toObject().value("id").toString(), "n2");
}

TEST_F(AnalyticsHub, CallsFromSeveralThreadsWriteWholeLines) {
    installAndLaunch();
    const int threads = 4;
    const int perThread = 50;
    std::vector<std::thread> workers;
    // t is copied because the loop changes it while threads run; the other captures outlive the
    // threads, which are joined below.
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Long text makes each line large, so writes that mix would be easier to catch.
                tracker.recordEvent("selectAnswer", Parameters{{"text", QString(200, 'x')},
                                                               {"id", QString::number(i)}});
                tracker.setUserProperties({{"answersCount", t * perThread + i}});
            }
        });
    for (auto& worker : workers)
        worker.join();

    for (const char* file : {"product.jsonl", "platform.jsonl"}) {
        auto all = records(log(file));
        for (const auto& record : all)
            EXPECT_FALSE(record.isEmpty()) << file;
        // 4 threads times 50 events gives 200 records in each log.
        EXPECT_EQ(calls(log(file), "logEvent").size(), std::size_t(threads * perThread)) << file;
    }
    EXPECT_EQ(calls(log("platform.jsonl"), "setUserProperty").size(),
              std::size_t(threads * perThread));
}

} // namespace
