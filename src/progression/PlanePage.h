#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resource/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WrapList.h"
#include "ui/ItemViewBase.h"


// The plane list of the plane shop: five recycled rows, one plane level
// each, over every row of the plane level table. The first showing builds
// the rows and the recycling list and, a frame after the list is laid out,
// scrolls to the best plane the coins can buy; every later showing scrolls
// there again.
class PlanePage : public ItemViewBase {
 public:
  static constexpr int WRAP_ITEM_NUM = 5;
  static constexpr int planeItemHeight = 398;
  static constexpr float LIST_Y = 270.0f;

  // The level to show: the last coin-buyable record (in the book's order)
  // whose price the coins reach, or 1.
  static int BestAffordableLevel();
  void ScrollToSpecificPosition();

  engine::WrapList* WrapList() const { return wrap.Get(); }

 protected:
  void OnEnable() override;
  void OnItemStart() override {}
  void OnItemDestroy() override {}

 private:
  void InitUITable();
  void InitWrap();
  void OnUpdateItem(engine::GameObject& item, int index, int realIndex);
  void OnWrapContentInitialized();
  engine::Routine FirstPositioning();
  int RowCount() const;

  bool isFirstTime = true;
  bool tableMade = false;
  std::shared_ptr<const engine::ObjectTemplate> _PlaneShopGo;
  engine::Ref<engine::ScrollView> scrollView;
  engine::Ref<engine::GameObject> tableObject;
  engine::Ref<engine::WrapList> wrap;
};
