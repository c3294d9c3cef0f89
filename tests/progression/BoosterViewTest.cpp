/*
 * Drives the booster window through the running game and reads back its labels, sprites and logged
 * events. Saved levels are set before the game starts, while planes are added once it runs; the
 * window is opened after both. Taps then buy or close, and frames are stepped before the result is
 * read, since the window needs time to react.
 */
#include "progression/BoosterView.h"

#include <gtest/gtest.h>

#include "UpgradeWindowFixture.h"
#include "board/UserDataManager.h"
#include "engine/ui/Label.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "ui/GameUIUtils.h"
#include "support/AnalyticsRecords.h"

namespace progression_testing {
namespace {

using Varkel::WindowID;

class BoosterViewTest : public UpgradeWindowFixture {
 protected:
  static UserDataManager& Planes() { return *InstanceManager::Instance().UserDataManager(); }
  // Counts the page's statistics events by their value alone. The behaviour record of the same
  // opening is a separate log, which the tests count through SentCount.
  static int Logged(const std::string& action) {
    int count = 0;
    for (const auto& logged : testing_support::StatisticsEvents()) {
      count += logged.event == "open_booster_page" && logged.parameterValue == action ? 1 : 0;
    }
    return count;
  }
};

TEST_F(BoosterViewTest, AFreshBoardShowsTheFirstLevelsAndTheUndiscoveredCostPlane) {
  StartGame();
  Open(WindowID::WindowID_BoosterView);

  EXPECT_EQ(LabelText("_SpeedLevel"), "Lv.[99C4FFFF]1");
  EXPECT_EQ(LabelText("_SpeedCurrentP"), "0%");
  EXPECT_EQ(LabelText("_SpeedToP"), "10%");
  EXPECT_EQ(SpriteName("_SpeedCostPlane"), "plane8_h");
  EXPECT_TRUE(IsActive("_SpeedHideLabel"));
  // Level 1 costs one level-8 plane and the board has none. That level was not reached yet either,
  // so the hidden picture and its label stand in for the plane.
  EXPECT_EQ(LabelText("_SpeedCost"), "0/1");
  EXPECT_EQ(SpriteName("_SpeedButton"), "btnGreen");
  EXPECT_FALSE(IsActive("_SpeedMsg"));
  EXPECT_EQ(LabelText("_ExchangeCurrentP"), "Star price -0%") << "the value goes into the localised sentence";
  EXPECT_EQ(LabelText("_ExchangeToP"), "-5%");
  EXPECT_EQ(Logged("open"), 1);
  EXPECT_EQ(SentCount("open_booster"), 1);

  TapOn("Close");
  // Closing takes some frames; without them the window could still be listed as shown.
  host.RunFor(0.3);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_BoosterView));
  EXPECT_EQ(Logged("close"), 1);
}

TEST_F(BoosterViewTest, TheBuyButtonBuysTheSpeedBoosterWithThePlanesOfItsCostLevel) {
  StartGame();
  // Level 8 is a new plane level: its unlock window comes and is closed
  // here, and the leaderboard tip it would bring was seen before.
  CommonDataManager::Instance().SetHasShowRankTip(true);
  // This single plane is exactly the price of level 1, so the purchase below must leave none of
  // that level.
  Planes().AddDiamondPlane(8);
  Planes().SetPlaneLevel(8);
  host.RunFor(0.5);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_UnlcockView);
  host.RunFor(0.3);
  Open(WindowID::WindowID_BoosterView);
  // btnGreen2 marks a booster that can be paid for and btnGreen one that cannot. The test stops
  // here if the price is not met, as the tap would then prove nothing.
  ASSERT_EQ(SpriteName("_SpeedButton"), "btnGreen2");
  EXPECT_TRUE(IsActive("_SpeedMsg"));
  EXPECT_EQ(SpriteName("_SpeedCostPlane"), "plane8");
  EXPECT_FALSE(IsActive("_SpeedHideLabel"));
  EXPECT_EQ(Named("_SpeedDoLabel")->GetComponent<engine::Label>()->EffectColor(), BoosterView::canBuyEffectColor);

  TapOn("_SpeedButton");
  host.Step(2);

  EXPECT_EQ(NativeDataManager::Instance().CurCanBuySpeedBoosterLevel(), 2);
  EXPECT_EQ(Planes().GetCurPlaneNumByLevel(8), 0);
  EXPECT_EQ(LabelText("_SpeedLevel"), "Lv.[99C4FFFF]2");
  EXPECT_EQ(LabelText("_SpeedCurrentP"), "10%");
  EXPECT_EQ(LabelText("_SpeedToP"), "20%");
  // The only level-8 plane is spent, so level 2 cannot be paid for and the button falls back.
  EXPECT_EQ(SpriteName("_SpeedButton"), "btnGreen");

  TapOn("Close");
  host.RunFor(0.3);
  EXPECT_EQ(Logged("close"), 0) << "a purchase keeps the close from being logged";
}

TEST_F(BoosterViewTest, ValuesShowWithoutRoundingNoiseAndTheTopLevelReplacesTheBuyPanel) {
  // Saved levels are one above the owned ones: 3 means exchange level 2, shown as 10% now and 15%
  // next, and 11 means speed level 10, the last one.
  NativeDataManager::Instance().SetCurCanBuyExchangeBoosterLevel(3);
  NativeDataManager::Instance().SetCurCanBuySpeedBoosterLevel(11);
  StartGame();
  Open(WindowID::WindowID_BoosterView);

  EXPECT_EQ(LabelText("_ExchangeCurrentP"), "Star price -10%");
  EXPECT_EQ(LabelText("_ExchangeToP"), "-15%") << "0.15 x 100 in double is 15.000000000000002";
  EXPECT_EQ(LabelText("_SpeedLevel"), "Lv.[99C4FFFF]10");
  EXPECT_EQ(LabelText("_SpeedCurrentP"), "100%");
  EXPECT_TRUE(IsActive("_SpeedTop"));
  EXPECT_FALSE(IsActive("_SpeedCurBuy"));
}

}  // namespace
}  // namespace progression_testing
