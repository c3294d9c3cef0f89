#include <gtest/gtest.h>

#include <string>

#include "PlaneShopFixture.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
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
    return Page()->transform().FindDeep("_ScrollView")->gameObject().GetComponent<engine::ScrollView>();
  }
  static int TableRows() { return static_cast<int>(InstanceManager::Instance().CSVModelManager()->PlanesDataList().size()); }
  static float ListY() { return List()->transform().LocalPosition().y; }
  // A drag from the middle of the list upwards, over the rows.
  void DragUp() {
    host.Drag({540, 700}, {540, 1300});
    host.RunFor(0.6);
  }
  void StartAtTheBoardLevel() {
    StartGame();
    ReachLevel(kBoardLevel);
    SetCoins(Value(Planes().GetPlanePrice(Planes().MaxCanBuyPlaneLevel())));
    OpenShop();
  }
};

TEST_F(PlaneShopListTest, EveryRowShowsTheLevelAtItsPlaceFromTheFirstOpening) {
  StartAtTheBoardLevel();
  engine::WrapList* list = Page()->WrapList();
  for (engine::GameObject* row : list->Rows()) {
    const int level = 1 - list->RealIndexOf(*row);
    SCOPED_TRACE(level);
    ASSERT_EQ(row->GetComponent<ShopPlaneItem>()->PlaneLevel(), level);
    const std::string name = LabelOf(InRow(level, "_NameLabel"));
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
  host.PointerMove({540, 900});
  host.Step();
  const float before = ListY();
  host.Scroll(-1.0f);
  host.RunFor(0.6);
  EXPECT_GE(ListY() - before, engine::ScrollView::kWheelPixels - 1.0f) << "a wheel step scrolls a whole step";

  const int last = TableRows();
  for (int drag = 0; drag < 2 * last && Row(last) == nullptr; ++drag) DragUp();
  ASSERT_NE(Row(last), nullptr) << "the drags never brought the last row near";
  DragUp();
  DragUp();
  const float atTheEnd = ListY();
  DragUp();
  EXPECT_NEAR(ListY(), atTheEnd, 1.0f) << "the end of the list stops the content";
  ASSERT_NE(Row(last), nullptr);
  EXPECT_TRUE(List()->GetPanel()->IsVisibleAt(Row(last)->transform().WorldPosition())) << "the last row shows";
}

}  // namespace
}  // namespace progression_testing
