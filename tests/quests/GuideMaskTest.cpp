/*
 * Checks the two dark covers that leave a hole around the thing to be tapped: the overlay's own
 * mask, with a round hole, and the focus helper, with a round or rectangular one. The tests place
 * a small sprite of known size in the overlay, hand it over as the target and step frames. They
 * then compare the hole's centre and size, partly through the values written to the material, with
 * numbers worked out from the sprite.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "engine/core/Transform.h"
#include "engine/resource/Material.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "quests/CustomNav.h"
#include "quests/UIFocusHelper.h"

namespace guide_testing {
namespace {

// Works on the mask of the real overlay, so each test needs the tutorial running. Step 1 has to be
// up before the mask can be looked up.
class GuideMaskTest : public GuideFixture {
 protected:
  void SetUp() override {
    StartGame();
    ASSERT_TRUE(WaitForStep(1));
    mask = Overlay()->GetObject("GuideMask")->GetComponent<CustomNav>();
    ASSERT_NE(mask, nullptr);
  }
  // A small sprite of the overlay at a point of the UI.
  engine::GameObject& Target(engine::Vec2 at) {
    // A child of the overlay, so that its local position can be compared directly with the hole's
    // centre.
    engine::GameObject* target = engine::GameObject::Create("Target", &Overlay()->gameObject());
    target->transform().SetLocalPosition(at);
    auto* sprite = target->AddComponent<engine::Sprite>();
    // Gives half extents of 50 and 30 and a half diagonal of about 58.3, which the focus tests
    // count on.
    sprite->SetSize({100, 60});
    return *target;
  }
  CustomNav* mask = nullptr;
};

TEST_F(GuideMaskTest, TheHoleStartsAt1500AndEasesOntoTheStepsSizeThenStops) {
  engine::GameObject& target = Target({200, -300});
  // The final radius is set before the target, because SetGuideTarget starts the easing.
  mask->_Radius = 150.0f;
  mask->SetGuideTarget(&target, false);
  EXPECT_FLOAT_EQ(mask->CurRadius(), 1500.0f);

  // After a single frame the radius lies strictly between start and end, which tells easing from a
  // jump.
  host.Step();
  const float first = mask->CurRadius();
  EXPECT_LT(first, 1500.0f);
  EXPECT_GT(first, 150.0f);
  ASSERT_TRUE(RunUntil([this] { return mask->IsZoomDone(); }, 5.0));
  EXPECT_NEAR(mask->CurRadius(), 150.0f, 1.0f);
  // The end value may miss 150 by up to 1, so the value reached is kept and compared exactly to
  // show that it no longer changes.
  const float settled = mask->CurRadius();
  host.RunFor(0.5);
  EXPECT_EQ(mask->CurRadius(), settled);
  EXPECT_NEAR(mask->TargetCenter().x, 200.0f, 0.5f);
  EXPECT_NEAR(mask->TargetCenter().y, -300.0f, 0.5f);

  // A material of the test's own shows what the mask passes on for drawing. The property names
  // have to be spelled as the mask writes them.
  engine::Material probe("probe", engine::MaterialEffect::DarkenOverlay);
  mask->UpdateMaterial(probe);
  EXPECT_FLOAT_EQ(probe.GetFloat("_Silder"), settled);
  EXPECT_NEAR(probe.GetVec2("_Center").x, 200.0f, 0.5f);
}

// A target still sliding in when the step shows (the HUD coming in) keeps
// its hole: while the hole eases and after it settled.
TEST_F(GuideMaskTest, TheHoleFollowsAMovingTargetWhileItEasesAndAfter) {
  engine::GameObject& target = Target({0, 0});
  mask->_Radius = 150.0f;
  mask->SetGuideTarget(&target, false);
  host.Step();
  // Moved while the hole is still closing. The centre has to catch up within the next frame.
  target.transform().SetLocalPosition({100, 50});
  host.Step();
  EXPECT_NEAR(mask->TargetCenter().x, 100.0f, 0.5f);

  ASSERT_TRUE(RunUntil([this] { return mask->IsZoomDone(); }, 5.0));
  const float settled = mask->CurRadius();
  target.transform().SetLocalPosition({-250, 130});
  // The easing is over by now, so only continued tracking can bring the centre here.
  host.Step(3);
  EXPECT_NEAR(mask->TargetCenter().x, -250.0f, 0.5f);
  EXPECT_NEAR(mask->TargetCenter().y, 130.0f, 0.5f);
  EXPECT_EQ(mask->CurRadius(), settled) << "the radius stays settled";
}

TEST_F(GuideMaskTest, ADestroyedTargetStopsTheHole) {
  engine::GameObject& target = Target({0, 0});
  mask->_Radius = 150.0f;
  mask->SetGuideTarget(&target, false);
  host.Step(2);
  // Destroyed after two frames, long before the hole has closed, so a radius that stands still
  // above 150 means the easing was stopped and not finished.
  engine::Destroy(target);
  host.Step();
  const float frozen = mask->CurRadius();
  host.RunFor(0.5);
  EXPECT_EQ(mask->CurRadius(), frozen);
  EXPECT_GT(frozen, 150.0f);
}

TEST_F(GuideMaskTest, ClosingAStepOpensTheHoleTowards2000) {
  // Larger than the starting radius of 1500, so here the hole grows instead of closing.
  mask->_Radius = 2000.0f;
  mask->SetGuideTarget(&Target({0, 0}), false);
  ASSERT_TRUE(RunUntil([this] { return mask->IsZoomDone(); }, 5.0));
  EXPECT_NEAR(mask->CurRadius(), 2000.0f, 1.0f);
}

// Adds a focus helper with a full-screen cover to the running overlay and reuses the base class's
// sprite.
class UIFocusHelperTest : public GuideMaskTest {
 protected:
  void SetUp() override {
    // Has to come first: the holder below is made a child of the overlay this waits for.
    GuideMaskTest::SetUp();
    engine::GameObject* holder = engine::GameObject::Create("Focus", &Overlay()->gameObject());
    cover = holder->AddComponent<engine::TextureWidget>();
    cover->SetSize(engine::Screen::Size());
    focus = holder->AddComponent<UIFocusHelper>();
    focus->SetCoverImage(cover);
    // The first material serves the circle and the second the rectangle. Both are given before any
    // target is set.
    focus->SetMaterials(std::make_shared<engine::Material>("round", engine::MaterialEffect::DarkenOverlay),
                        std::make_shared<engine::Material>("rect", engine::MaterialEffect::DarkenOverlay));
  }
  engine::TextureWidget* cover = nullptr;
  UIFocusHelper* focus = nullptr;
};

TEST_F(UIFocusHelperTest, AStaticCircleStartsOverTheWholeScreenAndEasesToTheTargetsHalfDiagonal) {
  engine::GameObject& target = Target({200, 100});
  focus->SetTarget(&target, true, UIFocusHelper::ShaderMode::Circle);

  engine::Material* material = focus->CurrentMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(cover->GetMaterial().get(), material);
  EXPECT_NEAR(material->GetVec2("_Center").x, 200.0f, 0.5f);
  EXPECT_NEAR(material->GetVec2("_Center").y, 100.0f, 0.5f);
  // Despite its name, Diameter() gives half the diagonal of the target: for 100 by 60 that is
  // 116.6 / 2, about 58.3.
  EXPECT_NEAR(focus->Diameter(), std::hypot(100.0f, 60.0f) / 2.0f, 0.5f);
  // The hole starts at the distance from the target to the farthest screen corner, so nothing is
  // dark at first. For a target at (200, 100) on a half screen of 540 by 960 that is the length of
  // (740, 1060), about 1293.
  EXPECT_NEAR(material->GetFloat("_Silder"), std::hypot(540.0f + 200.0f, 960.0f + 100.0f), 1.0f);

  host.RunFor(2.0);
  EXPECT_NEAR(material->GetFloat("_Silder"), focus->Diameter(), 0.5f);
}

TEST_F(UIFocusHelperTest, AStaticRectangleEasesToTheTargetsHalfExtents) {
  engine::GameObject& target = Target({-100, 0});
  focus->SetTarget(&target, true, UIFocusHelper::ShaderMode::Rect);
  engine::Material* material = focus->CurrentMaterial();
  ASSERT_NE(material, nullptr);
  // Wider than half the screen at the start. It then closes to half the sprite's width and height,
  // each on its own slider.
  EXPECT_GT(material->GetFloat("_SliderX"), 540.0f);

  host.RunFor(2.0);
  EXPECT_NEAR(material->GetFloat("_SliderX"), 50.0f, 0.5f);
  EXPECT_NEAR(material->GetFloat("_SliderY"), 30.0f, 0.5f);
}

TEST_F(UIFocusHelperTest, WhenNotStaticTheHoleFollowsTheTargetAtOnce) {
  engine::GameObject& target = Target({0, 0});
  focus->SetTarget(&target, false, UIFocusHelper::ShaderMode::Circle);
  target.transform().SetLocalPosition({300, -200});
  // One frame is enough: without the static flag neither the centre nor the size is eased.
  host.Step();
  engine::Material* material = focus->CurrentMaterial();
  EXPECT_NEAR(material->GetVec2("_Center").x, 300.0f, 0.5f);
  EXPECT_NEAR(material->GetFloat("_Silder"), focus->Diameter(), 0.01f);

  focus->SetTarget(&target, false, UIFocusHelper::ShaderMode::Rect);
  target.transform().SetLocalPosition({-300, 200});
  host.Step();
  // Fetched again because the change of shape also changes the material in use.
  material = focus->CurrentMaterial();
  EXPECT_NEAR(material->GetVec2("_Center").y, 200.0f, 0.5f);
  EXPECT_NEAR(material->GetFloat("_SliderX"), 50.0f, 0.5f);
  EXPECT_NEAR(material->GetFloat("_SliderY"), 30.0f, 0.5f);
}

}  // namespace
}  // namespace guide_testing
