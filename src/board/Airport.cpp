/*
 * Builds the board's cells from a layout and answers inventory notifications by placing, moving,
 * animating or hiding the plane items on them. The map airportDic, keyed by cell number, ties
 * these steps together: AddAirportItem fills it, and the handlers use it to get from a position to
 * a cell and its plane item. Longer effects run as routines that check their handles or look the
 * cell up again after waiting, because cells can be destroyed in the meantime. A shake destroys
 * the cells, sorts the inventory and rebuilds the board from it one frame later.
 */
#include "board/Airport.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "board/AirportItem.h"
#include "board/BoardObjects.h"
#include "board/CurrentBoard.h"
#include "board/GameStateManager.h"
#include "board/PlaneItem.h"
#include "board/TagConst.h"
#include "board/UserDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resource/Instantiate.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Sprite.h"
#include "foundation/ConvertUtil.h"
#include "foundation/platform/PlatformHepler.h"
#include "foundation/resource/ResourcePool.h"
#include "online/RemoteDataManager.h"
#include "progression/ExpAnimaBehaviour.h"
#include "quests/GuideManager_S.h"
#include "store/MembershipManager.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

constexpr const char* kCellSprite = "parkingApronBg";
constexpr const char* kVipCellSprite = "parkingApronVip";
constexpr const char* kOfferCellSprite = "parkingApronPlusVip";
constexpr const char* kMergeState = "Merge";

// The parts of a cell whose sprites take the board's own art.
constexpr const char* kSceneArtParts[] = {"PlaneItemFly", "PlaneItemFix", "PlaneAnim", "Box", "Coins", "BackIcon"};

void SetCellLook(engine::GameObject& cell, const char* sprite) {
  if (auto* background = cell.GetComponent<engine::Sprite>()) background->SetSpriteName(sprite);
}

void ShowPlus(engine::GameObject& cell, bool shown) {
  if (engine::GameObject* plus = BoardObjects::Child(cell, "Plus")) plus->SetActive(shown);
}

// Runs once per created cell. A part that is absent, or that has no sprite, is skipped, so the
// template need not contain every name in the list.
void ApplySceneArt(engine::GameObject& cell) {
  ResourcePool& pool = ResourcePool::Instance();
  if (auto* background = cell.GetComponent<engine::Sprite>()) pool.SetAtlas(*background);
  for (const char* part : kSceneArtParts) {
    engine::GameObject* object = BoardObjects::Child(cell, part);
    if (auto* sprite = object ? object->GetComponent<engine::Sprite>() : nullptr) pool.SetAtlas(*sprite);
  }
}

}  // namespace

// The order matters: the cell template must be loaded before InitAirport, because AddAirportItem
// creates nothing without it.
void Airport::OnItemStart() {
  InitData();
  InitAirportItem();
  InitAirport();
}

// These ids mirror the cases in HandleNoti. A new notification needs an entry in both places, or
// it is never delivered or falls through to the default.
std::vector<std::uint32_t>& Airport::AddNotify() {
  for (std::uint32_t id : {NotifyConst::CMD_ADD_PLANE, NotifyConst::CMD_MERGE_PLANE, NotifyConst::CMD_AIRPORT_NUM_CHANGED,
                           NotifyConst::CMD_MOVE_PLANE, NotifyConst::CMD_REMOVE_PLANE, NotifyConst::CMD_CLOSE_UNLOCK_VIEW,
                           NotifyConst::CMD_VIP_STATUS_CHANGE, NotifyConst::CMD_RECOVER_AIRPORT_TAG,
                           NotifyConst::CMD_INPUT_SHAKE}) {
    notifyList.push_back(id);
  }
  return notifyList;
}

// Takes the inventory's top level as the baseline that MergePlaneAnim compares with to decide
// whether the merge clip plays.
void Airport::InitData() { expMaxLevel = CurrentBoard::Planes().MaxPlaneLevel(); }

void Airport::InitAirportItem() {
  _AirPortItem = ResourcePool::Instance().LoadPrefab(AIRPORT_ITEM_PREFAB);
  if (!_AirPortItem) engine::Log::Error(std::string("The apron cell template \"") + AIRPORT_ITEM_PREFAB + "\" is missing");
}

void Airport::InitAirport() {
  UserDataManager& planes = CurrentBoard::Planes();
  infoListModel = airportController.LoadAirportInfo(planes.MaxPlaneNum());
  if (!infoListModel) {
    engine::Log::Error("No apron layout for " + std::to_string(planes.MaxPlaneNum()) + " cells");
    return;
  }
  const auto& cells = infoListModel->airportInfoList;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const AirportInfoModel& info = cells[i];
    AddAirportItem(info.Name, info.PositonX, info.PositonY, infoListModel->Scale);
    if (const PlanePtr* plane = planes.UserOwnedPlaneDic().Find(info.Name)) {
      // The cell's index sets the delay, so empty cells use up their turn too. With the default
      // step of 0.15, index 0 fills after 0.2 seconds and index 4 after 0.15 * 4 + 0.2 = 0.8
      // seconds.
      StartRoutine(AddPlaneDelay(*plane, static_cast<int>(i)));
    }
  }
  // Styling walks airportDic, so it has to follow the loop that fills it.
  UpdateAirportItemState();
}

// Creates the cell or reuses the live one under the same key, which lets UpdateAirportNum pass a
// whole layout without duplicating cells. An entry whose object is gone gets a new cell. Returns
// null when the template is missing or cannot be instantiated.
engine::GameObject* Airport::AddAirportItem(const std::string& name, int x, int y, const float* scale) {
  const int key = ConvertUtil::Str2Int(name);
  engine::GameObject* cell = nullptr;
  if (auto it = airportDic.find(key); it != airportDic.end()) cell = it->second.Get();
  if (cell == nullptr) {
    if (!_AirPortItem) return nullptr;
    cell = engine::Instantiate(_AirPortItem, &gameObject());
    if (cell == nullptr) return nullptr;
    cell->SetName(name);
    ApplySceneArt(*cell);
  }
  // Applied to reused cells as well, since a layout with another cell count may place and scale
  // the existing ones differently.
  cell->transform().SetLocalScale({scale[0], scale[1]});
  cell->transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y)});
  airportDic[key] = cell;
  return cell;
}

// The plane is taken by value so that the routine shares ownership of it across the wait.
engine::Routine Airport::AddPlaneDelay(PlanePtr plane, int order) {
  co_await engine::WaitForSeconds{addPlaneDelayTime * static_cast<float>(order) + DELAY_ADD_FIRST_PLANE_DURATION};
  // The position is read after the wait, so a plane that moved in the meantime is shown on its
  // current cell.
  if (PlaneItem* item = PlaneItemAt(plane->OwnedPlanePos)) item->UpdatePlane(plane, BoxType::NoBoxType, false);
}

// Asks the cell for its item on each call instead of remembering it, because MovePlane swaps items
// between cells. Gives null if the cell, its AirportItem or the item is absent.
engine::GameObject* Airport::PlaneItemObjectAt(int position) const {
  auto it = airportDic.find(position);
  engine::GameObject* cell = it == airportDic.end() ? nullptr : it->second.Get();
  auto* airportItem = cell ? cell->GetComponent<AirportItem>() : nullptr;
  return airportItem ? airportItem->_PlaneItem() : nullptr;
}

PlaneItem* Airport::PlaneItemAt(int position) const {
  engine::GameObject* item = PlaneItemObjectAt(position);
  return item ? item->GetComponent<PlaneItem>() : nullptr;
}

// Relies on the keys running from 0 to count - 1 without gaps, as both the VIP loop and the search
// for the last cell compute keys from the map's size.
void Airport::UpdateAirportItemState() {
  const int count = static_cast<int>(airportDic.size());
  const PurchaseDataManager& purchases = PurchaseDataManager::Instance();
  if (purchases.IsVip()) {
    const int vipSlots = purchases.VipBonusModel().AdditionRunningPlot;
    for (int key = 0; key < count; ++key) {
      auto it = airportDic.find(key);
      engine::GameObject* cell = it == airportDic.end() ? nullptr : it->second.Get();
      if (!cell) continue;
      // The lowest keys are the VIP ones: with AdditionRunningPlot at 3, cells 0, 1 and 2 get the
      // VIP look.
      if (key < vipSlots) {
        SetCellLook(*cell, kVipCellSprite);
      } else {
        SetCellLook(*cell, kCellSprite);
        ShowPlus(*cell, false);
      }
    }
    return;
  }
  if (!MembershipManager::Instance().ShowMemberEnterBtn()) return;
  // Every cell goes back to an ordinary one first, because the offer cell moves as the board
  // grows. Going from 10 to 11 cells, key 9 must lose its plus before key 10 gets one.
  for (auto& [key, ref] : airportDic) {
    engine::GameObject* cell = ref.Get();
    if (!cell) continue;
    SetCellLook(*cell, kCellSprite);
    cell->SetTag(TagConst::CELL);
    ShowPlus(*cell, false);
  }
  // The offer cell is the one extra cell that AirportController adds, so it has the highest key.
  // It also gives up the CELL tag that ordinary cells carry.
  auto last = airportDic.find(count - 1);
  if (engine::GameObject* offer = last == airportDic.end() ? nullptr : last->second.Get()) {
    SetCellLook(*offer, kOfferCellSprite);
    offer->SetTag(TagConst::TAG_UNTAGGED);
    ShowPlus(*offer, true);
  }
}

void Airport::UpdateAirportNum(bool needAnimation) {
  SoundManager::Instance().UnlockPlaneNum();
  auto layout = airportController.LoadAirportInfo(CurrentBoard::Planes().MaxPlaneNum());
  // Without a layout for the new count, the cells and infoListModel stay as they were.
  if (!layout) return;
  // An equal size also takes this branch, which then only repositions the live cells.
  if (!infoListModel || layout->airportInfoList.size() >= infoListModel->airportInfoList.size()) {
    infoListModel = layout;
    for (const AirportInfoModel& info : layout->airportInfoList) {
      AddAirportItem(info.Name, info.PositonX, info.PositonY, layout->Scale);
    }
    if (needAnimation) {
      const int count = static_cast<int>(airportDic.size());
      const bool offerShown =
          !PurchaseDataManager::Instance().IsVip() && MembershipManager::Instance().ShowMemberEnterBtn();
      // The newly opened cell is the last one, or the one before it when the offer cell takes the
      // end. With 10 cells that is key 9 without the offer and key 8 with it.
      StartRoutine(ShowAirportAnim(offerShown ? count - 2 : count - 1));
    }
  } else {
    // For a smaller layout, start from all the keys and strike out those the layout still has; the
    // rest are destroyed. Going from 10 cells to 9 leaves key 9. Working on a copied list also
    // allows erasing from the map without disturbing an iteration over it.
    std::vector<int> leftOver;
    for (const auto& [key, ref] : airportDic) leftOver.push_back(key);
    for (const AirportInfoModel& info : layout->airportInfoList) {
      const int key = ConvertUtil::Str2Int(info.Name);
      auto it = airportDic.find(key);
      if (it == airportDic.end()) continue;
      if (engine::GameObject* cell = it->second.Get()) {
        cell->transform().SetLocalScale({layout->Scale[0], layout->Scale[1]});
        cell->transform().SetLocalPosition({static_cast<float>(info.PositonX), static_cast<float>(info.PositonY)});
      }
      std::erase(leftOver, key);
    }
    for (int key : leftOver) {
      if (engine::GameObject* cell = airportDic[key].Get()) engine::Destroy(*cell);
      airportDic.erase(key);
    }
    infoListModel = layout;
  }
  // Must come after the cells were added or removed, since the offer cell is found from the new
  // count.
  UpdateAirportItemState();
}

// Plays the opening effect in sequence: the cell's tween, then the flag's, then the flag is
// hidden. The cell is fixed before the first wait, and the routine ends quietly if it is gone by
// the next frame or lacks the flag or a tween.
engine::Routine Airport::ShowAirportAnim(int lastPos) {
  engine::Ref<engine::GameObject> cellRef;
  if (auto it = airportDic.find(lastPos); it != airportDic.end()) cellRef = it->second;
  co_await engine::NextFrame{};
  engine::GameObject* cell = cellRef.Get();
  engine::GameObject* flag = cell ? BoardObjects::Child(*cell, "Flag") : nullptr;
  if (!cell || !flag) co_return;
  if (GameStateManager::Instance().IsNewTypeUser()) {
    if (auto* sprite = flag->GetComponent<engine::Sprite>()) {
      sprite->SetAtlas(ResourcePool::Instance().LoadMainSceneAtlas("NewTypeAtlas"));
    }
  }
  engine::Ref<engine::TweenScale> cellTween = cell->GetComponent<engine::TweenScale>();
  engine::Ref<engine::TweenScale> flagTween = flag->GetComponent<engine::TweenScale>();
  engine::Ref<engine::GameObject> flagRef = flag;
  if (!cellTween || !flagTween) co_return;
  flag->SetActive(true);
  cellTween->PlayForward();
  co_await engine::WaitForSeconds{cellTween->Duration()};
  if (!flagTween) co_return;
  flagTween->PlayForward();
  co_await engine::WaitForSeconds{flagTween->Duration()};
  if (engine::GameObject* shownFlag = flagRef.Get()) shownFlag->SetActive(false);
  // Both tweens are switched off and rewound, so the effect starts from the beginning if it is
  // played on this cell again.
  for (engine::TweenScale* tween : {cellTween.Get(), flagTween.Get()}) {
    if (!tween) continue;
    tween->SetEnabled(false);
    tween->ResetToBeginning();
  }
}

void Airport::AddPlane(const PlanePtr& plane, BoxType box, bool isFromBuyBtn) {
  auto it = airportDic.find(plane->OwnedPlanePos);
  engine::GameObject* cell = it == airportDic.end() ? nullptr : it->second.Get();
  if (cell != nullptr) {
    // A boxed plane takes the CELL tag off its cell; CMD_RECOVER_AIRPORT_TAG puts it back.
    if (box != BoxType::NoBoxType) cell->SetTag(TagConst::TAG_UNTAGGED);
    if (PlaneItem* item = PlaneItemAt(plane->OwnedPlanePos)) item->UpdatePlane(plane, box, isFromBuyBtn);
  } else {
    // No cell can show this plane, so it is taken out of the inventory to keep the data and the
    // board in step.
    CurrentBoard::Planes().RemovePlane(*plane);
  }
  // Ends the span opened in HandleNoti, during which SortAirport refuses to run.
  isAddplane = false;
}

// Expects the plane to carry its new position already, with the old one passed separately. The two
// cells trade items, so each still has one for later planes.
void Airport::MovePlane(int oldPosition, const PlanePtr& plane) {
  engine::GameObject* moved = PlaneItemObjectAt(oldPosition);
  engine::GameObject* hidden = PlaneItemObjectAt(plane->OwnedPlanePos);
  auto oldCell = airportDic.find(oldPosition);
  auto newCell = airportDic.find(plane->OwnedPlanePos);
  if (!moved || !hidden || oldCell == airportDic.end() || newCell == airportDic.end()) return;
  moved->transform().SetParent(&newCell->second->transform());
  hidden->transform().SetParent(&oldCell->second->transform());
  if (auto* item = moved->GetComponent<PlaneItem>()) item->MovePlanePos(plane);
}

// Handles both outcomes of dropping one plane on another: a merge hides the source and animates
// the target, otherwise the two planes fly to each other's places.
void Airport::MergePlane(bool merged, const PlanePtr& source, const PlanePtr& target) {
  PlaneItem* sourceItem = PlaneItemAt(source->OwnedPlanePos);
  PlaneItem* targetItem = PlaneItemAt(target->OwnedPlanePos);
  if (!sourceItem || !targetItem) return;
  if (merged) {
    expAnimObjLevel = target->OwnedPlaneLevel;
    sourceItem->gameObject().SetActive(false);
    StartRoutine(MergePlaneAnim(engine::Ref<engine::GameObject>(&targetItem->gameObject()), target));
    return;
  }
  SoundManager::Instance().PlayExchangePlaneClip();
  // Both positions are read before either animation starts, so neither flight is aimed at an item
  // already in motion.
  const engine::Vec2 targetAt = targetItem->transform().WorldPosition();
  const engine::Vec2 sourceAt = sourceItem->transform().WorldPosition();
  targetItem->ShowMovePlaneAnim(target, false, targetAt, sourceAt);
  engine::GameObject* released = sourceItem->FlyPlane();
  // The dragged plane starts its flight from where FlyPlane's object is, or from its item's own
  // position if there is none.
  const engine::Vec2 letGo = released ? released->transform().WorldPosition() : sourceAt;
  sourceItem->ShowMovePlaneAnim(source, true, letGo, targetAt);
}

engine::Routine Airport::MergePlaneAnim(engine::Ref<engine::GameObject> targetItem, PlanePtr plane) {
  // Recorded before the wait, so LastMergeExpAnim can already find this item while the merge
  // plays.
  _ExpAnimObj = targetItem;
  if (engine::GameObject* item = targetItem.Get()) {
    engine::GameObject* group = BoardObjects::Child(*item, "Plane");
    if (auto* animator = group ? group->GetComponent<engine::Animator>() : nullptr) animator->Play(kMergeState);
  }
  co_await engine::WaitForSeconds{MERGE_PLANE_POS_DURATION};
  // The clip is skipped when the inventory has passed the recorded top level. With expMaxLevel at
  // 7 and a merge reaching 8, it stays silent; the last line then raises the record to 8, and the
  // next merge up to that level plays it.
  if (CurrentBoard::Planes().MaxPlaneLevel() <= expMaxLevel) SoundManager::Instance().PlayMergePlaneClip();
  if (engine::GameObject* item = targetItem.Get()) {
    if (auto* planeItem = item->GetComponent<PlaneItem>()) planeItem->UpdateData(plane);
  }
  expMaxLevel = std::max(expMaxLevel, expAnimObjLevel);
}

void Airport::RemovePlaneItem(int position) {
  // The item is hidden, not destroyed, because the cell needs it for the next plane.
  if (engine::GameObject* item = PlaneItemObjectAt(position)) item->SetActive(false);
}

ExpAnimaBehaviour* Airport::LastMergeExpAnim() const {
  engine::GameObject* item = _ExpAnimObj.Get();
  if (item == nullptr || !item->ActiveInHierarchy()) return nullptr;
  engine::GameObject* group = BoardObjects::Child(*item, "Plane");
  return group != nullptr ? group->GetComponent<ExpAnimaBehaviour>() : nullptr;
}

void Airport::CloseUnlockView() {
  if (ExpAnimaBehaviour* star = LastMergeExpAnim()) star->StartExpAnim();
  UpdateAirportNum(false);
}

bool Airport::CanShake() {
  using Varkel::WindowID;
  // The window count rules out anything else on screen: two windows pass only as the main view
  // plus the weak guide, and three or more always refuse.
  const std::size_t shown = GameUIUtils::CurShowWindow().size();
  const bool mainShown = GameUIUtils::IsShowWindow(WindowID::WindowID_MainView);
  if (shown <= 1) return mainShown;
  return shown == 2 && mainShown && GameUIUtils::IsShowWindow(WindowID::WindowID_WeakGuideView);
}

void Airport::SortAirport() {
  // isSort stays set until ReInitAirport finishes, so further shakes during a rebuild are ignored.
  if (isSort || RemoteDataManager::Instance().IsShakeSortClose || !CanShake() || isAddplane) return;
  PlatformHepler::Instance().Vibrate(GameStateManager::Instance().HandheldVibrateMillSeconds);
  // Shortens the stagger for the rebuild: index 10 fills after 0.02 * 10 + 0.2 = 0.4 seconds
  // instead of 1.7.
  addPlaneDelayTime = SORT_ADD_PLANE_DELAY_TIME;
  isSort = true;
  // The reset stops every running routine, so it must come before ReInitAirport is started, or it
  // would stop that as well.
  ResetAirport();
  CurrentBoard::Planes().SortPlane();
  StartRoutine(ReInitAirport());
}

void Airport::ResetAirport() {
  std::vector<engine::GameObject*> cells;
  // The children are copied first, so destroying cells cannot disturb the walk over the list.
  for (const auto& child : gameObject().Children()) cells.push_back(child.get());
  for (engine::GameObject* cell : cells) engine::Destroy(*cell);
  StopAllRoutines();
}

engine::Routine Airport::ReInitAirport() {
  co_await engine::NextFrame{};
  // Dropping the old entries makes InitAirport create every cell anew.
  airportDic.clear();
  InitAirport();
  // A fixed wait of 0.02 * 12 + 0.2 = 0.44 seconds, the moment index 12 would be filled, whatever
  // the real number of planes.
  co_await engine::WaitForSeconds{SORT_ADD_PLANE_DELAY_TIME * SORT_WAIT_PLACEMENTS + DELAY_ADD_FIRST_PLANE_DURATION};
  isSort = false;
}

void Airport::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_ADD_PLANE:
      isAddplane = true;
      // The third value is the opposite of isFromBuyBtn, hence the negation.
      AddPlane(notification.Param<PlanePtr>(0), notification.Param<BoxType>(1), !notification.Param<bool>(2));
      break;
    case NotifyConst::CMD_MERGE_PLANE:
      MergePlane(notification.Param<bool>(0), notification.Param<PlanePtr>(1), notification.Param<PlanePtr>(2));
      break;
    case NotifyConst::CMD_AIRPORT_NUM_CHANGED:
      UpdateAirportNum(true);
      break;
    case NotifyConst::CMD_MOVE_PLANE:
      MovePlane(notification.Param<int>(0), notification.Param<PlanePtr>(1));
      break;
    case NotifyConst::CMD_REMOVE_PLANE:
      RemovePlaneItem(notification.Param<int>(0));
      break;
    case NotifyConst::CMD_CLOSE_UNLOCK_VIEW:
      CloseUnlockView();
      break;
    case NotifyConst::CMD_VIP_STATUS_CHANGE:
      // VIP status changes the number of extra cells, so the layout is chosen again, here without
      // the opening effect.
      UpdateAirportNum(false);
      break;
    case NotifyConst::CMD_RECOVER_AIRPORT_TAG: {
      auto it = airportDic.find(notification.Param<int>(0));
      if (engine::GameObject* cell = it == airportDic.end() ? nullptr : it->second.Get()) cell->SetTag(TagConst::CELL);
      break;
    }
    case NotifyConst::CMD_INPUT_SHAKE:
      if (GuideManager_S::Instance().HadShowInitGuideView()) SortAirport();
      break;
    default:
      break;
  }
}
