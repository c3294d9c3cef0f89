/*
 * Drives a scroll view by direct calls and by simulated pointer and wheel input, then checks how
 * far its content has moved. The view's own transform carries the rows, while the panel's clip
 * offset moves the opposite way, so the clip stays still on the screen. Ten rows of 100 under a
 * 400-high clip leave a scroll range of 0 to 600, on which most of the expected numbers rest.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace {
using engine::GameObject;
using engine::Vec2;

// Takes an offset from the centre of the 1080 x 1920 target, y pointing up, and gives the screen
// position the host's pointer calls use.
Vec2 At(float x, float y) { return {540 + x, 960 + y}; }

// A vertical list: a 400x400 clip at the screen's centre over ten 400x100
// rows, the first at the top of the clip.
struct ScrollList : testing::Test {
  // Members are initialised in the order they are declared, so the host exists before the UI root
  // and the view are created, and it is destroyed after the other members.
  engine::HeadlessHost host;
  GameObject* view = GameObject::Create("Scroll", &engine::UIRoot::Ensure());
  engine::Panel* panel = view->AddComponent<engine::Panel>();
  engine::ScrollView* scroll = view->AddComponent<engine::ScrollView>();
  std::vector<GameObject*> rows;

  ScrollList() {
    panel->SetClip({0, 0}, {400, 400});
    for (int i = 0; i < 10; ++i) {
      GameObject* row = GameObject::Create("Row" + std::to_string(i), view);
      // Row 0 is centred at 150 and spans 200 to 100, flush with the clip's top. Row 9 is centred
      // at -750 and ends at -800, which is 600 below the clip's bottom at -200.
      row->transform().SetLocalPosition({0, 150.0f - 100.0f * i});
      row->AddComponent<engine::Widget>()->SetSize({400, 100});
      row->AddComponent<engine::Collider>();
      rows.push_back(row);
    }
  }
  // How far the content has moved up.
  float Scrolled() const { return view->transform().LocalPosition().y; }
};

TEST_F(ScrollList, MovingKeepsTheClipInPlace) {
  scroll->MoveRelative({0, 250});
  EXPECT_FLOAT_EQ(Scrolled(), 250);
  EXPECT_EQ(panel->ClipOffset(), Vec2(0, -250));
  // The clip still covers the screen's centre: row 2 (local 150 - 200, now at 200 on screen) is cut at 200.
  const auto clip = scroll->ClipBounds();
  // The bounds are in the view's own space: the top edge, still at 200 on screen, is at -50 once
  // the view has moved up by 250.
  EXPECT_FLOAT_EQ(clip.yMax, 200 - 250);
}

TEST_F(ScrollList, ADragOnARowScrollsTheView) {
  host.Drag(At(0, -100), At(0, 200), 6);
  // The pointer travels 300, and only a lower bound is checked, so movement added by the release
  // is accepted too.
  EXPECT_GT(Scrolled(), 299);
  EXPECT_FALSE(scroll->IsDragging());
}

// A window's full-screen backdrop in a panel of its own, drawn below or
// above the list.
GameObject* Backdrop(int panelDepth) {
  GameObject* backdrop = GameObject::Create("Backdrop", &engine::UIRoot::Ensure());
  backdrop->AddComponent<engine::Panel>()->SetDepth(panelDepth);
  backdrop->AddComponent<engine::Widget>()->SetSize({1080, 1920});
  backdrop->AddComponent<engine::Collider>();
  return backdrop;
}

TEST_F(ScrollList, ADragOnRowsWithoutCollidersScrollsTheViewAboveTheBackdrop) {
  // With the rows' colliders off, only the backdrop has a collider under the pointer. The view
  // must still get the drag because its panel, at depth 1, lies above the backdrop's at 0.
  panel->SetDepth(1);
  Backdrop(0);
  for (GameObject* row : rows) row->GetComponent<engine::Collider>()->SetEnabled(false);
  host.Drag(At(0, -100), At(0, 200), 6);
  EXPECT_GT(Scrolled(), 299);

  const float before = Scrolled();
  host.PointerMove(At(0, 0));
  host.Scroll(2);
  host.Step();
  // The drag has left the content well away from the start, so the wheel has room to move it in
  // either direction.
  EXPECT_NE(Scrolled(), before) << "the wheel too";
}

TEST_F(ScrollList, ABackdropAboveTheViewKeepsItsDrags) {
  panel->SetDepth(1);
  Backdrop(2);
  host.Drag(At(0, -100), At(0, 200), 6);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(ScrollList, APressOutsideTheClipDoesNotScrollTheView) {
  panel->SetDepth(1);
  Backdrop(0);
  // The press is 300 above the centre, beyond the clip's edge at 200, so it lands on the backdrop
  // although the view's panel is the higher one.
  host.Drag(At(0, 300), At(0, 600), 6);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(ScrollList, MomentumCarriesOnAfterAFastReleaseAndStaysWithinBounds) {
  host.Drag(At(0, -150), At(0, 150), 3);
  const float released = Scrolled();
  host.RunFor(3);
  EXPECT_GT(Scrolled(), released);
  // The range ends at 800 - 200 = 600, and the extra half pixel allows for the way the movement
  // settles.
  EXPECT_LE(Scrolled(), 600.5f);  // the last row's bottom at the clip's bottom
  EXPECT_FALSE(scroll->IsMoving());
}

TEST_F(ScrollList, DraggingPastTheStartSpringsBack) {
  host.Drag(At(0, 150), At(0, -100), 5);
  // A downward drag of 250 from the start must carry the content out of bounds by more than 200,
  // so the limit is not enforced while the pointer is held.
  EXPECT_LT(Scrolled(), -200);
  host.RunFor(2);
  EXPECT_NEAR(Scrolled(), 0, 0.5f);
}

TEST_F(ScrollList, ResetPositionAndDragAmountPlaceTheContent) {
  scroll->MoveRelative({0, 420});
  scroll->ResetPosition();
  EXPECT_NEAR(Scrolled(), 0, 1e-3);
  // The amount runs from 0 to 1 over the 600 of scroll range, so 0.5 puts the content at 300.
  scroll->SetDragAmount(0, 1);
  EXPECT_NEAR(Scrolled(), 600, 1e-3);
  scroll->SetDragAmount(0, 0.5f);
  EXPECT_NEAR(Scrolled(), 300, 1e-3);
}

TEST_F(ScrollList, TheWheelScrollsAndADisabledViewStaysStill) {
  host.PointerMove(At(0, 0));
  host.Scroll(-2);
  host.Step();
  EXPECT_GT(Scrolled(), 0);
  const float before = Scrolled();
  scroll->SetEnabled(false);
  host.Drag(At(0, -100), At(0, 200), 6);
  EXPECT_FLOAT_EQ(Scrolled(), before);
}

TEST_F(ScrollList, ContentThatFitsCanBeLeftUndraggable) {
  // Only three rows stay active, 300 of content in a clip of 400.
  for (std::size_t i = 3; i < rows.size(); ++i) rows[i]->SetActive(false);
  scroll->SetDisableDragIfFits(true);
  host.Drag(At(0, 100), At(0, 180), 4);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(ScrollList, ADragItemInARowDragsItselfNotTheView) {
  GameObject* item = GameObject::Create("Item", rows[0]);
  // The press point is the centre of both the item and row 0, and each has a collider there; the
  // item's depth is what puts it in front.
  item->AddComponent<engine::Widget>()->SetDepth(3);
  item->AddComponent<engine::Collider>();
  item->AddComponent<engine::DragDropItem>();
  host.Drag(At(0, 150), At(0, 0), 5);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
  EXPECT_NEAR(item->transform().LocalPosition().y, -150, 1e-3);
}

TEST_F(ScrollList, TheScrollBarFollowsTheViewAndMovesIt) {
  GameObject* barObject = GameObject::Create("Bar", &engine::UIRoot::Ensure());
  barObject->transform().SetLocalPosition({300, 0});
  barObject->AddComponent<engine::Widget>()->SetSize({20, 400});
  barObject->AddComponent<engine::Collider>();
  auto* bar = barObject->AddComponent<engine::ScrollBar>();
  auto* thumb = GameObject::Create("Thumb", barObject)->AddComponent<engine::Widget>();
  bar->SetThumb(thumb);
  scroll->SetScrollBar(bar);
  // The bar's size is the visible share of the content, 400 / 1000, and the thumb takes the same
  // share of the 400-high bar, which gives 160.
  EXPECT_NEAR(bar->BarSize(), 0.4f, 1e-5);
  EXPECT_NEAR(thumb->Height(), 160, 1e-3);

  scroll->MoveRelative({0, 300});
  // The value is the share of the range scrolled so far, 300 / 600. Setting it works the other way
  // round and moves the view to the end, at 600.
  EXPECT_NEAR(bar->Value(), 0.5f, 1e-5);
  bar->SetValue(1);
  EXPECT_NEAR(Scrolled(), 600, 1e-3);
}

}  // namespace
