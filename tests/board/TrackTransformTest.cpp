/*
 * Checks that the path planes fly agrees with the runway the player sees. One test compares the
 * path with the track's nodes, another samples the rendered frame beside the path points for the
 * runway's colour, and the last measures how far two buttons stand from the path. World positions
 * are turned into screen pixels before they are compared with drawn things, so all distances there
 * are in pixels.
 */
#include "board/TrackTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BoardViewFixture.h"
#include "board/PathPointListModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRoot.h"

namespace {

using board_view_testing::BoardViewFixture;
using engine::Vec2;

class TrackTransformTest : public BoardViewFixture {};

TEST_F(TrackTransformTest, ThePathIsTheTrackNodesInTheUisWorldSpace) {
  StartGame(0.5);
  auto* track = engine::GameObject::FindObjectOfType<TrackTransform>();
  ASSERT_NE(track, nullptr);
  engine::GameObject* nodes = track->TrackObject();
  ASSERT_NE(nodes, nullptr);
  EXPECT_EQ(nodes->Parent(), nullptr) << "outside the UI root";
  const auto asset = PathPointListModel::Load();
  const auto& path = Planes().TrackPath;
  ASSERT_EQ(path.size(), asset->pathPointList.size());
  ASSERT_EQ(nodes->Children().size(), path.size());

  // The nodes stand outside the UI root and do not inherit its scale, so their positions are
  // multiplied by it to land in the same space as the planes.
  const float s = engine::GameObject::Find(engine::UIRoot::kObjectName)->transform().LocalScale().x;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec2 node = nodes->Children()[i]->transform().WorldPosition();
    EXPECT_NEAR(path[i].x, node.x * s, 1e-6f);
    EXPECT_NEAR(path[i].y, node.y * s, 1e-6f);
  }
  // The last point, the lap marker, is where the runway's marker is drawn.
  const Vec2 marker = engine::GameObject::Find("TrackEnd")->transform().WorldPosition();
  EXPECT_NEAR(path.back().x, marker.x, 1e-4f);
  EXPECT_NEAR(path.back().y, marker.y, 1e-4f);
}

// Where the HUD's buttons are drawn, in screen pixels: the left and right
// columns stand on the runway's straights, over the planes.
std::vector<engine::Rect> ButtonsOnScreen() {
  std::vector<engine::Rect> rects;
  for (const engine::Button* button : engine::GameObject::FindObjectsOfType<engine::Button>()) {
    const auto* sprite = button->gameObject().GetComponent<engine::Sprite>();
    // Hidden buttons and those without a sprite cover nothing in the frame.
    if (sprite == nullptr || !button->gameObject().ActiveInHierarchy()) continue;
    const auto corners = sprite->WorldCorners();
    // Corners 0 and 2 are diagonal opposites; taking the minimum and maximum of them gives a valid
    // rectangle whichever way the axes run.
    const Vec2 a = engine::Screen::WorldToScreen(corners[0]);
    const Vec2 b = engine::Screen::WorldToScreen(corners[2]);
    rects.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  }
  return rects;
}

// The rendered frame: on both sides of every path point, a little off the
// centre line (clear of its dashes, inside the runway's 78 px), lies the
// runway's asphalt, wherever no HUD button stands over it.
TEST_F(TrackTransformTest, PlanesFlyOnTheRunwayAsItIsDrawn) {
  StartGame();
  const std::vector<engine::Rect> buttons = ButtonsOnScreen();
  engine::OffscreenRenderer renderer;
  ASSERT_TRUE(renderer.IsReady());
  renderer.Render(host.runtime());
  auto frame = renderer.Capture();
  ASSERT_NE(frame, nullptr);
  const auto& path = Planes().TrackPath;
  const engine::Color asphalt = engine::Color::FromBytes(0x56, 0x61, 0x6f);
  int checked = 0;
  // Ends one point early, because each point needs the next one to tell the direction of the
  // track.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 here = engine::Screen::WorldToScreen(path[i]);
    const Vec2 along = engine::Screen::WorldToScreen(path[i + 1]) - here;
    // Points less than a pixel apart give no dependable direction, and equal ones would mean
    // dividing by zero below.
    if (along.Length() < 1.0f) continue;
    // A unit vector at right angles to the track: for a step of (10, 0) it is (0, 1), so the
    // samples lie 22 px above and below the point.
    const Vec2 side = Vec2{-along.y, along.x} / along.Length();
    // Not where the road-end marker covers the runway.
    if (std::abs(here.y - engine::Screen::WorldToScreen(path.back()).y) < 60.0f && std::abs(here.x - 540.0f) < 100.0f) {
      continue;
    }
    for (float offset : {-22.0f, 22.0f}) {
      const Vec2 at = here + side * offset;
      if (std::any_of(buttons.begin(), buttons.end(), [at](const engine::Rect& r) { return r.Contains(at); })) continue;
      // Screen y counts up from the bottom and picture rows count down from the top, hence the
      // flip: in a frame 1920 high, y = 0 is row 1919.
      const engine::Color c = frame->PixelAt(static_cast<int>(std::lround(at.x)),
                                            frame->Height() - 1 - static_cast<int>(std::lround(at.y)));
      // The tolerance of 0.06 is about 15 steps of a 255-step channel, which leaves room for
      // shading and filtering.
      EXPECT_NEAR(c.r, asphalt.r, 0.06f) << "point " << i << " offset " << offset;
      EXPECT_NEAR(c.g, asphalt.g, 0.06f) << "point " << i << " offset " << offset;
      EXPECT_NEAR(c.b, asphalt.b, 0.06f) << "point " << i << " offset " << offset;
      ++checked;
    }
  }
  // Guards against a test that passes because nearly every point was skipped; with two samples a
  // point, this takes more than 75 points.
  EXPECT_GT(checked, 150);
}

// The mail and membership buttons stand on the grass below the runway: a
// plane on its way round never passes behind them.
TEST_F(TrackTransformTest, TheMailAndMembershipButtonsStandClearOfTheRunway) {
  StartGame(0.5);
  // Half of the runway's 78 px, measured from the centre line that the path follows.
  constexpr float kRunwayHalfWidth = 39.0f;
  const auto& path = Planes().TrackPath;
  ASSERT_FALSE(path.empty());
  for (const auto& [holder, name] : {std::pair{"MailContent", "_emailsBg"}, std::pair{"RightButtonContent", "_MemberBtn"}}) {
    engine::GameObject* content = engine::GameObject::Find(holder);
    ASSERT_NE(content, nullptr) << holder;
    engine::Transform* found = content->transform().FindDeep(name);
    ASSERT_NE(found, nullptr) << name;
    engine::GameObject* button = &found->gameObject();
    // Switched on by hand so that its place is checked even if the game has it hidden at this
    // moment.
    button->SetActive(true);
    const auto corners = button->GetComponent<engine::Sprite>()->WorldCorners();
    const Vec2 a = engine::Screen::WorldToScreen(corners[0]);
    const Vec2 b = engine::Screen::WorldToScreen(corners[2]);
    const engine::Rect drawn{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    for (std::size_t i = 0; i < path.size(); ++i) {
      const Vec2 at = engine::Screen::WorldToScreen(path[i]);
      // The distance to the rectangle along one axis, zero within its span. For a button from x =
      // 100 to 200, a point at 230 gives 30 and one at 150 gives 0.
      const float dx = std::max({drawn.xMin - at.x, 0.0f, at.x - drawn.xMax});
      const float dy = std::max({drawn.yMin - at.y, 0.0f, at.y - drawn.yMax});
      // The straight distance to the nearest edge or corner: 30 across and 40 down make 50, which
      // is clear of the runway's 39.
      EXPECT_GE(std::hypot(dx, dy), kRunwayHalfWidth) << name << " over the runway at point " << i;
    }
  }
}

}  // namespace
