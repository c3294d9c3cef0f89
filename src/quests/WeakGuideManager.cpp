/*
 * Counts idle time on the main view and answers which hint fits the board at that moment. Update
 * runs the counter, opens the hint window and closes it on input, with isShowWeakGuide holding the
 * count at zero while a hint is up. The checks only read. Those for merge and launch match the
 * owned-plane data against the cells of the board view, and a plane counts only when its cell
 * shows it without a box.
 */
#include "quests/WeakGuideManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "board/Airport.h"
#include "board/AirportItem.h"
#include "foundation/BigNumber.h"
#include "board/BoxType.h"
#include "board/MoneyManager.h"
#include "board/PlaneItem.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "ui/GameUIUtils.h"

namespace {

using Varkel::WindowID;

// The highest level a merge hint may point at on the board on screen; 0 on
// no known board.
int MergeTop() {
  const LevelManager& level = LevelManager::Instance();
  if (level.IsMainScene()) return WeakGuideManager::MAIN_SCENE_MERGE_TOP;
  if (level.IsEventScene()) return WeakGuideManager::EVENT_SCENE_MERGE_TOP;
  return 0;
}

// The plane shown in a board cell: null when the cell object, its cell
// component, its plane object or that object's plane component is missing.
PlaneItem* PlaneOfCell(const engine::Ref<engine::GameObject>& cell) {
  engine::GameObject* cellObject = cell.Get();
  if (cellObject == nullptr) return nullptr;
  auto* item = cellObject->GetComponent<AirportItem>();
  if (item == nullptr) return nullptr;
  engine::GameObject* planeObject = item->_PlaneItem();
  return planeObject != nullptr ? planeObject->GetComponent<PlaneItem>() : nullptr;
}

}  // namespace

// Looked up again on each call, so no pointer to the view is kept here. Null unless the window's
// objects are known and the named one holds an Airport.
Airport* WeakGuideManager::MainAirport() {
  const std::optional<ObjectNameMap> objects = GameUIUtils::GetWindowAllObjects(WindowID::WindowID_MainView);
  if (!objects) return nullptr;
  const auto found = objects->find(AIRPORT_NAME);
  if (found == objects->end() || found->second.Get() == nullptr) return nullptr;
  return found->second->GetComponent<Airport>();
}

void WeakGuideManager::Update() {
  const bool othersShown = GameUIUtils::CurShowWindow().size() > 1;
  if (isShowWeakGuide || othersShown || !GameUIUtils::IsShowWindow(WindowID::WindowID_MainView)) {
    totalTime = 0.0f;
  } else {
    totalTime += engine::Time::DeltaTime();
  }
  // Comes after the counting, so input in the very frame that would pass 15 s still wins and no
  // hint opens.
  if (engine::Input::AnyKeyWentDown() || engine::Input::TouchCount() > 0) {
    totalTime = 0.0f;
    isShowWeakGuide = false;
    if (GameUIUtils::IsShowWindow(WindowID::WindowID_WeakGuideView)) {
      GameUIUtils::OnCloseWindow(WindowID::WindowID_WeakGuideView);
    }
  }
  if (totalTime > STAND_BY_TIME) {
    // With the flag set and the count at zero, the next frame does not open the window again; the
    // flag clears on input or when the window is destroyed.
    isShowWeakGuide = true;
    totalTime = 0.0f;
    GameUIUtils::OnShowWindow(WindowID::WindowID_WeakGuideView);
  }
}

bool WeakGuideManager::CheckCanMerge(int& pos_1, int& pos_2) const {
  pos_1 = -1;
  pos_2 = -1;
  const Airport* airport = MainAirport();
  const ::UserDataManager* board = InstanceManager::Instance().UserDataManager();
  if (airport == nullptr || board == nullptr) return false;
  const auto& cells = airport->AirportDic();
  const int top = MergeTop();
  int chosenLevel = 0;
  bool chosen = false;
  for (const auto& [keyA, a] : board->UserOwnedPlaneDic()) {
    // A chosen pair comes up again in reverse order and is then skipped, since a pair must beat
    // the chosen level.
    for (const auto& [keyB, b] : board->UserOwnedPlaneDic()) {
      if (keyA == keyB || a->OwnedPlaneLevel != b->OwnedPlaneLevel || a->IsInPlay || b->IsInPlay) continue;
      // Only a strictly higher level replaces the pair found. With level 3 in cells 1 and 4 and
      // level 5 in cells 9 and 6, the result is 6 and 9, whichever pair is met first; on the main
      // board, level 30 and up is left out.
      if (a->OwnedPlaneLevel > top || (chosen && chosenLevel >= a->OwnedPlaneLevel)) continue;
      const auto cellA = cells.find(a->OwnedPlanePos);
      const auto cellB = cells.find(b->OwnedPlanePos);
      if (cellA == cells.end() || cellB == cells.end()) continue;
      const PlaneItem* planeA = PlaneOfCell(cellA->second);
      const PlaneItem* planeB = PlaneOfCell(cellB->second);
      // The view has not caught up with the data: hint nothing this time.
      if (planeA == nullptr || planeB == nullptr) {
        pos_1 = -1;
        pos_2 = -1;
        return false;
      }
      if (planeA->CurrentBoxType() != BoxType::NoBoxType || planeB->CurrentBoxType() != BoxType::NoBoxType) continue;
      pos_1 = std::min(a->OwnedPlanePos, b->OwnedPlanePos);
      pos_2 = std::max(a->OwnedPlanePos, b->OwnedPlanePos);
      chosenLevel = a->OwnedPlaneLevel;
      chosen = true;
    }
  }
  return chosen;
}

bool WeakGuideManager::CheckCanPut(int& pos) const {
  pos = -1;
  const Airport* airport = MainAirport();
  const ::UserDataManager* board = InstanceManager::Instance().UserDataManager();
  if (airport == nullptr || board == nullptr) return false;
  const auto& cells = airport->AirportDic();
  int chosenLevel = 0;
  bool chosen = false;
  for (const auto& [key, plane] : board->UserOwnedPlaneDic()) {
    // The track's limit is the same for every plane, so a full track skips them all and gives
    // false.
    if (board->CurrentPlaneInPlay() >= board->MaxPlaneInPlay() || plane->IsInPlay) continue;
    if (chosen && chosenLevel >= plane->OwnedPlaneLevel) continue;
    const auto cell = cells.find(plane->OwnedPlanePos);
    if (cell == cells.end()) continue;
    const PlaneItem* item = PlaneOfCell(cell->second);
    // A plane the view does not show yet is passed over here, while CheckCanMerge gives up
    // altogether.
    if (item == nullptr || item->CurrentBoxType() != BoxType::NoBoxType) continue;
    pos = plane->OwnedPlanePos;
    chosenLevel = plane->OwnedPlaneLevel;
    chosen = true;
  }
  return chosen;
}

bool WeakGuideManager::CheckCanBuy() const {
  InstanceManager& instances = InstanceManager::Instance();
  ::UserDataManager* board = instances.UserDataManager();
  ::CSVModelManager* tables = instances.CSVModelManager();
  ::PositionManager* positions = instances.PositionManager();
  ::MoneyManager* money = instances.MoneyDataManager();
  if (board == nullptr || tables == nullptr || positions == nullptr || money == nullptr) return false;
  const auto& quickBuy = tables->QuickBuyPlaneDic();
  // The table is keyed by the highest level reached and gives the level to buy; no entry, or one
  // of zero or less, falls back to level 1.
  int level = quickBuy.Contains(board->MaxPlaneLevel()) ? quickBuy.At(board->MaxPlaneLevel()) : 0;
  if (level <= 0) level = 1;
  if (positions->EmptyPositionList().empty()) return false;
  try {
    return money->CurrentUserMoney().IsBiggerThan(board->GetPlanePrice(level));
  } catch (const std::out_of_range&) {
    // A level without a price cannot be bought.
    return false;
  }
}
