/*
 * Feeds a small set of recycled row objects from the whole equipment table. Showing the page sorts
 * the table, makes the row objects and the wrap list if they are not there yet, and starts a
 * redraw for the next frame. The wrap list calls back with a real index for a row it fills, and
 * that index chooses the table entry the row's EquipShopItem draws.
 */
#include "progression/EquipPage.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/resource/Instantiate.h"
#include "engine/ui/Panel.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "progression/EquipShopItem.h"

namespace {

constexpr const char* kRowTemplate = "Item/EquipShopItem";

engine::GameObject* Below(engine::Transform& root, const char* name) {
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

int EquipPage::RowCount() const {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  return tables != nullptr ? static_cast<int>(tables->EquipInfoModel().size()) : 0;
}

// Sorting comes before the rows are made, since InitUITable names them from the table's current
// order. InitWrap clears isFirst, so the delayed refresh runs on the first showing too, once the
// table object is found.
void EquipPage::OnEnable() {
  if (!_EquipmentGo) _EquipmentGo = ResourcePool::Instance().LoadPrefab(kRowTemplate);
  if (CSVModelManager* tables = InstanceManager::Instance().CSVModelManager()) tables->SortEquipInfoList();
  if (!tableMade) InitUITable();
  if (!_WrapContent) InitWrap();
  if (!isFirst) StartRoutine(RefreshNextFrame());
}

void EquipPage::InitUITable() {
  tableMade = true;
  engine::GameObject* view = Below(transform(), "_ScrollView");
  engine::GameObject* table = Below(transform(), "_EquipmentTable");
  _ScrollView = engine::Ref<engine::ScrollView>(view != nullptr ? view->GetComponent<engine::ScrollView>() : nullptr);
  _EquipmentTableGo = engine::Ref<engine::GameObject>(table);
  if (_ScrollView) _ScrollView->ResetPosition();
  if (table == nullptr || !_EquipmentGo) return;
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return;
  const auto& rows = tables->EquipInfoModel();
  // A table of 3 entries makes 3 row objects, a table of 20 makes 5. The id used as a name here
  // gives way to the row number when the list fills the row.
  const int made = std::min<int>(WRAP_ITEM_NUM, static_cast<int>(rows.size()));
  for (int i = 0; i < made; ++i) {
    engine::GameObject* row = engine::Instantiate(_EquipmentGo, table);
    row->SetName(std::to_string(rows[static_cast<std::size_t>(i)]->EquipId));
  }
}

void EquipPage::InitWrap() {
  if (!_EquipmentTableGo) return;
  isFirst = false;
  engine::WrapList* list = _EquipmentTableGo->AddComponent<engine::WrapList>();
  list->SetItemSize(planeItemHeight);
  engine::Transform& place = _EquipmentTableGo->transform();
  place.SetLocalPosition({place.LocalPosition().x, LIST_Y});
  // Real indices count down from 0: 12 entries give the range -11 to 0, and OnUpdateEquipItem
  // takes the absolute value to get the entry.
  list->SetRange(1 - RowCount(), 0);
  // The handlers hold a Ref and test it at each call, so they don't rely on the page still being
  // there.
  engine::Ref<EquipPage> self(this);
  (void)list->onInitializeItem.Add([self](engine::GameObject& item, int index, int realIndex) {
    if (EquipPage* page = self.Get()) page->OnUpdateEquipItem(item, index, realIndex);
  });
  (void)list->onInitialized.Add([self] {
    if (EquipPage* page = self.Get()) page->StartRoutine(page->SortAfterSetUp());
  });
  _WrapContent = engine::Ref<engine::WrapList>(list);
}

void EquipPage::OnUpdateEquipItem(engine::GameObject& item, int /*index*/, int realIndex) {
  // Real index -3 stands for entry 3 and names the object "4".
  const int row = std::abs(realIndex);
  item.SetName(std::to_string(row + 1));
  if (auto* shopItem = item.GetComponent<EquipShopItem>()) shopItem->InitView(row);
}

engine::Routine EquipPage::SortAfterSetUp() {
  co_await engine::NextFrame{};
  if (engine::WrapList* list = _WrapContent.Get()) list->SortBasedOnScrollMovement();
}

engine::Routine EquipPage::RefreshNextFrame() {
  co_await engine::NextFrame{};
  // Read after the wait, because the list may have gone in the meantime.
  engine::WrapList* list = _WrapContent.Get();
  if (list == nullptr) co_return;
  // The table was reordered: every row shows the entry now at its index.
  for (engine::GameObject* row : list->Rows()) OnUpdateEquipItem(*row, 0, list->RealIndexOf(*row));
  ScrollToSpecificPosition();
  list->WrapContent();
}

// Shifting the view by the panel's clip offset takes back the scrolling done so far; without a
// panel the shift is zero. The wrap passes after it let the recycled rows follow the jump.
void EquipPage::ScrollToSpecificPosition() {
  engine::ScrollView* view = _ScrollView.Get();
  if (view == nullptr) return;
  const engine::Panel* panel = view->GetPanel();
  view->MoveRelative({0.0f, panel != nullptr ? panel->ClipOffset().y : 0.0f});
  if (engine::WrapList* list = _WrapContent.Get()) {
    for (int i = 0; i < REWRAP_PASSES; ++i) list->WrapContent();
  }
}
