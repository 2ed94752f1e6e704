#pragma once

// What these tests share: temporary roots with fresh settings, virtual time for the main queue,
// and an analytics provider that keeps what it is told.

#include <AnalyticsLog.h>
#include <TemporaryRoots.h>
#include <async/Scheduler.h>
#include <preferences/DefaultsSettings.h>
#include <utilities/StringTables.h>

#include <gtest/gtest.h>

#include <memory>

namespace records_testing {

using namespace vesperholm;

using test_support::AnalyticsLog;

class RecordsTest : public ::testing::Test {
protected:
    RecordsTest() {
        async::Scheduler::setShared(clock);
        strings->setCurrent(Language::english);
        analytics.clear();
    }
    ~RecordsTest() override {
        clock->settle();
        async::Scheduler::setShared(nullptr);
    }

    TemporaryRoots roots;
    std::shared_ptr<async::VirtualScheduler> clock = std::make_shared<async::VirtualScheduler>();
    std::shared_ptr<DefaultsSettings> settings =
        DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder());
    // The shipped tables over the test's settings.
    std::shared_ptr<StringTables> strings =
        std::make_shared<StringTables>(roots.roots().stringsFolder(), settings->defaults);
    AnalyticsLog& analytics = AnalyticsLog::installed();
    std::shared_ptr<tallykit::Tracker> tracker = AnalyticsLog::tracker();
};

} // namespace records_testing
