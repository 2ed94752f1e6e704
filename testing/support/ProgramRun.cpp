/*
 * Runs the program for a test on virtual time. The constructor turns the test's parts into locator
 * options, prepares the records as a launch does, then builds the locator and, given a view, a
 * chat over its services. The destructor takes these down in reverse and lets the clock settle.
 */
#include "ProgramRun.h"

#include "ChatFakes.h"
#include "FakeAudioPlayer.h"
#include "OpenedRecords.h"

#include <locator/Launch.h>

#include <mapvault/Mapvault.h>
#include <notifications/NotificationCenter.h>
#include <preferences/DefaultsSettings.h>
#include <settings/DefaultsStore.h>

#include <QFile>

#include <gtest/gtest.h>

namespace test_support {

ProgramRun::ProgramRun(async::VirtualScheduler& clock, const ProgramParts& parts, ChatScreen screen)
    : clock_(clock) {
    ServiceLocator::Options options;
    options.roots = parts.roots;
    if (!parts.resourcesRoot.isEmpty()) options.roots.resources = parts.resourcesRoot;
    options.story = parts.story;
    options.defaultsSettings = parts.settings;
    options.audioPlayer = parts.audio ? parts.audio : std::make_shared<FakeAudioPlayer>();
    options.notificationCenter = std::make_shared<notifications::NotificationCenter>(
        options.roots.dataFolder(), std::make_shared<NoNotificationPresenter>(),
        notifications::fixedAnswer(parts.notificationsAllowed));
    options.alerts = parts.alerts;
    options.tracker = parts.tracker;
    // As at a launch: the string tables first, then the store opened, checked and read before
    // anything is built over it.
    options.strings = std::make_shared<StringTables>(
        options.roots.stringsFolder(),
        parts.settings ? parts.settings->defaults
                       : settings::DefaultsStore::standard(options.roots.dataFolder()),
        parts.preferredLanguages);
    const auto records = prepareLaunch(options);
    // EXPECT rather than ASSERT, which cannot return from a constructor: a failed launch marks the
    // test and building goes on.
    EXPECT_FALSE(records.failure) << records.failure.value_or(QString()).toStdString();
    // Reached with no records set, this opens them directly; if that fails too, the test is marked
    // and the pointer stays null.
    if (!options.records) options.records = openRecords(options.roots.dataFolder());
    locator = ServiceLocator::make(options);
    if (screen.view)
        chat = ChatPresenter::make(locator->chatServices(), screen.view, screen.router);
}

ProgramRun::~ProgramRun() {
    chat.reset();
    locator->stopPipeline();
    // Work still queued runs here, while the locator member is alive.
    clock_.settle();
}

std::shared_ptr<mapvault::Mapvault> storyFrom(const QString& path) {
    QFile file(path);
    // An unreadable file fails the test, yet a Mapvault is still made, from empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return std::make_shared<mapvault::Mapvault>(file.readAll().toStdString());
}

} // namespace test_support
