/*
 * Keeps the player's planes, the price book and the badges, and carries out what can be done with
 * them: add, merge, move, trash, sort and buy. Planes are stored by cell, prices by plane level,
 * and PositionManager holds the matching list of free cells, so a change of occupied cells must
 * update both. The constructor restores everything from the save. After that a typical operation
 * checks its input, changes the records, writes the whole dictionary back as JSON and then
 * notifies the views, which therefore find the new state already stored.
 */
#include "board/UserDataManager.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <utility>

#include "board/BoardNeighbours.h"
#include "board/ExpManager.h"
#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveDamage.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastConst.h"

namespace {

// Refund factors of a trashed plane: of its level's current price, or of its
// initial price when the price book has no entry for the level.
constexpr float kTrashRefundOfPrice = 0.01f;
constexpr float kTrashRefundOfInitialPrice = 0.1f;
// The HUD's factors of the ten-plane bonus and of the speed-up timer.
constexpr float kTenPlanesProfitMultiplier = 1.1f;
constexpr float kSpeedUpSpeedMultiplier = 2.0f;

// Cells and plane levels both become decimal text as dictionary keys, in memory and in the save:
// cell 7 is "7".
std::string Key(int number) { return std::to_string(number); }

void Send(std::uint32_t id, std::vector<std::any> param = {}) {
  Varkel::NotificationController::Instance().SendNotification(id, param);
}

// A saved dictionary, each entry read by `read`; none when nothing was
// saved, or when the value or one of its entries cannot be read (told as
// damage, and the dictionary starts over).
template <typename Entry, typename Read>
std::optional<std::vector<std::pair<std::string, Entry>>> ReadDictionary(const char* key, const std::string& text,
                                                                        Read read) {
  return SaveDamage::ReadJson(key, text, [&](const engine::Json& json) {
    if (!json.is_object()) throw engine::JsonError("not an object but " + engine::JsonRead::TypeName(json));
    std::vector<std::pair<std::string, Entry>> entries;
    for (const auto& [entry, value] : json.items()) {
      try {
        entries.emplace_back(entry, read(value));
      } catch (const engine::JsonError& error) {
        // Adds the entry's name to the error, so that the damage report tells which entry made the
        // whole dictionary unreadable.
        throw engine::JsonError("entry \"" + entry + "\": " + error.what());
      }
    }
    return entries;
  });
}

}  // namespace

UserDataManager::UserDataManager(CSVModelManager& tableSource, PositionManager& positionSource,
                                 MoneyManager& moneySource, ExpManager& expSource)
    : tables(tableSource), positions(positionSource), money(moneySource), exp(expSource) {
  positions.SetUserDataManager(this);

  BoardNeighbours& neighbours = BoardNeighbours::Current();
  equipMultipiler = neighbours.CurOwnedCardEquipDiscount();
  equipTrackMultipiler = neighbours.CurOwnedTrackEquipMulti();
  airlineCardMultipiler = neighbours.CurrentCardPropValue(PropType::TrackProfitUp);
  discountCardMultipiler = neighbours.CurrentCardPropValue(PropType::PlaneDiscount);
  // The callback holds a bare pointer to this object, which must therefore still exist whenever a
  // card levels up.
  neighbours.SubscribePropCardLevelUp([this](PropType propType) { UpdateMultipilerOnCardLevelUp(propType); });

  // The order of these steps matters: InitPlanes finds the highest level on the apron, the saved
  // highest level may raise it, and InitPriceBook fills a new book up to that result.
  InitPlanes();

  // The highest level ever shown counts only as far as the board's table goes.
  if (const int everShown = NativeDataManager::Instance().MaxPlaneLevelEverShow(); everShown > maxPlaneLevel) {
    // With a saved level of 35 and a board that ends at 30, this gives 30. It cannot lower the
    // level found on the apron, since InitPlanes clamps planes to the same limit.
    maxPlaneLevel = std::min(everShown, GameStateManager::Instance().MaxPlaneLevel());
  }
  if (LevelManager::Instance().IsMainScene()) CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(maxPlaneLevel);

  InitBadges();
  InitPriceBook();
  InitCanBuyPlaneLevels();
}

void UserDataManager::InitPlanes() {
  const auto saved = ReadDictionary<UserOwnedPlane>("user_owned_plane_dic",
                                                    NativeDataManager::Instance().UserOwnedPlaneDic(),
                                                    [](const engine::Json& v) { return UserOwnedPlane::FromJson(v); });
  // Nothing readable was saved: the apron starts empty and the save is left untouched.
  if (!saved) return;
  for (const auto& [key, plane] : *saved) userOwnedPlaneDic.Set(key, std::make_shared<UserOwnedPlane>(plane));

  // A plane whose cell the board does not have, or whose cell an earlier
  // plane took, is dropped itself; the plane already on that cell stays.
  std::vector<std::string> dropped;
  const int topLevel = GameStateManager::Instance().MaxPlaneLevel();
  for (const auto& [key, plane] : userOwnedPlaneDic) {
    if (!positions.RemoveEmptyPosition(plane->OwnedPlanePos)) {
      dropped.push_back(key);
      continue;
    }
    // A level the board's plane table does not have (a table that shrank
    // since the save, a damaged save) would stop the whole board from
    // building; the plane is kept at the nearest level the board has.
    if (plane->OwnedPlaneLevel < 1 || plane->OwnedPlaneLevel > topLevel) {
      // On a board with 30 levels, a saved level 0 becomes 1 and a saved level 45 becomes 30.
      const int kept = std::clamp(plane->OwnedPlaneLevel, 1, topLevel);
      engine::Log::Error("The saved plane on cell " + std::to_string(plane->OwnedPlanePos) + " has level " +
                         std::to_string(plane->OwnedPlaneLevel) + ", which the board's plane table (levels 1 to " +
                         std::to_string(topLevel) + ") does not have; it is kept at level " + std::to_string(kept));
      plane->OwnedPlaneLevel = kept;
    }
    maxPlaneLevel = std::max(maxPlaneLevel, plane->OwnedPlaneLevel);
    if (plane->OwnedPlaneLevel == topLevel) SetOwnedMaxLevelPlaneNum(_ownedMaxLevelPlaneNum + 1);
    // Counting up one by one makes the count pass through ADD_PROFIT_PLANE_NUM itself, the only
    // value at which SetCurrentPlaneInPlay switches the profit bonus on. Setting a larger total in
    // one step would miss it.
    if (plane->IsInPlay) SetCurrentPlaneInPlay(currentPlaneInPlay + 1);
  }
  // Removed only now, because the loop above was still walking the dictionary. The save that
  // follows also stores the corrected levels.
  for (const std::string& key : dropped) userOwnedPlaneDic.Remove(key);
  SavePlanes();
}

void UserDataManager::InitBadges() {
  const auto saved = ReadDictionary<UserOwnedBadge>(
      "user_owned_badge_dic", NativeDataManager::Instance().UserOwnedBadgeDic(),
      [](const engine::Json& v) { return UserOwnedBadge{engine::JsonRead::FieldOr<bool>(v, "isCollected", false)}; });
  if (!saved) {
    // The default names run "badge1", "badge2" and so on up to BADGE_COUNT. This set is not
    // written here; ObtainBadge saves all badges once one is collected.
    for (int badge = 1; badge <= BADGE_COUNT; ++badge) userOwnedBadgeDic.Set("badge" + Key(badge), UserOwnedBadge{});
    return;
  }
  for (const auto& [key, badge] : *saved) userOwnedBadgeDic.Set(key, badge);
}

void UserDataManager::InitPriceBook() {
  const auto saved = ReadDictionary<BoughtPlaneModel>(
      "bought_plane_dic", NativeDataManager::Instance().BoughtPlaneDic(),
      [](const engine::Json& v) { return BoughtPlaneModel::FromJson(v); });
  if (!saved) {
    maxCanBuyPlaneLevel = 1;
    // Takes the highest buyable level granted by any row already reached. If the rows of levels 1
    // to 5 grant 1, 1, 1, 1 and 2 and the player has reached 5, levels 1 and 2 can be bought.
    for (const auto& row : tables.PlanesDataList()) {
      if (row->PlaneLevel <= maxPlaneLevel) maxCanBuyPlaneLevel = std::max(maxCanBuyPlaneLevel, row->CanBuyPlaneLevel);
    }
    for (int level = 1; level <= maxPlaneLevel; ++level) {
      auto model = std::make_shared<BoughtPlaneModel>();
      model->PlaneLevel = level;
      model->CurrentPrice.SetNumber(PlaneRow(level).PlaneInitialPrice);
      model->IsUnlock = level <= maxCanBuyPlaneLevel;
      model->IsEverShow = true;
      boughtPlaneDic.Set(Key(level), model);
    }
    SaveBoughtPlanes();
    return;
  }
  for (const auto& [key, model] : *saved) boughtPlaneDic.Set(key, std::make_shared<BoughtPlaneModel>(model));
  // With a saved book, the buyable limit comes from the entries' unlock flags and not from the
  // table.
  maxCanBuyPlaneLevel = 1;
  for (const auto& [key, model] : boughtPlaneDic) {
    if (model->IsUnlock) maxCanBuyPlaneLevel = std::max(maxCanBuyPlaneLevel, model->PlaneLevel);
  }
}

void UserDataManager::InitCanBuyPlaneLevels() {
  // Turns the table around: the key is a buyable level, the value the plane level whose row grants
  // it. Rows go in by table order, which decides between rows that grant the same level.
  for (const auto& row : tables.PlanesDataList()) canBuyPlaneLevelDic.TryAdd(row->CanBuyPlaneLevel, row->PlaneLevel);
}

// All new planes come through here. A position of -1 lets PositionManager pick the cell; any other
// value is used as given, so the caller must make sure that it is free, or the plane stored there
// is replaced. The highest level reached is not raised here.
void UserDataManager::AddPlane(int planeLevel, BoxType boxType, bool isFromShop, int planePosition,
                               bool isFromAirdrop) {
  auto plane = std::make_shared<UserOwnedPlane>();
  plane->OwnedPlaneLevel = planeLevel;
  const int cell = planePosition == -1 ? positions.GetPosition() : planePosition;
  positions.RemoveEmptyPosition(cell);
  plane->OwnedPlanePos = cell;

  userOwnedPlaneDic.Set(Key(cell), plane);
  if (planeLevel == GameStateManager::Instance().MaxPlaneLevel()) SetOwnedMaxLevelPlaneNum(_ownedMaxLevelPlaneNum + 1);
  SavePlanes();

  Send(NotifyConst::CMD_ADD_PLANE, {plane, boxType, isFromShop});

  // Airdropped planes count neither for the tasks nor as newly created planes for the listeners.
  if (!isFromAirdrop) {
    BoardNeighbours& neighbours = BoardNeighbours::Current();
    neighbours.MSDoAchieveGetPlaneTask(planeLevel);
    neighbours.MSDoDailyGetNewPlaneTask(planeLevel);
    GameStateManager::Instance().OnNewPlaneCreatedAction.Invoke(planeLevel);
  }
}

// Does nothing on a full apron. The plane is added as an airdrop, and a requested cell that is
// taken is swapped for a free one.
void UserDataManager::PresentPlane(int planeLevel, BoxType boxType, int planePosition) {
  if (!positions.HasEmptyPos()) return;
  AddPlane(planeLevel, boxType, false, FreeCellOr(planePosition), true);
}

int UserDataManager::FreeCellOr(int cell) {
  const std::vector<int>& empty = positions.EmptyPositionList();
  // A cell already taken would lose its plane: a random free one instead.
  return std::find(empty.begin(), empty.end(), cell) != empty.end() ? cell : -1;
}

void UserDataManager::FreeUpgradePlane(int planeLevel, int planePos, BoxType boxType, bool isFromShop) {
  AddPlane(planeLevel, boxType, isFromShop, planePos, false);
}

void UserDataManager::AddFreePlane(int planeLevel, int planePos) {
  AddPlane(planeLevel, BoxType::BuyPlaneType, false, planePos, false);
}

void UserDataManager::AddDiamondPlane(int planeLevel) { AddPlane(planeLevel, BoxType::BuyPlaneType, true, -1, false); }

void UserDataManager::AddGuidePlane(int planeLevel) {
  // The saved guide cell counts from 1 and the board's cells from 0, so a saved 3 means cell 2. A
  // saved 0 gives -1, which leaves the choice of cell to AddPlane.
  AddPlane(planeLevel, BoxType::NoBoxType, false, FreeCellOr(CommonDataManager::Instance().GuideBoughtPlane() - 1),
           false);
}

// The plane of the first cell goes onto the second, which keeps the result. Two planes of equal
// level below the top become one plane a level higher; any other pair is handed to SwapPlanes.
void UserDataManager::MergePlane(int planeLevel1, int position1, int planeLevel2, int position2) {
  const PlanePtr plane1 = FindPlane(position1);
  const PlanePtr plane2 = FindPlane(position2);
  if (!plane1 || !plane2 || position1 == position2) {
    engine::Log::Error("A merge of cell " + Key(position1) + " onto cell " + Key(position2) +
                       " needs two planes on two cells; nothing was changed");
    return;
  }
  // With 30 levels, two planes of level 29 merge into 30, while two of level 30 only swap. This
  // also guarantees that the merged level has a table row for the lookups below.
  if (planeLevel1 != planeLevel2 || planeLevel1 >= PlaneLevelCount()) {
    SwapPlanes(planeLevel1, plane1, planeLevel2, plane2);
    return;
  }

  const int level = planeLevel1 + 1;
  BoardNeighbours& neighbours = BoardNeighbours::Current();
  GameStateManager& state = GameStateManager::Instance();
  NativeDataManager& saves = NativeDataManager::Instance();

  if (CommonDataManager::Instance().VersionCode() != engine::Application::Version()) {
    neighbours.LogEventByScene("updateuser_merge", "action", "times");
  }
  // Invoked before the records change, so a listener that looks at the apron from here still finds
  // both planes at their old level.
  state.OnNewPlaneCreatedAction.Invoke(level);
  state.OnPlaneMergedAction.Invoke();

  plane2->OwnedPlaneLevel = level;
  // plane1 remains valid after this, because FindPlane returned a shared pointer; the notification
  // below still hands the record to the views.
  userOwnedPlaneDic.Remove(Key(position1));
  positions.MergeToChangePosition(position1);
  SavePlanes();

  // The leading flag tells a merge (true) from a swap (false, sent by SwapPlanes), as both use
  // this notification.
  Send(NotifyConst::CMD_MERGE_PLANE, {true, plane1, plane2});

  neighbours.MSDoDailyMergeTask();
  neighbours.MSDoDailyGetNewPlaneTask(level);
  neighbours.MSDoAchieveGetPlaneTask(level);

  if (level == state.MaxPlaneLevel()) SetOwnedMaxLevelPlaneNum(_ownedMaxLevelPlaneNum + 1);
  if (level > maxPlaneLevel) RaiseMaxPlaneLevel(level);

  exp.AddUserExp(PlaneRow(level).MergeXP);

  const int merges = saves.MaxMergeTime() + 1;
  saves.SetMaxMergeTime(merges);
  neighbours.TrackFirstOperation("firsttime_merge_plane", level);
  neighbours.TrackMergeTimes(merges);
}

// Exchanges the levels and leaves the records on their cells: level 3 on cell 1 and level 5 on
// cell 4 become 5 on cell 1 and 3 on cell 4. Keys and free cells thus need no update, and each
// cell keeps its in-play state.
void UserDataManager::SwapPlanes(int planeLevel1, const PlanePtr& plane1, int planeLevel2, const PlanePtr& plane2) {
  plane1->OwnedPlaneLevel = planeLevel2;
  plane2->OwnedPlaneLevel = planeLevel1;
  SavePlanes();
  Send(NotifyConst::CMD_MERGE_PLANE, {false, plane1, plane2});

  const int topLevel = PlaneLevelCount();
  // Two top planes swap without visible effect, so a toast explains it; one still showing is
  // closed first.
  if (planeLevel1 == topLevel && planeLevel2 == topLevel) {
    BoardNeighbours& neighbours = BoardNeighbours::Current();
    if (neighbours.IsToastShowing()) neighbours.CloseToast();
    neighbours.ShowToast(ToastConst::NO_HIGH_LEVEL_PLANE);
  }
}

void UserDataManager::RaiseMaxPlaneLevel(int planeLevel, bool byMerge) {
  BoardNeighbours& neighbours = BoardNeighbours::Current();
  GameStateManager& state = GameStateManager::Instance();
  // Looked up before anything is changed, so a level outside the table fails here and leaves the
  // state as it was.
  const PlanesDataModel& row = PlaneRow(planeLevel);

  maxPlaneLevel = planeLevel;
  neighbours.TrackLevelEvent(planeLevel);
  neighbours.TrackUnlockNewPlane(planeLevel);

  auto model = std::make_shared<BoughtPlaneModel>();
  model->PlaneLevel = planeLevel;
  model->IsEverShow = true;
  model->IsUnlock = false;
  // The new level starts at its discounted initial price: 1000 at a discount of 0.2 gives 800.
  // Later discount changes rescale this stored price, so it must already contain the current one.
  const float priceFactor = 1.0f - PlaneDiscount();
  model->CurrentPrice.SetNumber(row.PlaneInitialPrice).Times(static_cast<double>(priceFactor));
  boughtPlaneDic.Set(Key(planeLevel), model);
  SaveBoughtPlanes();

  // Runs after the new entry was added, so that the new level can be unlocked too if its own row
  // allows it. The last matching entry visited sets maxCanBuyPlaneLevel, which therefore relies on
  // the book listing its levels in ascending order.
  for (const auto& [key, entry] : boughtPlaneDic) {
    if (entry->PlaneLevel <= row.CanBuyPlaneLevel) {
      entry->IsUnlock = true;
      entry->IsEverShow = true;
      maxCanBuyPlaneLevel = entry->PlaneLevel;
    }
  }
  SaveBoughtPlanes();

  neighbours.StartLevel(Key(planeLevel));
  NativeDataManager::Instance().SetMaxPlaneLevelEverShow(planeLevel);
  // Only a merge reports each new level this way. SetPlaneLevel passes false and sends a single
  // unlock notification after its last level.
  if (byMerge) neighbours.OnMaxPlaneLevelChange(planeLevel);
  if (LevelManager::Instance().IsMainScene()) CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(planeLevel);
  state.OnMaxPlaneLevelChangedAction.Invoke(planeLevel);
  if (byMerge) Send(NotifyConst::CMD_UNLOCK_NEW_PLANE);
  state.ChangeFreePlaneToInvailid();
}

void UserDataManager::MovePlane(int planeLevel, int position1, int position2) {
  const PlanePtr plane = FindPlane(position1);
  // Requiring a free target keeps the plane there from being overwritten; moving onto the same
  // cell is refused too.
  if (!plane || position1 == position2 || FindPlane(position2)) {
    engine::Log::Error("A move from cell " + Key(position1) + " to cell " + Key(position2) +
                       " needs a plane on the first and a free second cell; nothing was changed");
    return;
  }
  plane->OwnedPlanePos = position2;
  plane->OwnedPlaneLevel = planeLevel;
  userOwnedPlaneDic.Remove(Key(position1));
  userOwnedPlaneDic.Set(Key(position2), plane);
  positions.AddEmptyPositon(position1);
  positions.RemoveEmptyPosition(position2);
  SavePlanes();
  // The record already holds the new cell, so the old one is sent beside it for the views to
  // clear.
  Send(NotifyConst::CMD_MOVE_PLANE, {position1, plane});
}

void UserDataManager::RemovePlane(const UserOwnedPlane& userOwnedPlane) {
  // Copied first, since the argument may be the stored record itself, which the removal can
  // release.
  const int cell = userOwnedPlane.OwnedPlanePos;
  if (!userOwnedPlaneDic.Remove(Key(cell))) {
    engine::Log::Error("No plane is stored on cell " + Key(cell) + " to remove");
    return;
  }
  // Reached only if a plane was really removed, so an empty cell is never added to the free list a
  // second time. In-play planes are not counted down here; the caller does that, as
  // ExpendPlaneByBooster shows.
  positions.AddEmptyPositon(cell);
  SavePlanes();
  Send(NotifyConst::CMD_REMOVE_PLANE, {cell});
}

void UserDataManager::TrashPlane(const UserOwnedPlane& userOwnedPlane) {
  // A copy: the record may be the stored one, which the removal releases.
  const UserOwnedPlane plane = userOwnedPlane;
  // RemovePlane makes the same check but returns no result; without this one a refund would be
  // paid for a plane that is not there.
  if (!FindPlane(plane.OwnedPlanePos)) {
    engine::Log::Error("No plane is stored on cell " + Key(plane.OwnedPlanePos) + " to trash");
    return;
  }
  RemovePlane(plane);

  // A level whose current price is 5000 refunds 50. Without a price entry, an initial price of
  // 2000 refunds 200. The refund is paid only after the plane has left the apron.
  BigNumber refund;
  if (const BoughtPlanePtr* model = boughtPlaneDic.Find(Key(plane.OwnedPlaneLevel))) {
    refund.SetNumber((*model)->CurrentPrice).Times(static_cast<double>(kTrashRefundOfPrice));
  } else {
    refund.SetNumber(PlaneRow(plane.OwnedPlaneLevel).PlaneInitialPrice)
        .Times(static_cast<double>(kTrashRefundOfInitialPrice));
  }
  money.AddUserMoney(refund, true);
}

// Packs the planes into the cells from 0 upwards, highest level first: levels 2, 5, 3, 5 end up as
// 5, 5, 3, 2. The records move whole, in-play state included. No notification is sent from here.
void UserDataManager::SortPlane() {
  std::vector<PlanePtr> unplaced;
  unplaced.reserve(userOwnedPlaneDic.Size());
  for (const auto& [key, plane] : userOwnedPlaneDic) unplaced.push_back(plane);

  // All cells count as free again before the loop takes one away for each plane placed.
  positions.EmptyPositionList().clear();
  positions.ResetPositionManager();

  PlaneDic sorted;
  const int count = static_cast<int>(unplaced.size());
  for (int cell = 0; cell < count; ++cell) {
    auto highest = unplaced.begin();
    for (auto it = unplaced.begin(); it != unplaced.end(); ++it) {
      // The strict comparison lets the earlier of two equal planes go first, so equal levels keep
      // their order.
      if ((*it)->OwnedPlaneLevel > (*highest)->OwnedPlaneLevel) highest = it;
    }
    const PlanePtr plane = *highest;
    unplaced.erase(highest);
    plane->OwnedPlanePos = cell;
    sorted.Set(Key(cell), plane);
    positions.RemoveEmptyPosition(cell);
  }
  userOwnedPlaneDic = std::move(sorted);
  SavePlanes();
}

// Changes only the plane's own flag; the number of planes in play is kept separately through
// SetCurrentPlaneInPlay, and a caller has to update both. An empty cell is ignored.
void UserDataManager::ChangePlaneState(bool isRun, int positon) {
  const PlanePtr plane = FindPlane(positon);
  if (!plane) return;
  plane->IsInPlay = isRun;
  SavePlanes();
  Send(NotifyConst::CMD_PLANE_STATE_CHANGED, {isRun, positon});
}

void UserDataManager::SetCurrentPlaneInPlay(int value) {
  currentPlaneInPlay = value;
  // Above the threshold the bonus stays as it was. With a threshold of 10, the count 9 switches it
  // off, 10 switches it on and 11 keeps it on.
  if (value == ADD_PROFIT_PLANE_NUM) {
    isAddMaxPlaneProfit = true;
  } else if (value < ADD_PROFIT_PLANE_NUM) {
    isAddMaxPlaneProfit = false;
  }
  Send(NotifyConst::CMD_PLANE_IN_PLAY_CHANGE);
  Send(NotifyConst::CMD_PROFIT_PERSEC_CHANGED);
  Send(NotifyConst::CMD_PROFIT_MULTIFY_CHANGED);
}

int UserDataManager::GetCurPlaneNumByLevel(int planeLevel) const {
  int count = 0;
  for (const auto& [key, plane] : userOwnedPlaneDic) {
    if (plane->OwnedPlaneLevel == planeLevel) ++count;
  }
  return count;
}

// Takes all the planes asked for or none. With canFly false only parked planes qualify: of three
// level-4 planes with two flying, a request for two passes the first count but finds one
// candidate, so it returns false with nothing changed.
bool UserDataManager::ExpendPlaneByBooster(int planeLevel, int planeNum, bool canFly) {
  if (GetCurPlaneNumByLevel(planeLevel) < planeNum) return false;
  std::vector<PlanePtr> chosen;
  for (const auto& [key, plane] : userOwnedPlaneDic) {
    if (static_cast<int>(chosen.size()) >= planeNum) break;
    if (plane->OwnedPlaneLevel == planeLevel && (canFly || !plane->IsInPlay)) chosen.push_back(plane);
  }
  if (static_cast<int>(chosen.size()) < planeNum) return false;
  // Works on the collected pointers, because each removal alters the dictionary that was searched.
  for (const PlanePtr& plane : chosen) {
    if (plane->IsInPlay) {
      // Must come before RemovePlane, since the state change finds the plane by its cell.
      ChangePlaneState(false, plane->OwnedPlanePos);
      SetCurrentPlaneInPlay(currentPlaneInPlay - 1);
    }
    RemovePlane(*plane);
  }
  return true;
}

int UserDataManager::SceneMaxLevel() {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  // A scene without a plane manager counts as level 1.
  return planes != nullptr ? planes->MaxPlaneLevel() : 1;
}

int UserDataManager::MaxPlaneInPlay() const {
  const BoardNeighbours& neighbours = BoardNeighbours::Current();
  return UserLevelRow().MaxPlaneInPlay + (neighbours.IsVip() ? neighbours.AdditionRunningPlot() : 0);
}

int UserDataManager::MaxPlaneNum() const { return UserLevelRow().MaxPlaneNum; }

bool UserDataManager::MaxsisPlaneEverShow() const {
  return maxPlaneLevel == GameStateManager::Instance().MaxPlaneLevel();
}

void UserDataManager::SetOwnedMaxLevelPlaneNum(int value) {
  _ownedMaxLevelPlaneNum = value;
  Send(NotifyConst::CMD_OWNED_30Level_PLANE_NUM_CHANGED);
}

void UserDataManager::UpdateMultipilerOnCardLevelUp(PropType propType) {
  const float value = BoardNeighbours::Current().CurrentCardPropValue(propType);
  if (propType == PropType::TrackProfitUp) {
    airlineCardMultipiler = value;
  } else if (propType == PropType::PlaneDiscount) {
    // Read before the new value is stored, because RescalePlanePrices needs the discount that the
    // current prices contain.
    const float oldDiscount = PlaneDiscount();
    discountCardMultipiler = value;
    RescalePlanePrices(oldDiscount);
  }
}

void UserDataManager::RescalePlanePrices(float oldDiscount) {
  // Takes the old discount out of the prices and puts the new one in. Going from 0.2 to 0.4 gives
  // 0.6 / 0.8 = 0.75, so a price of 800 becomes 600, and rises from earlier purchases are kept.
  // The old discount must be below 1, or this divides by zero.
  UpdatePlanePrice((1.0f - PlaneDiscount()) * (1.0f / (1.0f - oldDiscount)));
}

void UserDataManager::UpdatePlanePrice(float _discount) {
  for (const auto& [key, model] : boughtPlaneDic) model->CurrentPrice.Times(static_cast<double>(_discount));
  SaveBoughtPlanes();
}

// Writes the whole dictionary each time, in the shape InitPlanes reads back.
void UserDataManager::SavePlanes() const {
  engine::Json json = engine::Json::object();
  for (const auto& [key, plane] : userOwnedPlaneDic) json[key] = plane->ToJson();
  NativeDataManager::Instance().SetUserOwnedPlaneDic(engine::JsonText::Write(json));
}

void UserDataManager::SaveBoughtPlanes() const {
  engine::Json json = engine::Json::object();
  for (const auto& [key, model] : boughtPlaneDic) json[key] = model->ToJson();
  NativeDataManager::Instance().SetBoughtPlaneDic(engine::JsonText::Write(json));
}

void UserDataManager::SaveBadges() const {
  engine::Json json = engine::Json::object();
  for (const auto& [key, badge] : userOwnedBadgeDic) json[key] = engine::Json{{"isCollected", badge.isCollected}};
  NativeDataManager::Instance().SetUserOwnedBadgeDic(engine::JsonText::Write(json));
}

// Returns a shared pointer, so the record outlives its removal from the dictionary; null means
// that the cell holds no plane.
UserDataManager::PlanePtr UserDataManager::FindPlane(int position) const {
  const PlanePtr* plane = userOwnedPlaneDic.Find(Key(position));
  return plane ? *plane : nullptr;
}

const PlanesDataModel& UserDataManager::PlaneRow(int planeLevel) const {
  // Levels count from 1 and rows from 0, so level 1 is row 0. The table must list its levels in
  // order and without gaps.
  return *tables.PlanesDataList().at(static_cast<std::size_t>(planeLevel - 1));
}

const LevelDataModel& UserDataManager::UserLevelRow() const {
  return *tables.UserLevelDataList().at(static_cast<std::size_t>(NativeDataManager::Instance().UserLevel() - 1));
}

int UserDataManager::PlaneLevelCount() const { return static_cast<int>(tables.PlanesDataList().size()); }

// Delivers by one of three routes: a shop purchase may be turned into the free-upgrade offer, a
// guide purchase goes to the guide's cell, and any other goes to a cell picked by PositionManager.
// The shop flag wins if both are set.
void UserDataManager::BuyPlane(int planeLevel, bool isFromShop, bool IsInGuide) {
  const BoughtPlanePtr* found = boughtPlaneDic.Find(Key(planeLevel));
  if (found == nullptr) {
    engine::Log::Error("Plane level " + Key(planeLevel) + " has no price to be bought at");
    return;
  }
  BoughtPlaneModel& model = **found;
  // Every way of delivering the plane (now, through the free-upgrade offer,
  // on the tutorial's cell) needs a free cell; paying first would lose the
  // coins and the price rise for nothing.
  if (!positions.HasEmptyPos()) {
    engine::Log::Warning("A plane of level " + Key(planeLevel) + " was not bought: the apron has no free cell");
    return;
  }
  // Too little money ends the purchase silently, before anything has changed.
  if (!money.CurrentUserMoney().IsBiggerThan(model.CurrentPrice)) return;

  // The payment, the new price and the plane reach the disk together: a kill
  // in between must neither keep the coins nor lose the plane.
  SaveFlushHold hold;
  // Paid before the price rises: at a price of 100 and a coefficient of 1.15 this purchase costs
  // 100 and the next 115.
  money.MinusUserMoney(model.CurrentPrice, "BuyPlane", true);
  model.CurrentPrice.Times(PlaneRow(planeLevel).PriceCoefficient);
  SaveBoughtPlanes();
  Send(NotifyConst::CMD_PLANE_PRICE_CHANGED);

  BoardNeighbours& neighbours = BoardNeighbours::Current();
  if (isFromShop) {
    if (!neighbours.ShouldShowFreeUpgrade(planeLevel)) {
      AddPlane(planeLevel, BoxType::BuyPlaneType, true, -1, false);
    } else if (neighbours.CanShowVideoAd(AdPlaceName::free_upgrade)) {
      // The free-upgrade window adds the plane, upgraded or not.
      neighbours.ShowWindow(Varkel::WindowID::WindowID_FreeUpgradeView, nullptr);
      Send(NotifyConst::CMD_FREE_UPGRADE_PLANE, {planeLevel});
      neighbours.LogEventByScene("try_show_freeupgrade", "action", "fill");
      neighbours.UpdateFreeUpgradeShowTime();
    } else {
      // With no ad to show, the offer is skipped and the plane bought is delivered as usual.
      AddPlane(planeLevel, BoxType::BuyPlaneType, true, -1, false);
      neighbours.LogEventByScene("try_show_freeupgrade", "action", "nofill");
    }
  } else if (IsInGuide) {
    AddGuidePlane(planeLevel);
  } else {
    AddPlane(planeLevel, BoxType::NoBoxType, false, -1, false);
  }
}

// Returns the price stored in the book, not a copy: a change made through it alters the book but
// is not saved. An unknown level throws.
BigNumber& UserDataManager::GetPlanePrice(int planeLevel) {
  const BoughtPlanePtr* found = boughtPlaneDic.Find(Key(planeLevel));
  if (found == nullptr) throw std::out_of_range("Plane level " + Key(planeLevel) + " has no price in the price book");
  return (*found)->CurrentPrice;
}

bool UserDataManager::CheckPlaneLevelLegitimate(const std::string& planeLevel) const {
  // Expects the key's exact text, so "7" can match but "07" cannot.
  return boughtPlaneDic.Contains(planeLevel);
}

void UserDataManager::UpdatePlaneEquipDiscount(float _discount) {
  // The old discount has to be read before the new one replaces it, as for a card level-up.
  const float oldDiscount = PlaneDiscount();
  equipMultipiler = _discount;
  RescalePlanePrices(oldDiscount);
}

// Needs no rescaling, since profit is computed from this value on each call, unlike the stored
// prices.
void UserDataManager::UpdateTrackAdd(float multipiler) { equipTrackMultipiler = multipiler; }

float UserDataManager::PlaneProfitMultiplier() const {
  const float tenPlanes = isAddMaxPlaneProfit ? kTenPlanesProfitMultiplier : 1.0f;
  const auto rate = static_cast<float>(GameStateManager::Instance().CurrentFreeBonus().Rate);
  // The bonuses are added and the sum is multiplied by the rate. The ten-plane term also supplies
  // the base of 1: 0.2 + 0.3 + 1.1 = 1.6, which at rate 2 gives 3.2.
  return (equipTrackMultipiler + airlineCardMultipiler + tenPlanes) * rate;
}

float UserDataManager::PlaneSpeedMultiplier() const {
  const MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager();
  float multiplier = timer != nullptr && timer->IsSpeedUp() ? kSpeedUpSpeedMultiplier : 1.0f;
  BoardNeighbours& neighbours = BoardNeighbours::Current();
  if (neighbours.IsVip()) multiplier *= neighbours.VipBonusModel().PlaneSpeedMultiplier;
  // Speed factors multiply instead of adding: a running speed-up (2.0) with a VIP factor of 1.5
  // and a booster factor of 1 gives 3.
  return multiplier * neighbours.SpeedBoosterFlightFactor();
}

void UserDataManager::SetPlaneLevel(int level) {
  if (maxPlaneLevel >= level) return;
  if (level > PlaneLevelCount()) {
    engine::Log::Error("Plane level " + Key(level) + " is beyond the plane-level table");
    return;
  }
  // Raised one level at a time, so that no level is left without a price entry: going from 3 to 6
  // handles 4, 5 and 6. A level already reached returned above, so this never lowers anything.
  for (int next = maxPlaneLevel + 1; next <= level; ++next) RaiseMaxPlaneLevel(next, false);
  Send(NotifyConst::CMD_UNLOCK_NEW_PLANE);
}

void UserDataManager::ObtainBadge(const std::string& badgeName) {
  UserOwnedBadge* badge = userOwnedBadgeDic.Find(badgeName);
  if (badge == nullptr) {
    engine::Log::Error("There is no badge named \"" + badgeName + "\"");
    return;
  }
  // Collecting a badge again changes nothing and only repeats the save.
  badge->isCollected = true;
  SaveBadges();
}
