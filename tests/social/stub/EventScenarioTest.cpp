// A timed event from start to reward, headless, in the real game against the
// stub backend running in this process on a free loopback port: the game
// signs in, syncs its clock, sees the event start, plays on its board, is
// brought back to the main board at the deadline and gets its reward, once,
// also across a kill right after the claim.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "board/CurrencyManager.h"
#include "board/SceneSwitch.h"
#include "game/GameManager.h"
#include "engine/json/JsonText.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/BackendSettings.h"
#include "online/DeviceCommonInfoEditor.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "social/ClaimModel.h"
#include "StubGameFixture.h"
#include "social/EventManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/KeptShot.h"

namespace {

using engine::Json;
using Varkel::WindowID;

class EventScenarioTest : public social_testing::StubGameFixture {
 protected:
  // The stub's clock and the device's move together.
  void PassTime(double seconds) {
    Control("/stub/clock", {{"shift_seconds", static_cast<std::int64_t>(seconds)}});
    host.RunFor(seconds);
  }

  // SKYPORT_RANK_SHOTS=<dir> keeps a picture of the moment.
  void Shot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_RANK_SHOTS", name);
  }

};

TEST_F(EventScenarioTest, TheEventEndsOnItsBoardAndThePlayerGetsTheRewardOnceAcrossAKill) {
  // An event that ends a minute from now.
  const auto event = Control("/stub/events/start", {{"ends_in_seconds", 60}});
  ASSERT_TRUE(event);
  const std::string eventId = (*event)["event_id"];

  Boot();
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(15);
  ASSERT_TRUE(StepUntil([] { return EventManager::Instance().IsRankOngoing(RankType::Timed); }))
      << "the sign-in's event check found the event";
  EXPECT_TRUE(CommonDataManager::Instance().HasShowEventTipView());
  ASSERT_TRUE(StepUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView); }))
      << "the event's start is announced";
  ASSERT_TRUE(StepUntil([] { return !GameUIUtils::IsShowWindow(WindowID::WindowID_SplashView); }));
  host.RunFor(1.0);
  Shot("scenario_event_tip");
  const std::string userId = CommonDataManager::Instance().UserID();
  ASSERT_TRUE(Control("/stub/events/seed", {{"event_id", eventId}, {"user_id", userId}, {"number", 5.0}, {"units", 9}}));

  // The player goes to the event's board.
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_3);
  ASSERT_TRUE(StepUntil([] { return LevelManager::Instance().IsEventScene(); }));
  host.RunFor(1.0);
  const int before = CurrencyManager::Instance().DiamondCount();

  PassTime(61.0);
  ASSERT_TRUE(StepUntil([] { return LevelManager::Instance().IsMainScene(); })) << "back at the deadline";
  ASSERT_TRUE(StepUntil([] {
    return GameUIUtils::IsShowWindow(WindowID::WindowID_RankClaimView) ||
           std::any_of(GameUIUtils::WindowsQueue().begin(), GameUIUtils::WindowsQueue().end(),
                       [](const auto& request) { return request.windowID == WindowID::WindowID_RankClaimView; });
  })) << "the reward window";
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), before + 500) << "rank 1 of the stub's bands";
  GameUIUtils::ShowQueuedWindow();
  host.RunFor(1.0);
  Shot("scenario_reward");
  EXPECT_TRUE(CommonDataManager::Instance().UnclaimedEventReward().empty());

  // A kill right after the claim's answer, then a new start.
  engine::Prefs::SimulateKillAndRestart();
  CustomPlayerPrefs restarted;
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), before + 500);
  EventManager::Instance().CheckLastEventReward();
  host.RunFor(0.5);
  const auto received = Control("/stub/received?route=get_leader_board_reward");
  ASSERT_TRUE(received);
  EXPECT_EQ((*received)["received"].size(), 1u) << "claimed once";
}

}  // namespace
