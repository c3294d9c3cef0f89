#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardViewFixture.h"
#include "board/MoneyManager.h"
#include "engine/core/GameObject.h"
#include "foundation/scene/InstanceManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"

namespace {

using board_view_testing::BoardViewFixture;

// A new player's first minute, through the screen only: buy two planes,
// merge them, launch the result, watch it pay, recall it, and trash a plane.
class PlayableLoopTest : public BoardViewFixture {
 protected:
  static double Coins() {
    BigNumber coins = InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney();
    coins.FixNumber();
    return coins.number * std::pow(1000.0, coins.units);
  }
  int CellOfLevel(int level) const {
    for (const auto& [key, plane] : Planes().UserOwnedPlaneDic()) {
      if (plane->OwnedPlaneLevel == level) return plane->OwnedPlanePos;
    }
    return -1;
  }
  // A merge to a new plane level brings the unlock window; its button closes it.
  void CloseUnlockWindow() {
    host.RunFor(2.0);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_UnlcockView));
    engine::GameObject* root = GameUIUtils::GetWindowObject(Varkel::WindowID::WindowID_UnlcockView);
    engine::Transform* cool = root->transform().FindDeep("CoolButton");
    ASSERT_NE(cool, nullptr);
    host.Tap(ScreenOf(cool->gameObject()));
    host.RunFor(0.5);
    ASSERT_FALSE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_UnlcockView));
  }
  void TapBuy() {
    host.Tap(ScreenOf(*engine::GameObject::Find("BuyPlaneBtn")));
    host.RunFor(0.5);
  }
};

TEST_F(PlayableLoopTest, BuyMergeLaunchEarnRecallAndTrash) {
  StartGame();
  ASSERT_TRUE(PlaneList().empty());

  TapBuy();
  TapBuy();
  ASSERT_EQ(Planes().UserOwnedPlaneDic().Size(), 2u);
  const double afterBuying = Coins();
  EXPECT_LT(afterBuying, 20000.0);

  const int first = (*Planes().UserOwnedPlaneDic().begin()).second->OwnedPlanePos;
  int second = -1;
  for (const auto& [key, plane] : Planes().UserOwnedPlaneDic()) {
    if (plane->OwnedPlanePos != first) second = plane->OwnedPlanePos;
  }
  DragCellTo(first, ScreenOfCell(second));
  EXPECT_EQ(PlaneList(), std::vector<std::string>{"L2@" + std::to_string(second)});
  CloseUnlockWindow();

  DragCellTo(second, RunwayGap());
  ASSERT_EQ(PlaneList(), std::vector<std::string>{"L2@" + std::to_string(second) + "*"});

  // A level-2 lap takes 7.95 s and pays 4 coins a second of it.
  host.RunFor(8.5);
  EXPECT_EQ(Count(NotifyConst::CMD_PLANE_ARRIVE_TO_END), 1);
  EXPECT_NEAR(Coins() - afterBuying, 4.0 * 7.95, 0.01);

  host.Tap(ScreenOfCell(second));
  host.RunFor(0.5);
  EXPECT_EQ(PlaneList(), std::vector<std::string>{"L2@" + std::to_string(second)});
  EXPECT_EQ(Planes().CurrentPlaneInPlay(), 0);

  TapBuy();
  const int fresh = CellOfLevel(1);
  ASSERT_GE(fresh, 0);
  const double beforeTrash = Coins();
  DragCellTo(fresh, TrashPoint());
  EXPECT_EQ(PlaneList(), std::vector<std::string>{"L2@" + std::to_string(second)});
  EXPECT_GT(Coins(), beforeTrash) << "the refund";

  // What the analytics heard of it: every quick buy, each first operation of
  // the fresh install once, and the new plane level.
  EXPECT_EQ(behaviour.Count("buy_plane_quick"), 3);
  for (const char* operation : {"firsttime_buy_plane_quick", "firsttime_merge_plane", "firsttime_run_plane",
                                "firsttime_recall_plane"}) {
    EXPECT_EQ(behaviour.Count(operation), 1) << operation;
  }
  ASSERT_EQ(behaviour.Count("unlock_plane"), 1);
  for (const auto& record : behaviour.All()) {
    if (record.event_name == "unlock_plane" || record.event_name == "firsttime_run_plane") {
      EXPECT_EQ(record.plane_level, 2) << record.event_name;
    }
  }
}

}  // namespace
