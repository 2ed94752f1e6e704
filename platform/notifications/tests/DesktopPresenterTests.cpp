#include <CapturedWarnings.h>

#include <notifications/DesktopPresenter.h>

#include <gtest/gtest.h>

using namespace vesperholm::notifications;

namespace {

TEST(DesktopPresenter, WithoutABusWritesTheNotificationToTheLog) {
    // Never connected, whatever the machine has, so this runs the same with and without a bus.
    DesktopPresenter presenter(
        QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "notifications-test"));
    CapturedWarnings log;

    presenter.show({{"r1", {"Robert", "I'm back", true, std::nullopt, {}}, {}}, {}, true});
    presenter.withdraw({"r1"});

    EXPECT_EQ(log.infoLines(), "Notification r1 (late): Robert | I'm back");
    EXPECT_EQ(log.warningLines(), "");
}

} // namespace
