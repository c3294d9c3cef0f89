/*
 * Drives local notifications, vibration and the clipboard through a headless host whose clock the
 * tests control. A notification is scheduled with a delay in milliseconds, the host then runs or
 * pauses past that moment, and the tests read what the bridge recorded and what the banner object
 * shows.
 */
#include "platform/native/NativeBridge.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Label.h"
#include "platform/native/NotificationBanner.h"

namespace {

using platform::NativeBridge;

class NativeBridgeTest : public testing::Test {
 protected:
  // The clock is declared before the host, so it already exists when the host takes it here.
  NativeBridgeTest() : clock(std::make_shared<engine::FakeDeviceClock>()), host({.clock = clock}) {
    host.runtime().Scenes().Register("Main", [] {});
    host.Boot("Main");
  }

  // An absent banner reads as empty text, so the tests can ask before it appears and after it has
  // gone.
  std::string BannerText() const {
    engine::GameObject* banner = engine::GameObject::Find(platform::NotificationBanner::kObjectName);
    if (banner == nullptr) return {};
    return banner->GetComponentInChildren<engine::Label>()->Text();
  }

  std::shared_ptr<engine::FakeDeviceClock> clock;
  engine::HeadlessHost host;
  engine::LogCapture log;
};

TEST_F(NativeBridgeTest, NotificationShowsItsBannerWhenDueAndIsLogged) {
  NativeBridge::ScheduleLocalNotification(1001, 2000, "Coins waiting", "Your planes earned coins");

  // The delay is 2000 ms: at 1.5 s nothing may show, and the next run reaches 2.5 s, past the due
  // time.
  host.RunFor(1.5);
  EXPECT_TRUE(NativeBridge::Delivered().empty());
  EXPECT_EQ(BannerText(), "");

  host.RunFor(1.0);
  ASSERT_EQ(NativeBridge::Delivered().size(), 1u);
  EXPECT_EQ(BannerText(), "Coins waiting\nYour planes earned coins");
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Local notification 1001: Coins waiting"));

  host.RunFor(platform::NotificationBanner::kShowSeconds + 0.5);
  EXPECT_EQ(BannerText(), "");
}

TEST_F(NativeBridgeTest, NotificationDueWhileAwayCountsAsOpeningTheApp) {
  NativeBridge::ScheduleLocalNotification(1002, 60'000, "Back to the airport", "");
  host.Step();
  EXPECT_FALSE(NativeBridge::IsLocalNotificationDone());

  // The 60 s delay runs out inside the 120 s pause, so the delivery counts as the player coming
  // back through the notification.
  host.PauseFor(120.0);

  EXPECT_TRUE(NativeBridge::IsLocalNotificationDone());
  EXPECT_EQ(NativeBridge::Delivered().size(), 1u);
}

TEST_F(NativeBridgeTest, CancelledOrReplacedNotificationsNeverShow) {
  NativeBridge::ScheduleLocalNotification(1001, 1000, "first", "");
  // The same id replaces the entry due at 1 s, so by 4 s one delivery remains, the one due at 3 s.
  NativeBridge::ScheduleLocalNotification(1001, 3000, "second", "");
  NativeBridge::ScheduleLocalNotification(1003, 1000, "cancelled", "");
  NativeBridge::CancelLocalNotification(1003);

  host.RunFor(4.0);

  ASSERT_EQ(NativeBridge::Delivered().size(), 1u);
  EXPECT_EQ(NativeBridge::Delivered()[0].title, "second");
}

TEST_F(NativeBridgeTest, HeadlessVibrationAndClipboardAreRecorded) {
  NativeBridge::Vibrate(200);
  NativeBridge::CopyTextToClipboard("Captain_42");
  host.Step(3);

  EXPECT_EQ(NativeBridge::Vibrations(), std::vector<std::int64_t>{200});
  EXPECT_EQ(NativeBridge::ClipboardText(), "Captain_42");
  EXPECT_FALSE(NativeBridge::IsNativeAdFilled("shop"));
}

}  // namespace
