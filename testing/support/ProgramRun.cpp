#include "ProgramRun.h"

#include "ChatFakes.h"
#include "FakeAudioPlayer.h"

#include <gameplay/NodeParserHelperOld.h>
#include <gameplay/QueuePusher.h>
#include <mapvault/Mapvault.h>
#include <notifications/NotificationCenter.h>

#include <QFile>

#include <gtest/gtest.h>

namespace test_support {

ProgramRun::ProgramRun(async::VirtualScheduler& clock, const ProgramParts& parts, ChatScreen screen)
    : clock_(clock) {
    ServiceLocator::Options options;
    options.dataRoot = parts.dataRoot;
    options.resourcesRoot = parts.resourcesRoot;
    options.story = parts.story;
    options.defaultsSettings = parts.settings;
    options.audioPlayer = parts.audio ? parts.audio : std::make_shared<FakeAudioPlayer>();
    options.notificationCenter = std::make_shared<notifications::NotificationCenter>(
        std::make_shared<NoNotificationPresenter>(), notifications::fixedAnswer(parts.notificationsAllowed));
    options.alerts = parts.alerts;
    locator = ServiceLocator::make(options);
    if (screen.view) chat = ChatPresenter::make(locator, screen.view, screen.router);
}

ProgramRun::~ProgramRun() {
    chat.reset();
    locator->nodeParser->queue.cancelAll();
    locator->queuePusher->queue().cancelAll();
    clock_.settle();
}

std::shared_ptr<mapvault::Mapvault> storyFrom(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return std::make_shared<mapvault::Mapvault>(file.readAll().toStdString());
}

} // namespace test_support
