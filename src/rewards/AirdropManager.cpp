/*
 * Keeps the two free boxes of a board and opens the rewards of free and diamond boxes alike.
 * Construction loads the saved list and runs the refresh test, which later calls repeat whenever a
 * countdown is asked for. A claim switches its box off, opens the rewards through GetMSReward and
 * saves the list. Offers and refreshes both depend on the synced clock, and the daily box's claim
 * time alone sets the moment when both boxes return.
 */
#include "rewards/AirdropManager.h"

#include <string>
#include <utility>

#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonText.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "quests/MedalSystemRewardInfoController.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

constexpr const char* kSaveKey = "air_drop_save_model_list";
constexpr std::size_t kDaily = static_cast<std::size_t>(FreeAirDropIndex::daily_box_index);
constexpr std::size_t kVideo = static_cast<std::size_t>(FreeAirDropIndex::video_box_index);

CSVModelManager::RowList<AirdropModel> BoardAirdropRows() {
  // Without a table manager the list is empty, so AirdropModelOf finds no row for any id.
  if (CSVModelManager* tables = InstanceManager::Instance().CSVModelManager()) return tables->AirdropModelList();
  return {};
}

bool ClockSynced() { return GameStateManager::Instance().HasSyncTimeSuccess; }

}  // namespace

AirdropManager::AirdropManager() : AirdropManager(BoardAirdropRows()) {}

AirdropManager::AirdropManager(CSVModelManager::RowList<AirdropModel> airdropModelList)
    : airdropModelList(std::move(airdropModelList)) {
  Restore();
}

std::array<FreeAirdropSaveModel, AirdropManager::AIR_DROP_NUM> AirdropManager::FreshList() {
  std::array<FreeAirdropSaveModel, AIR_DROP_NUM> list;
  // Slot i carries index i, which Restore later checks, and starts enabled with a claim time of 0.
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = FreeAirdropSaveModel{static_cast<std::int32_t>(i), true, 0};
  return list;
}

void AirdropManager::Restore() {
  const std::string text = NativeDataManager::Instance().AirdropSaveModelListStr();
  // An empty text counts as a board with nothing saved. The fresh list is written at once, and no
  // refresh test is needed because both boxes are already enabled.
  if (text.empty()) {
    freeAirdropSaveModelList = FreshList();
    SaveFreeAirdropList();
    return;
  }
  try {
    const engine::Json json = engine::JsonText::Parse(text);
    if (!json.is_array() || json.size() != AIR_DROP_NUM) throw engine::JsonError("not a list of the two free boxes");
    // Read into a local list first, so an exception at the second box cannot leave the member half
    // replaced. A wrong length or an index that differs from its position is treated like
    // unreadable text.
    std::array<FreeAirdropSaveModel, AIR_DROP_NUM> list;
    for (std::size_t i = 0; i < list.size(); ++i) {
      list[i] = FreeAirdropSaveModel::FromJson(json[i]);
      if (list[i].freeBoxIndex != static_cast<std::int32_t>(i)) throw engine::JsonError("the boxes are out of order");
    }
    freeAirdropSaveModelList = list;
  } catch (const engine::JsonError& error) {
    engine::Log::Error(std::string("The saved free airdrops (\"") + kSaveKey + "\") do not read (" + error.what() +
                       "); both free boxes are offered again");
    freeAirdropSaveModelList = FreshList();
    SaveFreeAirdropList();
    return;
  }
  UpdateFreeAirdropTime();
}

void AirdropManager::SaveFreeAirdropList() const {
  engine::Json json = engine::Json::array();
  for (const FreeAirdropSaveModel& box : freeAirdropSaveModelList) json.push_back(box.ToJson());
  NativeDataManager::Instance().SetAirdropSaveModelListStr(engine::JsonText::Write(json));
}

bool AirdropManager::ShowDailyButton() const { return ClockSynced() && freeAirdropSaveModelList[kDaily].enabled; }

bool AirdropManager::ShowVideoButton() const {
  // The video box waits for the daily box to be claimed, so the two buttons are never offered
  // together.
  return !ShowDailyButton() && ClockSynced() && freeAirdropSaveModelList[kVideo].enabled;
}

FreeAirdropStatus AirdropManager::CurFreeAirdropStatus() const {
  if (ShowDailyButton()) return FreeAirdropStatus::free_to_claim;
  if (ShowVideoButton()) return FreeAirdropStatus::ad_to_claim;
  return FreeAirdropStatus::countdown;
}

std::int64_t AirdropManager::FreeAirDropCountDown() { return UpdateFreeAirdropTime(); }

std::int64_t AirdropManager::UpdateFreeAirdropTime() {
  const FreeAirdropSaveModel& daily = freeAirdropSaveModelList[kDaily];
  // An enabled daily box or an unsynced clock ends the test with 0, so 0 does not by itself mean
  // that a refresh has just happened.
  if (daily.enabled || !ClockSynced()) return 0;
  const std::int64_t refresh =
      LevelManager::Instance().IsMainScene() ? MAIN_SCENE_REFRESH_TIME : EVENT_SCENE_REFRESH_TIME;
  // A daily claim at 100000 on the main board gives the deadline 186400. At 186000 the result is
  // 400; at exactly 186400 the boxes come back and the result is 0.
  const std::int64_t deadline = daily.lastGetRewardTime + refresh;
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  if (deadline > now) return deadline - now;
  // Both boxes are enabled before the notification goes out, so a handler that runs during the
  // send already finds the daily box on offer. A video box that was never claimed simply stays
  // enabled.
  for (FreeAirdropSaveModel& box : freeAirdropSaveModelList) box.enabled = true;
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_AIRDROP_REFRESH);
  SaveFreeAirdropList();
  return 0;
}

// Whether the box is currently on offer is not tested here; the caller decides that, for instance
// with ShowDailyButton or ShowVideoButton. Only the index range is checked.
void AirdropManager::GetFreeAirdropReward(int index) {
  if (index < 0 || index >= AIR_DROP_NUM) {
    engine::Log::Error("There is no free airdrop box " + std::to_string(index));
    return;
  }
  // The claim and the record of what it opens reach the disk together.
  SaveFlushHold hold;
  FreeAirdropSaveModel& box = freeAirdropSaveModelList[static_cast<std::size_t>(index)];
  box.enabled = false;
  // Only the daily claim records the time. On the main board, a daily claim at 1000 and a video
  // claim at 5000 still bring both boxes back at 87400.
  if (index == static_cast<int>(FreeAirDropIndex::daily_box_index)) {
    box.lastGetRewardTime = GameStateManager::Instance().CurrentUTCTimeSeconds();
  }
  GetMSReward(static_cast<int>(AirdropId::free_box));
  SaveFreeAirdropList();
}

void AirdropManager::GetDiamondAirdropReward(int airdropId) { GetMSReward(airdropId); }

std::shared_ptr<const AirdropModel> AirdropManager::AirdropModelOf(int airdropId) const {
  // Ids start at 1 and rows at 0, so id 3 reads row 2. An id below 1 or above the number of rows
  // gives null.
  if (airdropId < 1 || static_cast<std::size_t>(airdropId) > airdropModelList.size()) return nullptr;
  return airdropModelList[static_cast<std::size_t>(airdropId) - 1];
}

void AirdropManager::GetMSReward(int airdropId) {
  const std::shared_ptr<const AirdropModel> row = AirdropModelOf(airdropId);
  if (!row) {
    engine::Log::Error("The airdrop box " + std::to_string(airdropId) + " has no row in AirDropInfo; it opens nothing");
    return;
  }
  MedalSystemRewardInfoController().GetAirdropReward(row->airdropReward, airdropId);
}
