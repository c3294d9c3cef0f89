/*
 * Checks how a draggable item follows the pointer and what it reports at the end of a drag. A
 * small subclass counts the start, release and cancel hooks and keeps the surface passed to the
 * release. The fixture builds two cells with one item in each, so a drop can land on a cell, on
 * another item or on nothing; the host supplies the pointer events and the pause.
 */
#include "engine/ui/DragDropItem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace {
using engine::GameObject;
using engine::Vec2;

// Turns the protected hooks into public counters that the tests can read after each drag.
class Plane : public engine::DragDropItem {
 public:
  int starts = 0;
  int cancels = 0;
  int releases = 0;
  GameObject* surface = nullptr;

 protected:
  void OnDragDropStart() override { ++starts; }
  void OnDragDropRelease(GameObject* s) override {
    ++releases;
    surface = s;
  }
  void OnDragDropCancelled() override { ++cancels; }
};

Vec2 At(float x, float y) { return {540 + x, 960 + y}; }

// A board of two 200x200 cells; a plane parked in the first, a second plane in
// the second cell.
struct DragAndDrop : testing::Test {
  engine::HeadlessHost host;
  // The members below are initialised in this order and depend on it: the cells need the board,
  // and the items need their cells.
  GameObject& board = *GameObject::Create("Board", &engine::UIRoot::Ensure());
  GameObject* cell0 = AddCell("0", {0, 0});
  GameObject* cell1 = AddCell("1", {300, 0});
  Plane* plane = AddPlane(*cell0, "PlaneA");
  Plane* other = AddPlane(*cell1, "PlaneB");

  DragAndDrop() { board.AddComponent<engine::Panel>(); }

  GameObject* AddCell(const char* name, Vec2 at) {
    GameObject* cell = GameObject::Create(name, &board);
    cell->SetTag("Cell");
    cell->transform().SetLocalPosition(at);
    cell->AddComponent<engine::Widget>()->SetSize({200, 200});
    cell->AddComponent<engine::Collider>();
    return cell;
  }
  Plane* AddPlane(GameObject& cell, const char* name) {
    GameObject* p = GameObject::Create(name, &cell);
    p->SetTag("Plane");
    auto* w = p->AddComponent<engine::Widget>();
    w->SetSize({80, 80});
    // Puts the item in front of its cell, so a press on it reaches the item and not the collider
    // behind.
    w->SetDepth(5);
    p->AddComponent<engine::Collider>();
    return p->AddComponent<Plane>();
  }
};

TEST_F(DragAndDrop, TheItemFollowsThePointerFromItsGrabPoint) {
  host.PointerDown(At(20, 10));
  host.Step();
  host.PointerMove(At(120, -40));
  host.Step();
  EXPECT_EQ(plane->starts, 1);
  EXPECT_TRUE(plane->IsDragging());
  const Vec2 local = plane->transform().LocalPosition();
  // The pointer moved by (100, -50) and so does the item, which started at 0. Centring it on the
  // pointer would give (120, -40) instead.
  EXPECT_NEAR(local.x, 100, 1e-3);
  EXPECT_NEAR(local.y, -50, 1e-3);
}

TEST_F(DragAndDrop, ReleaseReportsTheCellAnotherItemOrNothingAsTheSurface) {
  const struct {
    Vec2 to;
    GameObject* surface;
  } cases[] = {
      {At(300, 90), cell1},                  // a cell, beside its plane
      {At(300, 0), &other->gameObject()},   // another item
      {At(-400, 600), nullptr},              // nothing there
  };
  int releases = 0;
  for (const auto& c : cases) {
    // A drop leaves the item where it was released, so without this the next press at the origin
    // would miss it.
    plane->transform().SetLocalPosition({0, 0});  // the game sends it home after every drop
    host.Drag(At(0, 0), c.to, 5);
    EXPECT_EQ(plane->surface, c.surface);
    EXPECT_EQ(plane->releases, ++releases);
  }
}

TEST_F(DragAndDrop, TheItemStaysUnderItsParentAtTheDroppedLocalPosition) {
  host.Drag(At(0, 0), At(300, 50), 5);
  // Dropping over the second cell does not change the parent; moving the item there is left to the
  // release hook.
  EXPECT_EQ(plane->gameObject().Parent(), cell0);
  EXPECT_NEAR(plane->transform().LocalPosition().x, 300, 1e-3);
  EXPECT_NEAR(plane->transform().LocalPosition().y, 50, 1e-3);
}

TEST_F(DragAndDrop, DisabledDragLeavesTheItemInPlace) {
  plane->SetDragEnabled(false);
  host.Drag(At(0, 0), At(300, 0), 5);
  EXPECT_EQ(plane->starts, 0);
  EXPECT_EQ(plane->releases, 0);
  EXPECT_EQ(plane->transform().LocalPosition(), Vec2(0, 0));
}

TEST_F(DragAndDrop, APauseMidDragLeavesTheItemWhereItIsWithoutARelease) {
  host.PointerDown(At(0, 0));
  host.Step();
  host.PointerMove(At(150, 0));
  host.Step();
  // The pause ends the drag through the cancel hook, so the later pointer release has nothing left
  // to report. The item stays at 150 and does not go back.
  host.PauseFor(1);
  host.PointerUp(At(150, 0));
  host.Step();
  EXPECT_EQ(plane->releases, 0);
  EXPECT_EQ(plane->cancels, 1);
  EXPECT_FALSE(plane->IsDragging());
  EXPECT_NEAR(plane->transform().LocalPosition().x, 150, 1e-3);
}

}  // namespace
