/*
 * Shows the developer showcase of rewards in the running game and plays it through by taps, then
 * compares the coins, diamonds, medals and pending rewards with the expected totals.
 */
#include "devtools/RewardShowcase.h"

#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "board/CurrencyManager.h"
#include "engine/core/GameObject.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/PropManager.h"
#include "rewards/ObtainTipView.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"
#include "ui/UICenterMasterManager.h"

namespace {

using Varkel::WindowID;

class RewardShowcaseTest : public main_screen_testing::MainScreenFixture {};

// What the developer scene shows, played through as a player would: every
// Claim tapped once it takes taps, the box dealt and laid out by taps.
TEST_F(RewardShowcaseTest, ClaimingEveryRewardAndTheBoxPaysThemAllIntoTheCounters) {
  StartGame();
  auto* showcase = engine::GameObject::Create("RewardShowcase")->AddComponent<devtools::RewardShowcase>();
  showcase->ShowAll();

  int claims = 0;
  // Bounded at 3,600 frames, so a window that never closes ends in failed checks and not in an
  // endless loop.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    host.Step();
    auto* obtain = Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<ObtainTipView>(
        WindowID::WindowID_ObtainTipViw);
    // The claim button is tapped only once the window accepts it, so each counted claim is a tap
    // made while claims were open.
    if (obtain != nullptr && obtain->ClaimAccepted()) {
      host.Tap(ScreenOf(*obtain->GetObject("ClaimBtn")));
      ++claims;
    }
    if (GameUIUtils::IsShowWindow(WindowID::WindowID_OpenBoxView) && frame % 60 == 0) host.Tap({540.0f, 1500.0f});
    // The claim count alone does not end the loop: the window queue must be empty and the box
    // closed as well, so that rewards still waiting are played out before the totals are read.
    if (claims >= 10 && GameUIUtils::WindowsQueue().empty() && !GameUIUtils::IsShowWindow(WindowID::WindowID_OpenBoxView) &&
        frame % 60 == 0) {
      break;
    }
  }

  EXPECT_GE(claims, 11) << "ten kinds, the equipment twice";
  BigNumber coins = Money().CurrentUserMoney();
  EXPECT_DOUBLE_EQ(coins.FixNumber(), 165000) << "20,000 + 25,000 + 120K";
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), 25);
  EXPECT_EQ(InstanceManager::Instance().PropManager()->GetCurrentMedalCount(), 32);
  EXPECT_TRUE(PendingRewardLedger::Instance().Records().empty());
}

}  // namespace
