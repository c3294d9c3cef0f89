/*
 * Checks the geometry of tween paths and the tweens that move an object along them. A TweenPath
 * maps a fraction of its whole length to a point, which gives even speed across legs of different
 * length. The fixture then plays such paths in frames of 0.1 s and looks at position, rotation and
 * the times at which laps end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

using engine::GameObject;
using engine::PathType;
using engine::TweenPath;
using engine::Vec2;

namespace {

// The bound is inclusive, so a tolerance of 0 asks for the exact point. A NaN distance fails the
// comparison.
MATCHER_P2(Near, expected, tolerance, "") { return Vec2::Distance(arg, expected) <= tolerance; }

TEST(TweenPath, LinearPathsAreWalkedAtEvenSpeed) {
  const TweenPath path({{0, 0}, {10, 0}, {10, 10}}, PathType::Linear);
  EXPECT_FLOAT_EQ(path.Length(), 20.0f);
  EXPECT_THAT(path.PointAt(0.25f), Near(Vec2{5, 0}, 1e-4f));
  // 0.75 of 20 is 15: the whole first leg of 10 and 5 up the second.
  EXPECT_THAT(path.PointAt(0.75f), Near(Vec2{10, 5}, 1e-4f));
  EXPECT_THAT(path.PointAt(1.0f), Near(Vec2{10, 10}, 1e-4f));
  EXPECT_THAT(path.PointAt(1.5f), Near(Vec2{10, 10}, 1e-4f)) << "overshooting eases stay on the path";
}

TEST(TweenPath, ACatmullRomCurvePassesThroughEveryPoint) {
  const std::vector<Vec2> points{{0, 0}, {4, 3}, {8, -1}, {12, 2}};
  const TweenPath path(points, PathType::CatmullRom, false, 10);
  EXPECT_GT(path.Length(), 12.0f);
  for (const Vec2& p : points) {
    float nearest = 1e9f;
    // The fraction at which the curve meets a given point is not known, so the path is sampled
    // densely. Straight lines between the points add up to about 15.7, which puts samples roughly
    // 0.008 apart, within the 0.02 allowed.
    for (int i = 0; i <= 2000; ++i) nearest = std::min(nearest, Vec2::Distance(path.PointAt(i / 2000.0f), p));
    EXPECT_LT(nearest, 0.02f) << p.x << "," << p.y;
  }
  EXPECT_THAT(path.PointAt(0.0f), Near(points.front(), 1e-4f));
  EXPECT_THAT(path.PointAt(1.0f), Near(points.back(), 1e-4f));
}

TEST(TweenPath, AClosedPathComesBackToItsFirstPoint) {
  const TweenPath square({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, PathType::Linear, true);
  EXPECT_FLOAT_EQ(square.Length(), 40.0f);
  // The closing leg counts towards the length: 0.875 of 40 is 35, halfway from (0, 10) back to (0,
  // 0).
  EXPECT_THAT(square.PointAt(0.875f), Near(Vec2{0, 5}, 1e-4f));
  EXPECT_THAT(square.PointAt(1.0f), Near(Vec2{0, 0}, 1e-4f));
}

TEST(TweenPath, ShortPathsDoNotBreak) {
  EXPECT_THAT(TweenPath({}).PointAt(0.5f), Near(Vec2{0, 0}, 0.0f));
  EXPECT_THAT(TweenPath({{3, 4}}).PointAt(0.5f), Near(Vec2{3, 4}, 0.0f));
  // Two equal points make a path of length 0, where dividing by the length would give NaN.
  EXPECT_THAT(TweenPath({{3, 4}, {3, 4}}).PointAt(0.5f), Near(Vec2{3, 4}, 0.0f));
}

class PathTweens : public ::testing::Test {
 protected:
  engine::HeadlessHost host{engine::HeadlessOptions{.frameDelta = 0.1f}};
  // Declared after the host, so it is created while the host is already running.
  GameObject* plane = GameObject::Create("Plane");
  // Scaled time in whole tenths of a second, that is, in frames. Adding 0.5 before the cut rounds
  // to the nearest and absorbs the error of summed floats.
  std::string Now() const { return std::to_string(static_cast<int>(engine::Time::ScaledTime() * 10.0 + 0.5)); }
};

TEST_F(PathTweens, AnEndlessLoopRestartsAtTheFirstPointAndFollowsSpeedChanges) {
  std::vector<std::string> laps;
  engine::PathOptions options;
  options.type = PathType::Linear;
  auto flight = engine::Tweens::Path(*plane, {{0, 0}, {10, 0}}, 2.0f, options);
  flight->SetLoops(-1).OnStepComplete([&] { laps.push_back("lap@" + Now()); });

  host.Step(10);
  EXPECT_THAT(plane->transform().WorldPosition(), Near(Vec2{5, 0}, 1e-3f));
  // At frame 10 the lap has 1.0 s left; at double speed that takes 5 frames, hence lap@15.
  flight->SetSpeed(2.0f);  // a boost: the rest of the lap in half the time
  host.Step(5);
  EXPECT_THAT(laps, testing::ElementsAre("lap@15"));
  EXPECT_THAT(plane->transform().WorldPosition(), Near(Vec2{0, 0}, 1e-3f));
  host.Step(5);
  EXPECT_THAT(plane->transform().WorldPosition(), Near(Vec2{5, 0}, 1e-3f));
  flight->SetSpeed(0.5f);
  // Five frames at double speed have covered 1.0 s of the new lap. The other 1.0 s takes 2.0 s at
  // half speed, so the lap ends at frame 40.
  host.Step(20);
  EXPECT_THAT(laps, testing::ElementsAre("lap@15", "lap@40"));
  EXPECT_TRUE(flight->IsActive());

  flight->Kill();
  const Vec2 stoppedAt = plane->transform().WorldPosition();
  host.Step(5);
  EXPECT_THAT(plane->transform().WorldPosition(), Near(stoppedAt, 0.0f)) << "killed without completing";
}

TEST_F(PathTweens, MovesInWorldOrLocalSpaceAndCanFaceAlongThePath) {
  GameObject* root = GameObject::Create("Root");
  root->transform().SetLocalScale({0.5f, 0.5f});
  plane->transform().SetParent(&root->transform());
  engine::PathOptions world;
  world.type = PathType::Linear;
  world.orientToPath = true;
  // The returned handle is dropped, and the tween keeps running without it.
  engine::Tweens::Path(*plane, {{0, 0}, {0, 10}}, 1.0f, world);
  host.Step(5);
  EXPECT_THAT(plane->transform().WorldPosition(), Near(Vec2{0, 5}, 1e-3f));
  // The parent is scaled by 0.5, so world (0, 5) is local (0, 10).
  EXPECT_THAT(plane->transform().LocalPosition(), Near(Vec2{0, 10}, 1e-3f));
  EXPECT_NEAR(plane->transform().WorldRotation(), 90.0f, 1e-2f);

  GameObject* other = GameObject::Create("Other", root);
  engine::PathOptions local;
  local.localSpace = true;
  // Easing changes the pace, not the end: after the full second the object stands on the last
  // point.
  engine::Tweens::Path(*other, {{0, 0}, {4, 4}, {8, 0}}, 1.0f, local)->SetEase(engine::Ease::InOutQuad);
  host.Step(10);
  EXPECT_THAT(other->transform().LocalPosition(), Near(Vec2{8, 0}, 1e-3f));
}

}  // namespace
