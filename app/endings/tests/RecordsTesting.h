/*
 * Gives each test a clean world. RecordsTest puts the virtual clock and English texts in place of
 * the process-wide ones before a test and takes them away afterwards, while AnalyticsLog stays
 * installed for the whole process and is only emptied. Tests derive from RecordsTest and read
 * settings, clock and analytics.
 */
#pragma once

// What these tests share: temporary roots with fresh settings, virtual time for the main queue,
// and an analytics provider that keeps what it is told.

#include <TemporaryRoots.h>
#include <async/Scheduler.h>
#include <preferences/DefaultsSettings.h>
#include <tallykit/Tracker.h>
#include <utilities/Language.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace records_testing {

using namespace vesperholm;

class AnalyticsLog final : public tallykit::Provider {
public:
    // Installed once per process: the tracker keeps its providers.
    static AnalyticsLog& installed() {
        // A function-local static is initialized once, so the lambda installs the provider on
        // first use only; a second installation would record every event twice.
        static std::shared_ptr<AnalyticsLog> log = [] {
            auto made = std::make_shared<AnalyticsLog>();
            tallykit::Tracker::shared().install({made});
            return made;
        }();
        return *log;
    }
    void reportLaunch(const tallykit::LaunchOptions&) override {}
    void identifyUser(const std::optional<QString>&) override {}
    void setUserProperties(const tallykit::UserProperties& set) override {
        std::lock_guard guard(lock);
        properties.push_back(set);
    }
    void recordEvent(const QString& name,
                     const std::optional<tallykit::Parameters>& parameters) override {
        std::lock_guard guard(lock);
        // An event without parameters is stored with an empty set, so tests can compare without
        // unpacking an optional.
        events.push_back({name, parameters.value_or(tallykit::Parameters{})});
    }
    void clear() {
        std::lock_guard guard(lock);
        events.clear();
        properties.clear();
    }

    std::mutex lock;
    std::vector<std::pair<QString, tallykit::Parameters>> events;
    std::vector<tallykit::UserProperties> properties;
};

class RecordsTest : public ::testing::Test {
protected:
    RecordsTest() {
        async::Scheduler::setShared(clock);
        Language::use(roots.roots().stringsFolder(), settings->defaults);
        Language::setCurrent(Language::english);
        // The log outlives each test, so what earlier tests left in it is dropped here.
        analytics.clear();
    }
    ~RecordsTest() override {
        // Pending work runs while the members it may use still exist and the clock is still the
        // shared scheduler.
        clock->settle();
        async::Scheduler::setShared(nullptr);
        Language::use({}, nullptr);
    }

    // Declared before settings, which is built from its folders, and therefore also destroyed
    // after it.
    TemporaryRoots roots;
    std::shared_ptr<async::VirtualScheduler> clock = std::make_shared<async::VirtualScheduler>();
    std::shared_ptr<DefaultsSettings> settings =
        DefaultsSettings::inFolders(roots.dataFolder(), roots.keychainFolder());
    AnalyticsLog& analytics = AnalyticsLog::installed();
};

} // namespace records_testing
