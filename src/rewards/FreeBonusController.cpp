/*
 * Chooses a free bonus offer from the board's tables and turns it into a running profit bonus or
 * into waiting planes. The constructor picks the offer through InitFreeBonus, and one of the two
 * save methods later grants it, differing in how a profit bonus that already runs is treated. The
 * running bonus and the waiting list live in GameStateManager, so each grant works on a copy and
 * must store it back. Missing tables, rows or board raise ConfigTableError.
 */
#include "rewards/FreeBonusController.h"

#include <string>
#include <utility>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/RandomUtil.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/ConfigTableError.h"
#include "online/GetRewardMethod.h"
#include "online/QoBehaviorEventHelper.h"
#include "rewards/FreeBonusCounterHelper.h"
#include "rewards/RewardGrant.h"

namespace {

constexpr const char* kPlaneReward = "plane";

CSVModelManager& Tables() {
  ::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) throw ConfigTableError("The free bonus needs a board's tables, and none is built");
  return *tables;
}

GetRewardMethod MethodOf(bool isRewardFromAd) { return isRewardFromAd ? GetRewardMethod::ad : GetRewardMethod::gems; }

}  // namespace

FreeBonusController::FreeBonusController() { InitFreeBonus(); }

const FreeBonusModel& FreeBonusController::Row(int id) {
  const auto* row = Tables().FreeBonusDic().Find(id);
  if (row == nullptr || *row == nullptr) {
    throw ConfigTableError("The FreeBonus table has no row " + std::to_string(id));
  }
  return **row;
}

FreeBonusSaveModel FreeBonusController::OfferOf(const FreeBonusModel& row) {
  FreeBonusSaveModel offer;
  offer.Time = row.Time;
  offer.Rate = row.Rate;
  offer.Type = row.Type;
  return offer;
}

// Later rules override earlier ones: the profit row is the start, a weighted draw may replace it,
// waiting planes force profit again, and a running profit bonus forces the gold box last. With
// planes waiting and a profit bonus running, the result is therefore the gold box.
void FreeBonusController::InitFreeBonus() {
  GameStateManager& state = GameStateManager::Instance();
  int id = PROFIT_ID;
  if (state.CouldAddBoxUFO()) {
    std::vector<RandomUtil::RandomObject> weights;
    for (const auto& [rowId, row] : Tables().FreeBonusDic()) weights.emplace_back(row->Weight, rowId);
    id = RandomUtil::GetRandomNumberByWeight(weights);
  }
  if (state.WaitToPresentBox() && !state.WaitToPresentBox()->empty()) id = PROFIT_ID;
  if (state.CurrentFreeBonus().IsProfitType()) id = GOLDEN_BOX_ID;
  freeBonusViewModel = OfferOf(Row(id));
}

// The record is stored before the notification goes out, because listeners such as
// FreeBonusCounter read the current bonus from the game state.
void FreeBonusController::UpdateBonusStatus(FreeBonusSaveModel record) {
  GameStateManager::Instance().SetCurrentFreeBonus(record);
  FreeBonusCounterHelper::FreeBonusStatusChange(record.Type);
}

std::vector<int> FreeBonusController::GoldBoxPlanes(std::vector<int>& waiting) {
  ::UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) throw ConfigTableError("The free bonus's gold box needs a board, and none is built");
  const int maxLevel = planes->MaxPlaneLevel();
  // The weights are looked up before anything is appended, so a missing row throws with the
  // waiting list unchanged.
  const auto* weights = Tables().HighRandomPlaneDic().Find(maxLevel);
  if (weights == nullptr) {
    throw ConfigTableError("The HighRandomPlane table has no row for plane level " + std::to_string(maxLevel));
  }
  std::vector<int> levels;
  for (int i = 0; i < PRESENT_BOX_NUM; ++i) levels.push_back(RandomUtil::GetRandomNumberByWeight(*weights));
  waiting.insert(waiting.end(), levels.begin(), levels.end());
  return levels;
}

// The factor 0.25 stands for a division by PRESENT_BOX_NUM and must change with it: levels 5, 6, 6
// and 7 add up to 24 and give 6.
double FreeBonusController::AverageLevel(const std::vector<int>& levels) {
  double sum = 0.0;
  for (int level : levels) sum += level;
  return sum * 0.25;
}

void FreeBonusController::SaveFreeBonus(bool isRewardFromAd) {
  GameStateManager& state = GameStateManager::Instance();
  FreeBonusSaveModel running = state.CurrentFreeBonus();
  const FreeBonusSaveModel& offer = freeBonusViewModel;
  // The old bonus is reset and stored first, then the profit branch below fills the same copy
  // again. Time left is not carried over: with 20 seconds left and an offer of 60, the bonus runs
  // 60 seconds from now.
  if (running.IsProfitType() && offer.IsProfitType()) {
    running.ResetFreeBonus();
    UpdateBonusStatus(running);
  }
  if (offer.IsBoxType()) {
    std::vector<int> waiting = RewardGrant::SavedWaitingPlanes();
    const std::vector<int> added = GoldBoxPlanes(waiting);
    state.SetWaitToPresentBox(std::move(waiting));
    QoBehaviorEventHelper::TrackGetUfoReward(MethodOf(isRewardFromAd), kPlaneReward, AverageLevel(added),
                                             PRESENT_BOX_NUM);
  } else if (offer.IsProfitType()) {
    running.Rate = offer.Rate;
    running.Time = offer.Time;
    running.Type = offer.Type;
    running.StartTime = state.CurrentUTCTimeSeconds();
    UpdateBonusStatus(running);
  }
}

void FreeBonusController::SaveSpinFreeBonus(bool isRewardFromAd) {
  GameStateManager& state = GameStateManager::Instance();
  FreeBonusSaveModel running = state.CurrentFreeBonus();
  const FreeBonusSaveModel& offer = freeBonusViewModel;
  const std::int64_t now = state.CurrentUTCTimeSeconds();
  // This case must be tested first, or the last branch would replace the running bonus instead of
  // extending it. The running Rate is kept.
  if (running.IsProfitType() && offer.IsProfitType()) {
    // Adds the offer to what is left and restarts the clock at now. A bonus of 100 seconds started
    // at 1000, with an offer of 60 at 1030, gives 100 + 60 + 1000 - 1030 = 130, which is the 70
    // left plus 60.
    running.Time = static_cast<std::int32_t>(running.Time + offer.Time + running.StartTime - now);
    running.StartTime = now;
    UpdateBonusStatus(running);
  } else if (offer.IsBoxType()) {
    std::vector<int> waiting = RewardGrant::SavedWaitingPlanes();
    const std::vector<int> added = GoldBoxPlanes(waiting);
    QoBehaviorEventHelper::GetRewardSpin(MethodOf(isRewardFromAd), kPlaneReward, AverageLevel(added));
    state.SetWaitToPresentBox(std::move(waiting));
  } else if (offer.IsProfitType()) {
    running.Rate = offer.Rate;
    running.Time = offer.Time;
    running.Type = offer.Type;
    running.StartTime = now;
    UpdateBonusStatus(running);
  }
}
