/*
 * Keeps the spin wheel's state: the free spins left, the count that decides when special odds
 * apply, and a queue of wins that are paid only after the wheel closes. A spin is drawn by
 * CurrentSpinModel and then recorded by GetSpinReward, which resets the count after a special draw
 * and queues the kinds that pay later. RewardAfterCloseActivity shows their cut scenes and empties
 * the queue. Changes are written to the save as they happen, so the constructor can restore them.
 */
#include "rewards/SpinDataManager.h"

#include <memory>
#include <string>
#include <utility>

#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/core/Log.h"
#include "foundation/RandomUtil.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/ConfigTableError.h"
#include "quests/CutScenesModel.h"
#include "rewards/FreeBonusController.h"
#include "rewards/SavedSeconds.h"
#include "rewards/SpinDataModelJson.h"
#include "rewards/SpinRewardType.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// Only these three kinds wait in the queue; GetSpinReward does not store any other kind.
bool IsQueuedKind(int rewardType) {
  const auto type = static_cast<SpinRewardType>(rewardType);
  return type == SpinRewardType::GoldenBox || type == SpinRewardType::SpeedUp || type == SpinRewardType::Profit;
}

}  // namespace

SpinDataManager::SpinDataManager() { ReadSaved(); }

// With sectors passed in, the list is already set and SpindataList never reads the board's table.
SpinDataManager::SpinDataManager(std::vector<SpinDataModel> sectors) : spindataList(std::move(sectors)) {
  ReadSaved();
}

void SpinDataManager::ReadSaved() {
  NativeDataManager& saves = NativeDataManager::Instance();
  // Without a saved time this is 0, a day in 1970, so the next UpdateLastShowTime refills the free
  // spins.
  lastFreeSpinRewardTime = SavedSeconds(saves.LastFreeSpinRewardTime());
  todayFreeSpinTimes = DebugManager::Instance().IsOn(DebugName::isFreeSpinTest_Debug_12) ? DEBUG_FREE_TIMES
                                                                                         : saves.TodayFreeSpinTimes();
  spinFrequency = saves.SpinFrequency();
  std::string problem;
  if (auto queue = SpinDataModelJson::ReadQueue(saves.SpinRewardList(), &problem)) {
    prepareSpinRewardList = std::move(*queue);
  } else {
    // Read as an empty queue; the text stays until the next win is saved.
    engine::Log::Error("The saved \"spin_reward_list\" cannot be read (" + problem + "); it reads as no wins");
  }
}

const std::vector<SpinDataModel>& SpinDataManager::SpindataList() {
  if (!spindataList) {
    // Copied when first needed: the board's tables are loaded by then.
    std::vector<SpinDataModel> sectors;
    if (::CSVModelManager* tables = InstanceManager::Instance().CSVModelManager()) {
      // The rows are copied, so the sectors do not depend on how long the table objects live.
      for (const auto& row : tables->SpinDataList()) sectors.push_back(*row);
    }
    spindataList = std::move(sectors);
  }
  return *spindataList;
}

void SpinDataManager::SetTodayFreeSpinTimes(std::int32_t times) {
  todayFreeSpinTimes = times;
  NativeDataManager::Instance().SetTodayFreeSpinTimes(times);
}

void SpinDataManager::SetTotalSpinFrequency(std::int32_t times) {
  spinFrequency = times;
  NativeDataManager::Instance().SetSpinFrequency(times);
}

void SpinDataManager::UpdateNormalTimes(bool minusFreeTimes) {
  // True spends one spin and false refills to the maximum. The subtraction has no floor, so
  // callers must make sure a spin is left. Both cases store the current time, which
  // UpdateLastShowTime later compares with the day.
  todayFreeSpinTimes = minusFreeTimes ? todayFreeSpinTimes - 1 : MAX_FREE_TIMES;
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_SPIN_TIMES_CHANGED);
  NativeDataManager& saves = NativeDataManager::Instance();
  saves.SetTodayFreeSpinTimes(todayFreeSpinTimes);
  lastFreeSpinRewardTime = GameStateManager::Instance().CurrentUTCTimeSeconds();
  saves.SetLastFreeSpinRewardTime(std::to_string(lastFreeSpinRewardTime));
}

void SpinDataManager::UpdateLastShowTime() {
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  // The calendar day decides, not the time passed: a spin used ten minutes before the day changes
  // is refilled ten minutes after it.
  if (!Varkel::TimeUtils::isSameDay(now, lastFreeSpinRewardTime)) UpdateNormalTimes(false);
}

std::int64_t SpinDataManager::RemainCooldownTime() const {
  return Varkel::TimeUtils::GetTomorrowBeginUTCSconds() - GameStateManager::Instance().CurrentUTCTimeSeconds();
}

std::int64_t SpinDataManager::CountDown() {
  if (todayFreeSpinTimes > 0) return 0;
  // Asking for the count-down can change state: with no spins left and a new day begun, this call
  // refills them and sends the notification.
  UpdateLastShowTime();
  return RemainCooldownTime();
}

SpinDataModel SpinDataManager::CurrentSpinModel() {
  const std::vector<SpinDataModel>& sectors = SpindataList();
  // Must stay the same test as in GetSpinReward, which resets the count after a draw with the
  // special weights.
  const bool special = spinFrequency > SPECIAL_SPIN_POS;
  std::vector<RandomUtil::RandomObject> weights;
  for (const SpinDataModel& sector : sectors) {
    // Each weight is paired with the sector's id, and the drawn id is then used as a position
    // counted from 1: id 3 picks sectors[2]. The table's ids must therefore run 1, 2, 3 in row
    // order.
    weights.emplace_back(special ? sector.weight_special : sector.weight_normal, sector.id);
  }
  const int id = RandomUtil::GetRandomNumberByWeight(weights);
  // This also catches an empty table, for which no id is in range.
  if (id < 1 || static_cast<std::size_t>(id) > sectors.size()) {
    throw ConfigTableError("The slots table has no sector at position " + std::to_string(id - 1));
  }
  return sectors[static_cast<std::size_t>(id) - 1];
}

void SpinDataManager::GetSpinReward(const SpinDataModel& won) {
  // Call this after the draw; resetting the count earlier would make CurrentSpinModel use the
  // normal weights.
  if (spinFrequency > SPECIAL_SPIN_POS) spinFrequency = 0;
  NativeDataManager::Instance().SetSpinFrequency(spinFrequency);
  if (!IsQueuedKind(won.reward_type)) return;
  // New wins go in at the front and are paid from the back, so the oldest is paid first: after A
  // and then B the queue is [B, A], and A is paid before B.
  prepareSpinRewardList.insert(prepareSpinRewardList.begin(), won);
  SaveQueue();
}

void SpinDataManager::SaveQueue() const {
  NativeDataManager::Instance().SetSpinRewardList(SpinDataModelJson::QueueText(prepareSpinRewardList));
}

void SpinDataManager::SpeedUpreward() {
  if (::MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager()) timer->AddSpeedUpTime();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SPEED_MULTIFY_CHANGED);
}

void SpinDataManager::ProfitAndGlodenBoxReward(const SpinDataModel& won) {
  FreeBonusController controller;
  // Any kind but Profit is treated as a golden box, so speed-up wins must be sorted out before
  // this call.
  const bool profit = static_cast<SpinRewardType>(won.reward_type) == SpinRewardType::Profit;
  controller.FreeBonusViewModel() = FreeBonusController::OfferOf(
      FreeBonusController::Row(profit ? FreeBonusController::PROFIT_ID : FreeBonusController::GOLDEN_BOX_ID));
  // The controller lives only for this call; this save is what carries the offer beyond it.
  controller.SaveSpinFreeBonus(won.isRewardFromAd);
}

void SpinDataManager::RewardAfterCloseActivity() {
  if (prepareSpinRewardList.empty()) return;
  // The flags give one cut scene per kind, however many wins there are: two speed-ups and a box
  // show two scenes but still pay three rewards.
  bool speedUp = false;
  bool profit = false;
  bool box = false;
  for (const SpinDataModel& won : prepareSpinRewardList) {
    const auto type = static_cast<SpinRewardType>(won.reward_type);
    speedUp = speedUp || type == SpinRewardType::SpeedUp;
    profit = profit || type == SpinRewardType::Profit;
    box = box || type == SpinRewardType::GoldenBox;
  }
  using Varkel::WindowID;
  if (speedUp) GameUIUtils::OnShowWindow(WindowID::WindowID_CutScenesView, std::make_shared<CutScenesModel>(CutScenesState::SpeedUp));
  if (profit) GameUIUtils::OnShowWindow(WindowID::WindowID_CutScenesView, std::make_shared<CutScenesModel>(CutScenesState::Profit));
  if (box) GameUIUtils::OnShowWindow(WindowID::WindowID_CutScenesView, std::make_shared<CutScenesModel>(CutScenesState::Box));
  while (!prepareSpinRewardList.empty()) {
    const SpinDataModel won = prepareSpinRewardList.back();
    // The grant and the shorter queue reach the disk together.
    SaveFlushHold hold;
    if (static_cast<SpinRewardType>(won.reward_type) == SpinRewardType::SpeedUp) {
      SpeedUpreward();
    } else {
      ProfitAndGlodenBoxReward(won);
    }
    // The win leaves the queue only after its grant has returned, so a grant that throws leaves it
    // queued.
    prepareSpinRewardList.pop_back();
    SaveQueue();
  }
}
