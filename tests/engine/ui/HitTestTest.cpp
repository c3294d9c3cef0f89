/*
 * Checks which collider a point hits when several overlap, and the geometry of the colliders
 * themselves. Front to back is decided by sorting order, then panel depth, then widget depth, and
 * last by creation order. The cases build overlapping panels, widgets and renderers around the
 * origin and change one of these keys at a time, asking HitTest for the topmost collider or the
 * whole list. Points are in world units, without the screen offset that pointer events need.
 */
#include "engine/ui/HitTest.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Widget.h"

namespace {
using engine::Collider;
using engine::GameObject;
using engine::HitTest;
using engine::Panel;
using engine::Vec2;
using engine::Widget;

// The base class takes the renderer kind in its constructor; nothing else is needed to take part
// in the sorting.
class Particles : public engine::SortedRenderer {
 public:
  Particles() : SortedRenderer(engine::RendererKind::Particles) {}
};

// Makes a root object, so its targets lie at world positions equal to their local ones.
Panel* AddPanel(const char* name, int depth, int order = 0) {
  auto* panel = GameObject::Create(name)->AddComponent<Panel>();
  panel->SetDepth(depth);
  panel->SetSortingOrder(order);
  return panel;
}

// A 100x100 widget with a fitted collider at `at` under `parent`.
Collider* AddTarget(GameObject& parent, const char* name, int depth, Vec2 at = {}) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(at);
  // The widget comes before the collider, which takes its box from it.
  o->AddComponent<Widget>()->SetDepth(depth);
  return o->AddComponent<Collider>();
}

struct HitTestFixture : testing::Test {
  engine::HeadlessHost host;
};

TEST_F(HitTestFixture, WidgetDepthDecidesInsideOnePanel) {
  Panel* panel = AddPanel("Panel", 1);
  AddTarget(panel->gameObject(), "Low", 1);
  Collider* high = AddTarget(panel->gameObject(), "High", 5);
  AddTarget(panel->gameObject(), "Mid", 3);
  EXPECT_EQ(HitTest::TopmostAt({0, 0}), high);
}

TEST_F(HitTestFixture, PanelDepthBeatsWidgetDepthAndSortingOrderBeatsPanelDepth) {
  Panel* deep = AddPanel("Deep", 10);
  AddTarget(deep->gameObject(), "InDeep", 0);
  Panel* shallow = AddPanel("Shallow", 2);
  AddTarget(shallow->gameObject(), "InShallow", 99);
  // Widget depth 0 in the panel at depth 10 wins over widget depth 99 in the panel at depth 2:
  // widget depths are compared within a panel only.
  EXPECT_EQ(&HitTest::TopmostAt({0, 0})->gameObject().transform().Parent()->gameObject(), &deep->gameObject());

  shallow->SetSortingOrder(1);
  EXPECT_EQ(&HitTest::TopmostAt({0, 0})->gameObject().transform().Parent()->gameObject(), &shallow->gameObject());
}

TEST_F(HitTestFixture, RenderersInterleaveWithPanelsBySortingOrderPanelsFirstOnATie) {
  Panel* under = AddPanel("Under", 0, 3);
  AddTarget(under->gameObject(), "UnderTarget", 0);
  GameObject* burst = GameObject::Create("Burst");
  burst->AddComponent<Particles>()->SetSortingOrder(3);
  Collider* burstCollider = burst->AddComponent<Collider>();
  // There is no widget to fit here, so the collider needs a size of its own.
  burstCollider->SetSize({100, 100});
  // Both have sorting order 3; on a tie the panel is drawn first, which leaves the renderer in
  // front.
  EXPECT_EQ(HitTest::TopmostAt({0, 0}), burstCollider);

  Panel* over = AddPanel("Over", 0, 4);
  Collider* overTarget = AddTarget(over->gameObject(), "OverTarget", 0);
  EXPECT_EQ(HitTest::TopmostAt({0, 0}), overTarget);
}

TEST_F(HitTestFixture, ARendererInAWidgetSlotDrawsAmongThatPanelsWidgets) {
  Panel* panel = AddPanel("Panel", 0);
  AddTarget(panel->gameObject(), "Below", 2);
  Collider* above = AddTarget(panel->gameObject(), "Above", 6);
  GameObject* burst = GameObject::Create("Burst");
  auto* particles = burst->AddComponent<Particles>();
  particles->SetSortingOrder(100);
  // Slot 4 lies between the widgets at 2 and 6. From here the slot places the renderer, and its
  // sorting order of 100 no longer lifts it above the panel's widgets.
  particles->SetWidgetSlot(*panel, 4);
  Collider* burstCollider = burst->AddComponent<Collider>();
  burstCollider->SetSize({100, 100});
  // The list runs from front to back, so index 0 is the topmost collider.
  EXPECT_EQ(HitTest::AllAt({0, 0}).at(0), above);
  EXPECT_EQ(HitTest::AllAt({0, 0}).at(1), burstCollider);
}

TEST_F(HitTestFixture, FullTiesGoToTheLaterCreatedWidget) {
  Panel* panel = AddPanel("Panel", 0);
  AddTarget(panel->gameObject(), "First", 0);
  Collider* second = AddTarget(panel->gameObject(), "Second", 0);
  EXPECT_EQ(HitTest::TopmostAt({0, 0}), second);
}

TEST_F(HitTestFixture, AColliderWithoutAWidgetTestsAtItsPanelsDepth) {
  Panel* back = AddPanel("Back", 1);
  AddTarget(back->gameObject(), "BackTarget", 50);
  Panel* front = AddPanel("Front", 2);
  GameObject* bare = GameObject::Create("Bare", &front->gameObject());
  Collider* bareCollider = bare->AddComponent<Collider>();
  bareCollider->SetSize({20, 20});
  // Front's depth of 2 beats Back's 1 whatever the widget depth of 50 there. The point lies within
  // the 20x20 box, which reaches 10 to each side.
  EXPECT_EQ(HitTest::TopmostAt({5, 5}), bareCollider);
}

TEST_F(HitTestFixture, InactiveDisabledAndMissedCollidersAreSkipped) {
  Panel* panel = AddPanel("Panel", 0);
  Collider* base = AddTarget(panel->gameObject(), "Base", 0);
  // The three targets that follow have greater depths than the base, so each would win if it were
  // not skipped.
  AddTarget(panel->gameObject(), "Off", 5)->SetEnabled(false);
  AddTarget(panel->gameObject(), "Hidden", 6)->gameObject().SetActive(false);
  AddTarget(panel->gameObject(), "Away", 7, {300, 0});
  EXPECT_EQ(HitTest::TopmostAt({0, 0}), base);
  EXPECT_EQ(HitTest::TopmostAt({1000, 0}), nullptr);
}

TEST_F(HitTestFixture, PointsOutsideThePanelClipDoNotHitItsColliders) {
  Panel* list = AddPanel("List", 5);
  // Centre and size: the visible window runs from -100 to 100 on both axes.
  list->SetClip({0, 0}, {200, 200});
  AddTarget(list->gameObject(), "Row", 0, {0, 150});
  Panel* backdrop = AddPanel("Backdrop", 0);
  Collider* back = AddTarget(backdrop->gameObject(), "Back", 0, {0, 150});

  EXPECT_EQ(HitTest::TopmostAt({0, 120}), back);  // the row reaches 200, the clip ends at 100
  EXPECT_NE(HitTest::TopmostAt({0, 90}), back);

  // The window now covers y 0 to 200, so the row at 120 is visible and its panel, at depth 5,
  // comes before the backdrop.
  list->SetClipOffset({0, 100});  // scrolled: the visible window moves up
  EXPECT_NE(HitTest::TopmostAt({0, 120}), back);
}

TEST_F(HitTestFixture, WorldScaleAndRotationApplyToBoxesAndCircles) {
  GameObject* root = GameObject::Create("Root");
  root->transform().SetLocalScale({0.5f, 0.5f});
  Collider* box = AddTarget(*root, "Box", 0);
  box->gameObject().transform().SetLocalRotation(45);
  EXPECT_TRUE(box->ContainsWorldPoint({0, 34}));  // the box's corner points up: 50 * sqrt(2) / 2
  // This point would be inside the box without the rotation. Turned by 45 degrees, a side faces it
  // at a distance of 25, while the point is about 33.9 from the centre.
  EXPECT_FALSE(box->ContainsWorldPoint({24, 24}));

  Collider* circle = AddTarget(*root, "Circle", 0, {400, 0});
  circle->SetShape(engine::ColliderShape::Circle);
  EXPECT_FLOAT_EQ(circle->WorldRadius(), 25);
  // The parent's scale of 0.5 moves the centre from 400 to 200 and halves the radius of 50.
  EXPECT_TRUE(circle->ContainsWorldPoint({200, 24}));
  // An offset of (18, 18) is about 25.5 from the centre, just outside the radius though inside the
  // enclosing square.
  EXPECT_FALSE(circle->ContainsWorldPoint({218, 18}));
}

TEST_F(HitTestFixture, FittedCollidersFollowTheWidgetsSizeAndPivot) {
  GameObject* o = GameObject::Create("Bar");
  auto* widget = o->AddComponent<Widget>();
  widget->SetSize({200, 40});
  widget->SetPivot({0, 1});  // top-left
  auto* collider = o->AddComponent<Collider>();
  // With the pivot at the top left, the box runs from 0 to 200 in x and from -40 to 0 in y.
  EXPECT_TRUE(collider->ContainsWorldPoint({150, -30}));
  EXPECT_FALSE(collider->ContainsWorldPoint({-10, -30}));
  // Only the widget is changed; the collider's right edge must follow to 100 without a call of its
  // own.
  widget->SetWidth(100);
  EXPECT_FALSE(collider->ContainsWorldPoint({150, -30}));
}

}  // namespace
