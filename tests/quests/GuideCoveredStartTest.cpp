#include <string>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "board/ExpManager.h"
#include "engine/core/Transform.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "quests/GuideConst.h"
#include "ui/GameUIUtils.h"

namespace guide_testing {
namespace {

using Varkel::WindowID;

// A lesson the board starts (a level or plane level reached) while a window
// of the player's covers the main screen.
struct CoveredCase {
  const char* name;
  WindowID cover;
  int group;
};

// A player past the opening tutorial.
class GuideCoveredStartTest : public GuideFixture, public testing::WithParamInterface<CoveredCase> {
 protected:
  void SetUp() override {
    SaveOpeningDoneUpTo(0);
    StartGame();
    host.RunFor(1.0);
    ASSERT_FALSE(OverlayShown());
  }
};

TEST_P(GuideCoveredStartTest, WaitsUnderTheCoveringWindowAndStartsOnceTheMainScreenIsBack) {
  const CoveredCase& c = GetParam();
  GameUIUtils::OnShowWindow(c.cover);
  host.RunFor(0.5);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(c.cover));

  EXPECT_TRUE(Sequencer().CheckGuideEnter(c.group, true));
  host.RunFor(2.0);
  // The focus hole would sit on a target under the window: nothing could be
  // tapped. The lesson has not begun, so nothing of it is saved as shown.
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Sequencer().CurrentGuide(), -1);
  EXPECT_EQ(SavedState(c.group), "NoShow");
  EXPECT_TRUE(GameUIUtils::IsShowWindow(c.cover));

  GameUIUtils::OnCloseWindow(c.cover);
  ASSERT_TRUE(WaitForStep(c.group));
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(SavedState(c.group), "InShow");
}

// The debug window exists in developer builds only.
const CoveredCase kCoveredCases[] = {
    {"PlaneShopAtTheSpeedUpLevel", WindowID::WindowID_PlaneShopView, GuideConst::SPEED_UP},
    {"SettingsAtTheFreeBonusLevel", WindowID::WindowID_MainSettingView, GuideConst::FREE_BONUS},
#if GAME_DEV_TOOLS
    {"DebugAtTheSuppliesLevel", WindowID::WindowID_DebugView, GuideConst::SUPPLIES},
#endif
};

INSTANTIATE_TEST_SUITE_P(
    Covers, GuideCoveredStartTest, testing::ValuesIn(kCoveredCases),
    [](const testing::TestParamInfo<CoveredCase>& c) { return std::string(c.param.name); });

// The lessons a window starts for itself play over that window, and a
// trigger while another lesson runs switches to its group at once; a step
// of that group on the main screen still waits for the window to go.
TEST_F(GuideCoveredStartTest, AWindowsOwnLessonAndASwitchFromARunningLessonStartAtOnce) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_MainSettingView);
  host.RunFor(0.5);

  ASSERT_TRUE(Sequencer().CheckGuideEnter(GuideConst::SPIN, true));
  EXPECT_TRUE(WaitForStep(GuideConst::SPIN, 1.0));
  EXPECT_TRUE(Sequencer().WaitingGroups().empty());

  ASSERT_TRUE(Sequencer().CheckGuideEnter(GuideConst::SPEED_UP, true));
  host.RunFor(1.0);
  EXPECT_TRUE(Sequencer().WaitingGroups().empty()) << "switched at once";
  EXPECT_EQ(Sequencer().CurrentGuide(), GuideConst::SPEED_UP);
  EXPECT_TRUE(Sequencer().IsStepWaitingForMainScreen()) << "its line would stand over the settings";
  EXPECT_EQ(SavedState(GuideConst::SPEED_UP), "NoShow");
  GameUIUtils::OnCloseWindow(WindowID::WindowID_MainSettingView);
  EXPECT_TRUE(WaitForStep(GuideConst::SPEED_UP));
}

// The way it happens in play: a merge's level-up window comes up over the
// open plane shop, and taking its reward reaches the speed-up lesson's level.
class GuideLevelUpUnderShopTest : public GuideFixture {};

TEST_F(GuideLevelUpUnderShopTest, TheSpeedUpLessonWaitsForTheShopToCloseAfterTheLevelUpWindow) {
  SaveOpeningDoneUpTo(0);
  NativeDataManager::Instance().SetUserLevel(2);
  NativeDataManager::Instance().SetCurrentUserExp("0");
  StartGame();
  host.RunFor(1.0);
  GameUIUtils::OnShowWindow(WindowID::WindowID_PlaneShopView);
  host.RunFor(0.5);

  ExpManager& exp = *InstanceManager::Instance().ExpManager();
  exp.AddUserExp(static_cast<int>(exp.LevelUpUserExp() - exp.CurrentUserExp()));
  ClaimLevelUpWindow();
  host.RunFor(3.0);

  EXPECT_EQ(exp.UserLevel(), 3);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_PlaneShopView));
  EXPECT_FALSE(OverlayShown()) << "the focus hole would sit on the speed-up button under the shop";

  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
  EXPECT_TRUE(WaitForStep(GuideConst::SPEED_UP));
}

}  // namespace
}  // namespace guide_testing
