/*
 * Checks what DesktopPlatform passes to the native side by reading the journal that NativeBridge
 * keeps. A test calls the platform object, then picks the entries of one method with CallsOf().
 * The object also remembers scheduled notification IDs, which decide what a cancel passes on. The
 * init tests add the debug switches that select the backend address. The exact counts rely on a
 * journal that holds no calls from an earlier test.
 */
#include "foundation/platform/DesktopPlatform.h"

#include <gtest/gtest.h>

#include "foundation/debug/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "online/BackendSettings.h"
#include "platform/native/NativeBridge.h"

namespace {

using platform::NativeBridge;
using platform::NativeCall;

// Returns copies in journal order, so a test has to ask again to see calls made later.
std::vector<NativeCall> CallsOf(const std::string& method) {
  std::vector<NativeCall> found;
  for (const auto& call : NativeBridge::Journal()) {
    if (call.method == method) found.push_back(call);
  }
  return found;
}

// The delay is in milliseconds and is journaled as decimal text: 2 * 60 * 60 * 1000 = 7200000.
TEST(DesktopPlatform, ScheduleHandsOverExactlyWhatItGotAndRemembersTheId) {
  DesktopPlatform desktop;
  const std::int64_t twoHours = 2LL * 60 * 60 * 1000;

  desktop.ScheduleLocalNotification(1001, twoHours, "Your planes are back", "Collect your coins");

  EXPECT_EQ(CallsOf("ScheduleLocalNotification"),
            (std::vector<NativeCall>{
                {"ScheduleLocalNotification", {"1001", "7200000", "Your planes are back", "Collect your coins"}}}));
  ASSERT_NE(desktop.CachedNotifyIds(), nullptr);
  EXPECT_EQ(*desktop.CachedNotifyIds(), std::set<std::int32_t>{1001});
}

TEST(DesktopPlatform, CancelReachesTheNativeSideOnlyForIdsScheduledInThisProcess) {
  DesktopPlatform desktop;
  desktop.CancelLocalNotification(5);
  desktop.ScheduleLocalNotification(1001, 1000, "t", "c");
  desktop.CancelLocalNotification(5);
  EXPECT_TRUE(CallsOf("CancelLocalNotification").empty());

  desktop.CancelLocalNotification(1001);
  EXPECT_EQ(CallsOf("CancelLocalNotification").size(), 1u);
  // A single cancel leaves the ID remembered, unlike CancelAllLocalNotifications, which empties
  // the set.
  EXPECT_EQ(*desktop.CachedNotifyIds(), std::set<std::int32_t>{1001});
}

// The IDs are scheduled as 1002, then 1001, but cancelled in ascending order, the order of a
// std::set. Cancelling all before anything is scheduled, or again after the set was emptied, adds
// nothing to the journal.
TEST(DesktopPlatform, CancelAllCancelsEachRememberedIdOnceThenForgetsThem) {
  DesktopPlatform desktop;
  desktop.CancelAllLocalNotifications();
  desktop.ScheduleLocalNotification(1002, 1000, "b", "");
  desktop.ScheduleLocalNotification(1001, 1000, "a", "");

  desktop.CancelAllLocalNotifications();
  EXPECT_EQ(CallsOf("CancelLocalNotification"),
            (std::vector<NativeCall>{{"CancelLocalNotification", {"1001"}}, {"CancelLocalNotification", {"1002"}}}));
  EXPECT_TRUE(desktop.CachedNotifyIds()->empty());
  EXPECT_TRUE(NativeBridge::Pending().empty());

  desktop.CancelAllLocalNotifications();
  EXPECT_EQ(CallsOf("CancelLocalNotification").size(), 2u);
}

// The native side gets the address valid at the first init() and hears nothing of the second.
// ServerAddress() is not fixed that way: where developer tools are enabled it follows the
// development switch even after init().
TEST(DesktopPlatform, InitHandsOverTheClientNameAndTheBackendOnlyOnce) {
  engine::LogCapture log;
  DesktopPlatform desktop;
  desktop.init();
  DebugManager::Instance().SetIsDebug(true);
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::IsDevelopmentServer_9), true);
  desktop.init();

  ASSERT_EQ(CallsOf("init").size(), 1u);
  EXPECT_EQ(CallsOf("init")[0].args,
            (std::vector<std::string>{"Android_AnTarrow", BackendSettings::FormalServerAddress()}));
  const std::string expected = engine::Application::DevToolsEnabled() ? BackendSettings::DevServerAddress()
                                                                       : BackendSettings::FormalServerAddress();
  EXPECT_EQ(desktop.ServerAddress(), expected);
  EXPECT_NE(BackendSettings::FormalServerAddress(), "");
}

// The switches must be set before init(), which settles the address handed over. Without developer
// tools they have no effect, hence the skip.
TEST(DesktopPlatform, InitOnTheDevelopmentSwitchHandsOverTheDevelopmentBackend) {
  if (!engine::Application::DevToolsEnabled()) GTEST_SKIP() << "developer switches need developer tools";
  DebugManager::Instance().SetIsDebug(true);
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::IsDevelopmentServer_9), true);
  DesktopPlatform desktop;

  desktop.init();

  EXPECT_EQ(CallsOf("init")[0].args[1], BackendSettings::DevServerAddress());
}

// The JSON text is passed on unchanged, and showing an ad for a place does not make that place
// count as filled.
TEST(DesktopPlatform, NativeAdCallsPassThroughAndNothingIsFilled) {
  DesktopPlatform desktop;
  desktop.ShowNativeAd(R"({"ad_place":"shop"})");
  desktop.DismissNativeAd();

  EXPECT_FALSE(desktop.IsNativeAdFilled("shop"));
  EXPECT_EQ(CallsOf("showNativeAd")[0].args, std::vector<std::string>{R"({"ad_place":"shop"})"});
  EXPECT_EQ(CallsOf("DismissNativeAdDialog").size(), 1u);
}

}  // namespace
