/*
 * Plays one merge through the whole chain of progress windows, then checks the complete logs of
 * windows and bus ids. Each window must be up before its button is tapped, since closing it is
 * what lets the chain go on.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "PopupFixture.h"
#include "board/ExpManager.h"
#include "board/MoneyManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/ExpAnimaBehaviour.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"

namespace popup_testing {
namespace {

using testing::ElementsAre;
using Varkel::WindowID;

class ProgressPopupsTest : public PopupFixture {};

// A new player merges two planes into a new plane level that also raises the
// user level: the unlock window comes first, its close sends the star, and
// the level-up window opens once the star has landed.
TEST_F(ProgressPopupsTest, ANewPlaneLevelAndAUserLevelShowUnlockThenStarThenLevelUp) {
  // 105 experience at level 2 is close enough to the threshold that this single merge reaches
  // level 3.
  SaveUserLevel(2, 105);
  SavePlanes({{1, 0}, {1, 1}});
  StartBoard();
  Shot("01_board");

  Merge(0, 1);
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_UnlcockView, 1.0));
  // The wait starts from 0 after the drag has ended, so the time is measured from the end of the
  // gesture.
  EXPECT_NEAR(waited, 0.3, 0.1) << "the unlock window opens 0.3 s after the merge";
  EXPECT_EQ(InstanceManager::Instance().ExpManager()->UserLevel(), 3) << "the level is reached at once";
  Run(1.6);
  Shot("02_unlock_window");

  TapInWindow(WindowID::WindowID_UnlcockView, "CoolButton");
  Run(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_UnlcockView));
  Shot("03_star_flying");
  ASSERT_TRUE(WaitForWindow(WindowID::WindowID_LevelUpView, 2.0));
  Run(1.5);
  Shot("04_level_up_window");

  TapInWindow(WindowID::WindowID_LevelUpView, "CloseButton");
  Run(0.3);
  Shot("05_after_level_up");
  // ElementsAre wants the exact list, so another watched window, or one of these shown twice,
  // fails here.
  EXPECT_THAT(shown, ElementsAre(WindowID::WindowID_UnlcockView, WindowID::WindowID_LevelUpView,
                                 WindowID::WindowID_CoinsAnimaView))
      << "closing the level-up window plays the coin shower";
  // The level is announced before the unlock window closes; only its window is held back until the
  // experience animation is over.
  EXPECT_THAT(progress, ElementsAre(NotifyConst::CMD_UNLOCK_NEW_PLANE, NotifyConst::CMD_MAX_PALNE_IN_PLAY_CHANGED,
                                    NotifyConst::CMD_LEVEL_UP,
                                    NotifyConst::CMD_CLOSE_UNLOCK_VIEW, NotifyConst::CMD_EXP_CHANGED,
                                    NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM,
                                    NotifyConst::CMD_CLOSE_LEVEL_UP_VIEW));
}

}  // namespace
}  // namespace popup_testing
