/*
 * Tests the plane list of the shop through its scrolling: which level each recycled row shows, how
 * far wheel and drags move the content, and where the rows are clipped against the background. The
 * first fixture opens the shop at a middle board level and reads the list through the shop's
 * PlanePage. The second builds on it and converts clip and background into the window's own units,
 * once for each generation of the shop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlaneShopFixture.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WrapList.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "progression/PlanePage.h"

namespace progression_testing {
namespace {

// The plane list as the player meets it: opened from the shop button's call
// at a board level in the middle of the table, dragged and wheeled on its rows.
class PlaneShopListTest : public PlaneShopFixture {
 protected:
  static constexpr int kBoardLevel = 9;

  static PlanePage* Page() {
    PlaneShopView* shop = Shop();
    return shop ? shop->gameObject().GetComponentsInChildren<PlanePage>(true).front() : nullptr;
  }
  static engine::ScrollView* List() {
    // The search starts at the plane page and not at the shop, because the equipment page has a
    // "_ScrollView" too.
    return Page()->transform().FindDeep("_ScrollView")->gameObject().GetComponent<engine::ScrollView>();
  }
  static int TableRows() { return static_cast<int>(InstanceManager::Instance().CSVModelManager()->PlanesDataList().size()); }
  static float ListY() { return List()->transform().LocalPosition().y; }
  // A drag from the middle of the list upwards, over the rows.
  void DragUp() {
    // The drag covers 600 pixels, and the wait lets the content come to rest before its position
    // is read.
    host.Drag({540, 700}, {540, 1300});
    host.RunFor(0.6);
  }
  void StartAtTheBoardLevel() {
    StartGame();
    ReachLevel(kBoardLevel);
    // The coins equal the price of the best purchasable plane, so the shop opens scrolled to that
    // level instead of at the top.
    SetCoins(Value(Planes().GetPlanePrice(Planes().MaxCanBuyPlaneLevel())));
    OpenShop();
  }
};

TEST_F(PlaneShopListTest, EveryRowShowsTheLevelAtItsPlaceFromTheFirstOpening) {
  StartAtTheBoardLevel();
  engine::WrapList* list = Page()->WrapList();
  for (engine::GameObject* row : list->Rows()) {
    // List indexes run downwards from 0 into the negative: index 0 is level 1 and index -8 is
    // level 9.
    const int level = 1 - list->RealIndexOf(*row);
    SCOPED_TRACE(level);
    ASSERT_EQ(row->GetComponent<ShopPlaneItem>()->PlaneLevel(), level);
    const std::string name = LabelOf(InRow(level, "_NameLabel"));
    // Levels up to the board's highest show their name and picture; the ones above it hide the
    // name behind question marks.
    if (level <= kBoardLevel) {
      EXPECT_NE(name, "??????");
      EXPECT_EQ(SpriteOf(InRow(level, "_PlanePic")), "plane" + std::to_string(level));
    } else {
      EXPECT_EQ(name, "??????");
    }
  }
}

TEST_F(PlaneShopListTest, DraggingTheRowsReachesTheLastRowAndTheWheelScrolls) {
  StartAtTheBoardLevel();
  // The pointer is placed over the rows first, since the wheel acts on what lies under it.
  host.PointerMove({540, 900});
  host.Step();
  const float before = ListY();
  host.Scroll(-1.0f);
  host.RunFor(0.6);
  // One pixel of tolerance covers rounding. A larger movement also passes.
  EXPECT_GE(ListY() - before, engine::ScrollView::kWheelPixels - 1.0f) << "a wheel step scrolls a whole step";

  const int last = TableRows();
  // The table's row count serves as the last level. A row for it can exist before it is visible,
  // so finding it ends this loop but not the scrolling. The limit of twice the row count stops a
  // list that does not move.
  for (int drag = 0; drag < 2 * last && Row(last) == nullptr; ++drag) DragUp();
  ASSERT_NE(Row(last), nullptr) << "the drags never brought the last row near";
  // Two more drags bring the content to its end. The position is then noted, and a further drag
  // must leave it there.
  DragUp();
  DragUp();
  const float atTheEnd = ListY();
  DragUp();
  EXPECT_NEAR(ListY(), atTheEnd, 1.0f) << "the end of the list stops the content";
  ASSERT_NE(Row(last), nullptr);
  EXPECT_TRUE(List()->GetPanel()->IsVisibleAt(Row(last)->transform().WorldPosition())) << "the last row shows";
}

// Where the rows can show against the list's background, in the window's
// units, for both generations of the shop (the newer one has no tab bar).
class PlaneShopListFrameTest : public PlaneShopListTest, public testing::WithParamInterface<bool> {
 protected:
  // Both points go from local to world to window space. The minimum and maximum are taken
  // afterwards, so the rectangle is well formed whichever corner is passed first.
  static engine::Rect InWindow(const engine::Transform& from, engine::Vec2 a, engine::Vec2 b) {
    const engine::Transform& window = Shop()->transform();
    const engine::Vec2 p = window.InverseTransformPoint(from.TransformPoint(a));
    const engine::Vec2 q = window.InverseTransformPoint(from.TransformPoint(b));
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
  }
  static engine::Rect Rows() {
    // The clip region is in the list's local units and moves with the scrolling, so it has to be
    // converted through the list's transform before it can be compared.
    const engine::Rect clip = List()->GetPanel()->FinalClipRegion();
    return InWindow(List()->transform(), {clip.xMin, clip.yMin}, {clip.xMax, clip.yMax});
  }
  static engine::Rect Background() {
    const engine::Transform& bg = *Shop()->transform().FindDeep("_BGTex");
    const auto corners = bg.gameObject().GetComponent<engine::Widget>()->WorldCorners();
    const engine::Transform& window = Shop()->transform();
    // Corners 0 and 2 lie opposite each other, which is enough to span the rectangle.
    const engine::Vec2 a = window.InverseTransformPoint(corners[0]);
    const engine::Vec2 b = window.InverseTransformPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
};

TEST_P(PlaneShopListFrameTest, TheRowsShowOnTheirBackgroundDownToItsBottomEdge) {
  // The generation is fixed by the install found at boot, so the choice has to be made before the
  // game starts.
  if (GetParam()) {
    StartOlderGame();
  } else {
    StartGame();
  }
  ReachLevel(kBoardLevel);
  OpenShop();
  host.RunFor(1.0);
  const engine::Rect rows = Rows();
  const engine::Rect background = Background();
  // The top is a limit, as rows may begin lower than the background does, while the bottom edges
  // have to meet within one unit.
  EXPECT_LE(rows.yMax, background.yMax + 1.0f) << "rows scroll out over the window's header";
  EXPECT_NEAR(rows.yMin, background.yMin, 1.0f) << "rows vanish above the background's bottom edge, or below it";
  EXPECT_LE(rows.Width(), background.Width());
}

INSTANTIATE_TEST_SUITE_P(Generations, PlaneShopListFrameTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                           // The names replace the bare parameter index in the test output.
                           return std::string(param.param ? "OlderStore" : "NewInstall");
                         });

}  // namespace
}  // namespace progression_testing
