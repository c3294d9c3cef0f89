/*
 * Exercises a front object that hands vibration, notification and native ad calls to a replaceable
 * platform, while NativeBridge records what reaches the native side. The first Instance() call
 * installs a DesktopPlatform and leaves an init entry in the bridge's journal. The tests then act
 * on the front and read the journal, the pending notifications or the vibrations.
 */
#include "foundation/platform/PlatformHepler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/platform/DesktopPlatform.h"
#include "foundation/save/CommonDataManager.h"
#include "platform/native/NativeBridge.h"
#include "support/SaveStoreFixture.h"

namespace {

using platform::NativeBridge;

class PlatformHeplerTest : public testing_support::SaveStoreFixture {
 protected:
  // The fixture's app configuration names no backend.
  engine::LogCapture log;
};

TEST_F(PlatformHeplerTest, FirstUseMakesThePersistentFrontWithAnInitialisedDesktopPlatform) {
  PlatformHepler& front = PlatformHepler::Instance();

  EXPECT_NE(dynamic_cast<DesktopPlatform*>(front.Platform()), nullptr);
  EXPECT_EQ(front.gameObject().Name(), "PlatformHepler");
  ASSERT_FALSE(NativeBridge::Journal().empty());
  EXPECT_EQ(NativeBridge::Journal()[0].method, "init");
}

TEST_F(PlatformHeplerTest, VibrationFollowsThePlayersSetting) {
  PlatformHepler& front = PlatformHepler::Instance();

  CommonDataManager::Instance().SetHandheldVibrate(false);
  front.Vibrate(200);
  EXPECT_TRUE(NativeBridge::Vibrations().empty());

  CommonDataManager::Instance().SetHandheldVibrate(true);
  front.Vibrate(200);
  // The request made while the setting was off left nothing queued, so the list holds one 200 and
  // not two.
  EXPECT_EQ(NativeBridge::Vibrations(), std::vector<std::int64_t>{200});
}

TEST_F(PlatformHeplerTest, WithoutAPlatformQueriesGiveTheirDefaults) {
  PlatformHepler& front = PlatformHepler::Instance();
  front.SetPlatform(nullptr);

  EXPECT_FALSE(front.IsLocalNotificationDone());
  // Without a platform this query answers true while the notification query answers false, so the
  // two defaults cannot be merged.
  EXPECT_TRUE(front.IsNativeAdFilled("shop"));
  front.ScheduleLocalNotification(1001, 10, "t", "c");
  front.Vibrate(200);
  EXPECT_TRUE(NativeBridge::Pending().empty());
  EXPECT_TRUE(NativeBridge::Vibrations().empty());
}

TEST_F(PlatformHeplerTest, NativeAdDisplayGoesOverAsJsonInFieldOrder) {
  DataBase::DataModel::AdDisplayInfo display{"shop_native", true, false};

  PlatformHepler::Instance().ShowNativeAd(display);

  // The entry is taken from the back because init already stands first in the journal.
  EXPECT_EQ(NativeBridge::Journal().back().args[0],
            R"({"ad_place":"shop_native","good_user_style":true,"dismiss_get_it_now_button":false})");
}

TEST_F(PlatformHeplerTest, DelayedActionRunsOnlyOnceStartedAndAfterItsDelay) {
  PlatformHepler& front = PlatformHepler::Instance();
  int runs = 0;
  // Held but never started. Were creation enough to run it, its 0.1 s would pass within the first
  // 0.4 s and runs would already be 1.
  auto never = front.DelayAction([&] { ++runs; }, 0.1f);
  front.StartRoutine(front.DelayAction([&] { ++runs; }, 0.5f));

  Host().RunFor(0.4);
  EXPECT_EQ(runs, 0);
  Host().RunFor(0.2);
  EXPECT_EQ(runs, 1);
}

}  // namespace
