#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resource/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WrapList.h"
#include "ui/ItemViewBase.h"

// The equipment tab of the plane shop: five recycled rows over every row of
// the equipment table. Each showing puts the table in the order the player
// needs it (the next levels first, then the owned, then the locked ones),
// and a frame later redraws the rows and returns the list to its start.
class EquipPage : public ItemViewBase {
 public:
  static constexpr int WRAP_ITEM_NUM = 5;
  static constexpr int planeItemHeight = 398;
  static constexpr float LIST_Y = 270.0f;
  static constexpr int REWRAP_PASSES = 5;

  void ScrollToSpecificPosition();
  engine::WrapList* WrapList() const { return _WrapContent.Get(); }

 protected:
  void OnEnable() override;
  void OnItemStart() override {}
  void OnItemDestroy() override {}

 private:
  void InitUITable();
  void InitWrap();
  void OnUpdateEquipItem(engine::GameObject& item, int index, int realIndex);
  engine::Routine SortAfterSetUp();
  engine::Routine RefreshNextFrame();
  int RowCount() const;

  bool isFirst = true;
  bool tableMade = false;
  std::shared_ptr<const engine::ObjectTemplate> _EquipmentGo;
  engine::Ref<engine::ScrollView> _ScrollView;
  engine::Ref<engine::GameObject> _EquipmentTableGo;
  engine::Ref<engine::WrapList> _WrapContent;
};
