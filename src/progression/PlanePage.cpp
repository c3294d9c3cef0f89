/*
 * Shows the plane table as a scrolling list in which a few row objects are reused for all the
 * table's rows. Enabling the page builds the rows, then the wrap list over them, then scrolls to a
 * plane the player can pay for. On the first enable that scroll is started by the list's own
 * set-up callback; on later ones OnEnable does it directly. The wrap list calls back with an
 * index, from which a row object is filled again.
 */
#include "progression/PlanePage.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "board/MoneyManager.h"
#include "board/UserDataManager.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WrapList.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "progression/ShopPlaneItem.h"

namespace {

constexpr const char* kRowTemplate = "Item/ShopItem";

engine::GameObject* Below(engine::Transform& root, const char* name) {
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

int PlanePage::RowCount() const {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  return tables != nullptr ? static_cast<int>(tables->PlanesDataList().size()) : 0;
}

int PlanePage::BestAffordableLevel() {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  int target = 1;
  if (planes == nullptr || money == nullptr) return target;
  for (const auto& [key, record] : planes->BoughtPlaneDic()) {
    // Each match replaces the one before, so the last match in the dictionary's order is returned.
    // Level 1 stands when nothing matches or a manager is missing.
    if (record && record->IsUnlock && money->CurrentUserMoney().IsBiggerThan(record->CurrentPrice)) {
      target = record->PlaneLevel;
    }
  }
  return target;
}

void PlanePage::OnEnable() {
  if (!_PlaneShopGo) _PlaneShopGo = ResourcePool::Instance().LoadPrefab(kRowTemplate);
  // InitUITable has to come first, because InitWrap attaches the list to the tableObject found
  // there.
  if (!tableMade) InitUITable();
  if (!wrap) InitWrap();
  if (isFirstTime) {
    // The list's set-up callback positions it once it is laid out.
    isFirstTime = false;
    return;
  }
  ScrollToSpecificPosition();
  // ScrollToSpecificPosition can round its passes down to zero, so one more pass refreshes the
  // rows in any case.
  if (wrap) wrap->WrapContent();
}

void PlanePage::InitUITable() {
  tableMade = true;
  engine::GameObject* view = Below(transform(), "_ScrollView");
  engine::GameObject* table = Below(transform(), "_PlaneTable");
  scrollView = engine::Ref<engine::ScrollView>(view != nullptr ? view->GetComponent<engine::ScrollView>() : nullptr);
  tableObject = engine::Ref<engine::GameObject>(table);
  if (scrollView) scrollView->ResetPosition();
  if (table == nullptr || !_PlaneShopGo) return;
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return;
  const auto& rows = tables->PlanesDataList();
  // A table shorter than WRAP_ITEM_NUM gets one object per row, so no row object lacks data.
  const int made = std::min<int>(WRAP_ITEM_NUM, static_cast<int>(rows.size()));
  for (int i = 0; i < made; ++i) {
    engine::GameObject* row = engine::Instantiate(_PlaneShopGo, table);
    row->SetName(std::to_string(rows[static_cast<std::size_t>(i)]->PlaneLevel));
  }
}

void PlanePage::InitWrap() {
  if (!tableObject) return;
  engine::WrapList* list = tableObject->AddComponent<engine::WrapList>();
  list->SetItemSize(planeItemHeight);
  engine::Transform& place = tableObject->transform();
  place.SetLocalPosition({place.LocalPosition().x, LIST_Y});
  // Indices run downwards from 0: 30 rows give the range -29 to 0, and OnUpdateItem turns -29 back
  // into row 29 with abs.
  list->SetRange(1 - RowCount(), 0);
  // The handlers hold a Ref and test it on each call, instead of relying on a raw pointer to the
  // page.
  engine::Ref<PlanePage> self(this);
  (void)list->onInitializeItem.Add([self](engine::GameObject& item, int index, int realIndex) {
    if (PlanePage* page = self.Get()) page->OnUpdateItem(item, index, realIndex);
  });
  (void)list->onInitialized.Add([self] {
    if (PlanePage* page = self.Get()) page->OnWrapContentInitialized();
  });
  wrap = engine::Ref<engine::WrapList>(list);
}

void PlanePage::OnUpdateItem(engine::GameObject& item, int /*index*/, int realIndex) {
  const int row = std::abs(realIndex);
  item.SetName(std::to_string(row + 1));
  if (auto* shopItem = item.GetComponent<ShopPlaneItem>()) shopItem->InitView(row);
}

void PlanePage::OnWrapContentInitialized() { StartRoutine(FirstPositioning()); }

engine::Routine PlanePage::FirstPositioning() {
  // The list has just reported its set-up; sorting and scrolling wait for the next frame, and the
  // sort comes before the scroll that wraps the rows.
  co_await engine::NextFrame{};
  if (engine::WrapList* list = wrap.Get()) list->SortBasedOnScrollMovement();
  ScrollToSpecificPosition();
}

void PlanePage::ScrollToSpecificPosition() {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  engine::ScrollView* view = scrollView.Get();
  if (tables == nullptr || view == nullptr) return;
  const int target = BestAffordableLevel();
  const auto& rows = tables->PlanesDataList();
  int index = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->PlaneLevel == target) {
      index = static_cast<int>(i);
      break;
    }
  }
  // A level that is not in the table leaves the scroll position as it is.
  if (index < 0) return;
  // Rows 0 and 1 share the top position. From row 2 on, one row stays visible above the target.
  const int shown = std::max(index, 1);
  const engine::Panel* panel = view->GetPanel();
  // MoveRelative moves from the present position, so the clip offset accounts for scrolling
  // already done. For row 5, a row height of 100 and an offset of -150, y is 400 - 150 = 250.
  const float y = static_cast<float>((shown - 1) * planeItemHeight) + (panel != nullptr ? panel->ClipOffset().y : 0.0f);
  view->MoveRelative({0.0f, y});
  // The number of passes grows with the rows to cover, counted from the top when y is positive and
  // from the table's end otherwise. If WRAP_ITEM_NUM were 8, row 10 would give 12 / 8 = 1.5,
  // rounded to 2 passes.
  const int passesFor = y > 0 ? shown + 2 : RowCount() - shown + 2;
  const int passes = static_cast<int>(std::lround(passesFor / static_cast<double>(WRAP_ITEM_NUM)));
  if (engine::WrapList* list = wrap.Get()) {
    for (int i = 0; i < passes; ++i) list->WrapContent();
  }
}
