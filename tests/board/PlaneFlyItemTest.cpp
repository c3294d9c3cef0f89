#include "board/PlaneFlyItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BoardViewFixture.h"
#include "board/MakeUpTimeManager.h"
#include "board/MoneyManager.h"
#include "board/PlayerOwnPlane.h"
#include "engine/json/JsonText.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/PathTween.h"
#include "engine/ui/UIEventSystem.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/RemoteDataManager.h"
#include "support/KeptShot.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using board_view_testing::BoardViewFixture;

// A lap as the coin ledger saw it: when it was paid and what it paid.
struct Lap {
  double time;
  double coins;
};

class PlaneFlyItemTest : public BoardViewFixture {
 protected:
  PlaneFlyItemTest() {
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_PLANE_ARRIVE_TO_END, Varkel::NotificationDelegate([this](const Varkel::Notification&) {
          const double now = Coins();
          laps.push_back({engine::Time::ScaledTime(), now - lastCoins});
          lastCoins = now;
        }));
  }

  static double Coins() {
    BigNumber coins = InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney();
    coins.FixNumber();
    return coins.number * std::pow(1000.0, coins.units);
  }
  // The splash is gone by the default settle, so taps and shakes reach the
  // board.
  void StartFlying(double settle = 3.0) {
    StartGame(settle);
    lastCoins = Coins();
    laps.clear();
  }
  // Taps the flying plane of a cell where it is now.
  void Boost(int cell) {
    engine::UIEventSystem::Send(*Item(cell).FlyPlane(), [](engine::PointerHandler& h) { h.OnClick(); });
  }

  bool FliesFrom(int cell) const {
    const auto list = PlaneList();
    return std::find(list.begin(), list.end(), "L1@" + std::to_string(cell) + "*") != list.end();
  }

  std::vector<Lap> laps;
  double lastCoins = 0.0;
};

struct SpeedCase {
  const char* name;
  bool vip;
  bool speedUp;
  float factor;
  // The lap's income over the coins of one lap at factor 1 (2 coins a second
  // for 8 s at level 1); the VIP plan's speed multiplier is 1.5.
  double income;

  friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

class PlaneFlyItemSpeeds : public PlaneFlyItemTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(PlaneFlyItemSpeeds, EachSpeedStateFliesItsFactorAndPaysItsCompensatedLap) {
  const SpeedCase& c = GetParam();
  CommonDataManager::Instance().SetIsVip(c.vip);
  SavePlanes({{1, 0, true}});
  StartFlying();
  if (c.speedUp) InstanceManager::Instance().MakeUpTimeManager()->AddSpeedUpTime();

  PlaneFlyItem& flight = Flight(0);
  ASSERT_NE(flight.DoPath(), nullptr);
  EXPECT_FLOAT_EQ(flight.DoPath()->Speed(), c.factor);
  EXPECT_FLOAT_EQ(flight.CalculateMoneyPathScale(), c.factor);
  EXPECT_EQ(flight.IsInAdSpeedUp(), c.speedUp);

  const double lapTime = 8.0 / c.factor;
  host.RunFor(3.0 * lapTime + 0.5);

  ASSERT_EQ(laps.size(), 3u);
  for (const Lap& lap : laps) EXPECT_NEAR(lap.coins, 16.0 * c.income, 1e-3);
  EXPECT_NEAR(laps[2].time - laps[1].time, lapTime, 0.05);
  EXPECT_NEAR(laps[1].time - laps[0].time, lapTime, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Flight, PlaneFlyItemSpeeds,
                         testing::Values(SpeedCase{"Normal", false, false, 1.0f, 1.0},
                                         SpeedCase{"SpeedUp", false, true, 1.5f, 1.3333334},
                                         SpeedCase{"Vip", true, false, 1.2f, 1.25},
                                         SpeedCase{"VipSpeedUp", true, true, 1.8f, 1.6666666}),
                         [](const testing::TestParamInfo<SpeedCase>& param) { return std::string(param.param.name); });

TEST_F(PlaneFlyItemTest, TheSpeedUpTimerEndingSlowsTheFlightBack) {
  SavePlanes({{1, 0, true}});
  StartFlying();
  InstanceManager::Instance().MakeUpTimeManager()->AddSpeedUpTime();
  ASSERT_FLOAT_EQ(Flight(0).DoPath()->Speed(), 1.5f);

  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SPEED_UP_STOP);

  EXPECT_FLOAT_EQ(Flight(0).DoPath()->Speed(), 1.0f);
  EXPECT_FLOAT_EQ(Flight(0).CalculateMoneyPathScale(), 1.0f);
}

TEST_F(PlaneFlyItemTest, AtTheFastestSpeedEveryLapIsPaidExactlyOnce) {
  CommonDataManager::Instance().SetIsVip(true);
  NativeDataManager::Instance().SetCurCanBuySpeedBoosterLevel(11);
  SavePlanes({{60, 0, true}});
  StartFlying();
  InstanceManager::Instance().MakeUpTimeManager()->AddSpeedUpTime();
  ASSERT_FLOAT_EQ(Flight(0).DoPath()->Speed(), 1.8f * 1.25f);

  // The tap boost kept up all along doubles that: a lap of 5 s takes 1.11 s.
  const double start = engine::Time::ScaledTime();
  laps.clear();
  while (engine::Time::ScaledTime() - start < 20.0) {
    if (!Flight(0).IsSpeedUp()) Boost(0);
    host.Step();
  }

  const double lapTime = 5.0 / (1.8 * 1.25 * 2.0);
  EXPECT_NEAR(static_cast<double>(laps.size()), 20.0 / lapTime, 1.0);
  for (std::size_t i = 1; i < laps.size(); ++i) {
    EXPECT_GT(laps[i].time - laps[i - 1].time, 0.8 * lapTime) << "lap " << i << " was paid twice";
  }
}

TEST_F(PlaneFlyItemTest, ATapDoublesTheFlightForASecondWithoutChangingTheLapIncome) {
  SavePlanes({{1, 0, true}});
  StartFlying();
  const auto& plane = Planes().UserOwnedPlaneDic().Find("0");
  ASSERT_NE(plane, nullptr);

  host.Tap(ScreenOf(*Item(0).FlyPlane()));
  EXPECT_TRUE(Flight(0).IsSpeedUp());
  EXPECT_FLOAT_EQ(Flight(0).DoPath()->Speed(), 2.0f);
  EXPECT_DOUBLE_EQ((*plane)->TmpSpeed, 2.0);
  EXPECT_FLOAT_EQ(Flight(0).CalculateMoneyPathScale(), 1.0f);

  Boost(0);
  EXPECT_FLOAT_EQ(Flight(0).DoPath()->Speed(), 2.0f) << "a tap during a boost does nothing";

  host.RunFor(1.1);
  EXPECT_FALSE(Flight(0).IsSpeedUp());
  EXPECT_FLOAT_EQ(Flight(0).DoPath()->Speed(), 1.0f);
  EXPECT_DOUBLE_EQ((*plane)->TmpSpeed, 1.0);
}

// Any plane save during the boost's second (here a move of a parked plane)
// and the uploaded plane record carry the factor without the boost.
TEST_F(PlaneFlyItemTest, APlaneSaveDuringATapBoostLeavesTheBoostOutOfTheSave) {
  SavePlanes({{1, 0, true}, {2, 1}});
  StartFlying();
  Boost(0);
  const std::shared_ptr<UserOwnedPlane> plane = *Planes().UserOwnedPlaneDic().Find("0");
  ASSERT_DOUBLE_EQ(plane->TmpSpeed, 2.0);

  Planes().MovePlane(2, 1, 2);

  const engine::Json saved = engine::JsonText::Parse(NativeDataManager::Instance().UserOwnedPlaneDic());
  EXPECT_DOUBLE_EQ(saved["0"]["TmpSpeed"].get<double>(), 1.0) << saved.dump();
  EXPECT_EQ(PlayerOwnPlane(*plane).TmpSpeed, "1.00");
  EXPECT_DOUBLE_EQ(plane->TmpSpeed, 2.0) << "the boost itself runs on";
  host.RunFor(1.1);
  EXPECT_DOUBLE_EQ(plane->TmpSpeed, 1.0);
}

TEST_F(PlaneFlyItemTest, AShakeSortDuringATapBoostLeavesNoDoubledSpeedSaved) {
  RemoteDataManager::Instance().IsShakeSortClose = false;
  SavePlanes({{1, 3, true}, {2, 4}});
  StartFlying();
  Boost(3);
  ASSERT_DOUBLE_EQ((*Planes().UserOwnedPlaneDic().Find("3"))->TmpSpeed, 2.0);

  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_INPUT_SHAKE);
  host.RunFor(1.5);

  // The sort seats the level-2 plane first, the flying one after it.
  ASSERT_EQ(PlaneList(), (std::vector<std::string>{"L2@0", "L1@1*"}));
  EXPECT_DOUBLE_EQ((*Planes().UserOwnedPlaneDic().Find("1"))->TmpSpeed, 1.0);
  const std::string saved = NativeDataManager::Instance().UserOwnedPlaneDic();
  EXPECT_EQ(saved.find("\"TmpSpeed\":2"), std::string::npos) << saved;
  EXPECT_NE(Flight(1).DoPath(), nullptr) << "the flying plane flies again after the rebuild";
  EXPECT_FLOAT_EQ(Flight(1).DoPath()->Speed(), 1.0f);
}

TEST_F(PlaneFlyItemTest, TheFlyingPlaneFacesAlongItsWay) {
  SavePlanes({{1, 0, true}});
  StartFlying(0.3);
  // Just after the start the plane flies right along the bottom straight.
  host.RunFor(0.3);
  const float degrees = Item(0).FlyPlane()->transform().LocalRotation();
  EXPECT_NEAR(std::cos(degrees * 3.14159265f / 180.0f), 0.0f, 1e-3);
  EXPECT_NEAR(std::sin(degrees * 3.14159265f / 180.0f), -1.0f, 1e-3) << "nose to the right";
}

TEST_F(PlaneFlyItemTest, ALaunchPaysNoLapAndTheFirstPayComesAfterAFullLoop) {
  SavePlanes({{1, 0}, {1, 5}});
  StartFlying();
  for (int cell : {0, 5}) {
    for (int launch = 0; launch < 3; ++launch) {
      laps.clear();
      const double start = engine::Time::ScaledTime();
      DragCellTo(cell, RunwayGap());  // launched at the drop, 0.2 s in
      ASSERT_TRUE(FliesFrom(cell)) << "cell " << cell << ", launch " << launch;
      host.RunFor(6.5);
      EXPECT_TRUE(laps.empty()) << "cell " << cell << ", launch " << launch << ": paid at "
                                << (laps.empty() ? 0.0 : laps.front().time - start);
      host.RunFor(1.5);
      ASSERT_EQ(laps.size(), 1u) << "cell " << cell << ", launch " << launch;
      EXPECT_NEAR(laps.front().time - start, 8.15, 0.3);
      host.Tap(ScreenOfCell(cell));  // recall
      host.RunFor(0.5);
      ASSERT_FALSE(FliesFrom(cell));
    }
  }
}

// Planes of one level saved in flight come back spread along the track, not
// on top of each other with their income labels, and a plane put back part
// way along is paid for the part of the lap it flies.
TEST_F(PlaneFlyItemTest, RestoredPlanesOfOneLevelFlySpreadAlongTheTrackAndEarnAsBefore) {
  SavePlanes({{1, 0, true}, {1, 1, true}});
  StartFlying();
  testing_support::KeepShot(host.runtime(), "SKYPORT_FLIGHT_SHOTS", "restored_flights");
  constexpr double kWindow = 24.0;  // three laps of a level-1 plane
  for (double waited = 0.0; waited < kWindow; waited += 4.0) {
    const engine::Vec2 apart = ScreenOf(*Item(0).FlyPlane()) - ScreenOf(*Item(1).FlyPlane());
    EXPECT_GT(apart.Length(), 300.0f) << "at " << waited << " s";
    host.RunFor(4.0);
  }
  double paid = 0.0;
  for (std::size_t i = 0; i < laps.size(); ++i) {
    EXPECT_LE(laps[i].coins, 16.0 + 1e-6) << "lap " << i;
    if (i > 0) {
      EXPECT_GT(laps[i].time - laps[i - 1].time, 1.0) << "two labels at once, lap " << i;
    }
    paid += laps[i].coins;
  }
  EXPECT_EQ(laps.size(), 6u);
  EXPECT_LE(paid, 2 * 2.0 * kWindow + 1e-6) << "two level-1 planes earn 2 coins a second each";
}

TEST_F(PlaneFlyItemTest, RecallingAndRelaunchingEarnsNoMoreThanFlying) {
  // A player recalling and relaunching as fast as the board lets them: the
  // plane is put back on the cell and onto the path's first point over and
  // over (teleports), and never flies a whole lap.
  SavePlanes({{1, 0}});
  StartFlying();
  for (double hold : {0.5, 1.0}) {
    int launches = 0;
    for (int i = 0; i < 10; ++i) {
      host.Drag(ScreenOfCell(0), RunwayGap(), 2);  // refused while it is still landing
      launches += FliesFrom(0) ? 1 : 0;
      host.RunFor(hold);
      host.Tap(ScreenOfCell(0));
      host.Step(2);
    }
    EXPECT_GE(launches, 4) << hold;
    EXPECT_TRUE(laps.empty()) << laps.size() << " laps paid, holding each flight " << hold << " s";
  }
}

TEST(PlaneFlyItemTrail, TheTrailShortensWithTheLevelDownToATenthOfASecond) {
  EXPECT_FLOAT_EQ(PlaneFlyItem::TrailTime(1), 0.295f);
  EXPECT_FLOAT_EQ(PlaneFlyItem::TrailTime(40), 0.1f);
  EXPECT_FLOAT_EQ(PlaneFlyItem::TrailTime(50), 0.1f);
}

}  // namespace

