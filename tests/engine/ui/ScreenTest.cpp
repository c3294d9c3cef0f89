/*
 * Pins down how target pixels, world units and UI-local positions map onto each other for a 1080 x
 * 1920 target. The height spans 2 world units, so one unit is 960 pixels and the half width is 540
 * / 960 = 0.5625. The UI root's scale applies the same ratio, which lets children be placed in
 * pixels from the centre.
 */
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/UIRoot.h"

namespace {
using engine::Screen;
using engine::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(Screen, TheTargetSpansMinusOneToOneInWorldHeight) {
  ExpectNear(Screen::ScreenToWorld({0, 0}), {-0.5625f, -1});
  ExpectNear(Screen::ScreenToWorld({1080, 1920}), {0.5625f, 1});
  ExpectNear(Screen::ScreenToWorld({540, 960}), {0, 0});
  ExpectNear(Screen::WorldToScreen({-0.35f, 0.74f}), {540 - 0.35f * 960, 960 + 0.74f * 960});
}

TEST(Screen, LocalUiPositionsAreTargetPixelsFromTheCentre) {
  engine::HeadlessHost host;
  engine::GameObject& root = engine::UIRoot::Ensure();
  EXPECT_EQ(root.Name(), "UI Root");
  EXPECT_FLOAT_EQ(root.transform().LocalScale().x, 2.0f / 1920.0f);
  EXPECT_EQ(&engine::UIRoot::Ensure(), &root);

  engine::GameObject* row = engine::GameObject::Create("Row", &root);
  row->transform().SetLocalPosition({0, -398});
  // The root's scale of 2 / 1920 turns 398 pixels down into about -0.4146 world units.
  ExpectNear(row->transform().WorldPosition(), {0, -398 * 2 / 1920.0f});
  ExpectNear(Screen::LocalToScreen(root.transform(), {0, -398}), {540, 960 - 398});
  ExpectNear(Screen::ScreenToLocal(root.transform(), {540 + 445, 960 + 650}), {445, 650});
}

}  // namespace
