/*
 * Checks the parking-cell layouts and the flight track against the geometry of the runway drawing.
 * The layout tests boot a headless host into a scene, ask the controller for a base cell count,
 * and test the returned cells for fit and overlap; membership state and the current scene change
 * which layout comes back. The track and parser tests need no host and load or parse their model
 * directly. Scene changes go through EnterScene, which also asks the level manager for the current
 * level after the load.
 */
#include "board/AirportController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "board/GameStateManager.h"
#include "board/PathPointListModel.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/LevelManager.h"

namespace {

// The runway texture's loop: its centre line is a rounded rectangle of these
// half sizes and corner radius around the texture's centre; the runway is 78
// px wide, so cells must stay inside the inner edge.
constexpr float kLoopHalfX = 474.0f;
constexpr float kLoopHalfY = 554.0f;
constexpr float kLoopRadius = 150.0f;
constexpr float kRunwayHalfWidth = 39.0f;
// Side of a square cell in pixels at scale 1; a layout's own scale shrinks or enlarges it.
constexpr float kCellSize = 190.0f;

class AirportControllerTest : public testing::Test {
 protected:
  // The scenes need names the host can load but no content, so their builders are empty. They must
  // be registered before Boot, which loads one of them by name.
  AirportControllerTest() {
    engine::Prefs::UseMemory();
    for (const char* scene : {"MainScene", "SpaceEventScene", "WarEventScene", "RevolutionEventScene"}) {
      host.runtime().Scenes().Register(scene, [] {});
    }
    host.Boot("MainScene");
    LevelManager::Instance().GetCurrentLevel();
  }

  void EnterScene(const std::string& name) {
    host.runtime().Scenes().LoadSceneNow(name);
    LevelManager::Instance().GetCurrentLevel();
  }

  // Declared before the controller, so the host is built first and destroyed last.
  engine::HeadlessHost host;
  AirportController controller;
};

// Distance of a point from the loop's centre line (a rounded rectangle).
float DistanceFromCentreLine(engine::Vec2 p) {
  // How far the point lies beyond the ends of the straights, which stop at 324 in x and 404 in y.
  // Both values are positive only in a corner region, where the centre line is an arc of radius
  // 150. For (414, 524) they are 90 and 120, the hypotenuse is 150, and the distance is 0.
  const float qx = std::abs(p.x) - (kLoopHalfX - kLoopRadius);
  const float qy = std::abs(p.y) - (kLoopHalfY - kLoopRadius);
  if (qx > 0 && qy > 0) return std::abs(std::hypot(qx, qy) - kLoopRadius);
  if (qx > 0) return std::abs(std::abs(p.x) - kLoopHalfX);
  if (qy > 0) return std::abs(std::abs(p.y) - kLoopHalfY);
  // Here the point is inside both straight ranges, so the nearer side decides: the centre (0, 0)
  // gives min(474, 554) = 474.
  return std::min(kLoopHalfX - std::abs(p.x), kLoopHalfY - std::abs(p.y));
}

void ExpectPlayableLayout(const AirportInfoListModel& layout, int cells, const std::string& where) {
  SCOPED_TRACE(where);
  // Stops this helper when the count is wrong, because the loops below index the list up to that
  // count. The calling test goes on with its next layout.
  ASSERT_EQ(static_cast<int>(layout.airportInfoList.size()), cells);
  // At scale 1 half a cell is 95 and the inner edges lie at 435 and 515, so cell centres may reach
  // 340 in x and 420 in y.
  const float half = kCellSize * layout.Scale[0] / 2.0f;
  const float innerX = kLoopHalfX - kRunwayHalfWidth;
  const float innerY = kLoopHalfY - kRunwayHalfWidth;
  for (int i = 0; i < cells; ++i) {
    const AirportInfoModel& cell = layout.airportInfoList[static_cast<std::size_t>(i)];
    EXPECT_EQ(cell.Name, std::to_string(i));
    EXPECT_LE(std::abs(cell.PositonX) + half, innerX) << "cell " << i;
    EXPECT_LE(std::abs(cell.PositonY) + half, innerY) << "cell " << i;
    for (int j = 0; j < i; ++j) {
      const AirportInfoModel& other = layout.airportInfoList[static_cast<std::size_t>(j)];
      // Two equal squares are clear of each other once their centres are a full side apart on one
      // axis. Cells that exactly touch pass.
      const bool apart = std::abs(cell.PositonX - other.PositonX) >= 2 * half ||
                         std::abs(cell.PositonY - other.PositonY) >= 2 * half;
      EXPECT_TRUE(apart) << "cells " << j << " and " << i << " overlap";
    }
  }
}

TEST_F(AirportControllerTest, EveryReachableCellCountHasAPlayableLayoutOnEachBoardKind) {
  // No membership or offer is active, so no extra cells are added and the requested count is also
  // the size of the layout.
  for (int n = 6; n <= 18; ++n) {
    auto layout = controller.LoadAirportInfo(n);
    ASSERT_NE(layout, nullptr) << "main " << n;
    ExpectPlayableLayout(*layout, n, "main " + std::to_string(n));
  }
  EnterScene("WarEventScene");
  for (int n = 6; n <= 16; ++n) {
    auto layout = controller.LoadAirportInfo(n);
    ASSERT_NE(layout, nullptr) << "event " << n;
    ExpectPlayableLayout(*layout, n, "event " + std::to_string(n));
  }
}

TEST_F(AirportControllerTest, CountsBeyondTheShippedLayoutsGiveNoLayout) {
  // These are the counts just outside the ranges 6 to 18 and 6 to 16. The event board's upper
  // limit is lower, so 17 fails there although the main board has it.
  EXPECT_EQ(controller.LoadAirportInfo(19), nullptr);
  EXPECT_EQ(controller.LoadAirportInfo(5), nullptr);
  EnterScene("SpaceEventScene");
  EXPECT_EQ(controller.LoadAirportInfo(17), nullptr);
}

TEST_F(AirportControllerTest, AMemberGetsTheParkingCellsOfTheMembership) {
  CommonDataManager::Instance().SetIsVip(true);
  EXPECT_EQ(AirportController::ExtraCells(), 2);
  // The argument is the count without extras: 10 plus the two membership cells selects the layout
  // of 12.
  auto layout = controller.LoadAirportInfo(10);
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->airportInfoList.size(), 12u);
}

TEST_F(AirportControllerTest, TheMembershipOfferAddsOneCellAndOnlyWhileOffered) {
  // Level 8 alone is not enough. The extra cell appears only after the subscription switch is also
  // on, and 10 then becomes 11.
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(8);
  EXPECT_EQ(AirportController::ExtraCells(), 0) << "subscriptions closed";
  GameStateManager::Instance().isSubOpen = true;
  EXPECT_EQ(AirportController::ExtraCells(), 1);
  auto layout = controller.LoadAirportInfo(10);
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->airportInfoList.size(), 11u);
}

TEST_F(AirportControllerTest, EventBoardsReadTheirOwnLayoutFolder) {
  EXPECT_EQ(AirportController::LayoutPath(8), "Config/Airport/8");
  EnterScene("RevolutionEventScene");
  EXPECT_EQ(AirportController::LayoutPath(8), "Config/EventAirport/8");
}

TEST(PathPointListModel, TheTrackFollowsTheRunwayLoopAndEndsOnTheLapMarker) {
  auto track = PathPointListModel::Load();
  ASSERT_NE(track, nullptr);
  const auto& points = track->pathPointList;
  // Also guards the front, back and second-point accesses below against a short list.
  ASSERT_GT(points.size(), 40u);
  for (const engine::Vec2& p : points) EXPECT_LT(DistanceFromCentreLine(p), 0.5f) << p.x << "," << p.y;
  // The last point is the lap marker at the middle of the bottom straight;
  // the first lies a little further on, in the direction of flight.
  EXPECT_EQ(points.back(), engine::Vec2(0.0f, -kLoopHalfY));
  EXPECT_FLOAT_EQ(points.front().y, -kLoopHalfY);
  EXPECT_GT(points.front().x, points.back().x);
  // The bottom straight has negative y, so y grows upwards, and moving towards positive x along
  // the bottom means circling counter-clockwise.
  EXPECT_GT(points[1].x, points.front().x) << "flies counter-clockwise";
}

TEST(AirportInfoListModel, AMalformedLayoutIsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(AirportInfoListModel::FromJson(engine::Json::parse(R"({"airportInfoList": []})"), &error));
  EXPECT_NE(error.find("Scale"), std::string::npos);
  // Everything but the name is well formed: it is a number where layouts hold text such as "0".
  // The refusal can therefore only come from that field, and the reason must name it.
  EXPECT_FALSE(AirportInfoListModel::FromJson(
      engine::Json::parse(R"({"airportInfoList": [{"Name": 0, "PositonX": 1, "PositonY": 2}], "Scale": [1, 1, 1]})"),
      &error));
  EXPECT_NE(error.find("Name"), std::string::npos);
}

}  // namespace
