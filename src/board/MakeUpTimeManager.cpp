/*
 * Runs a countdown stored as a start time and a length, so the time left can be worked out from
 * the clock at any moment, also after a restart. The constructor restores the timer and the
 * milestones; after that AddSpeedUpTime extends the timer and UpdateSpeedUpTime counts it down.
 * CheckReward turns time left into reached milestones, and GetReward pays one out through the
 * reward window. Changes are saved as JSON text and announced by notifications without data, so
 * listeners have to query the new state.
 */
#include "board/MakeUpTimeManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "board/BoardNeighbours.h"
#include "board/GameStateManager.h"
#include "board/RewardMoneyModel.h"
#include "board/UserDataManager.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "foundation/ConvertUtil.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveDamage.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

constexpr const char* kRewardSource = "reward_speed_up";

// This is the time the clock last wrote into the game state, so calls within one step agree with
// each other.
std::int64_t Now() { return GameStateManager::Instance().CurrentUTCTimeSeconds(); }

void Send(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

}  // namespace

// The order matters: CheckReward compares the time left, which CheckLeftTime works out, with flags
// that LoadRewardList may just have reset. A timer still holding 400 s on a new day therefore
// marks the 300 s milestone again.
MakeUpTimeManager::MakeUpTimeManager(CSVModelManager& tableSource) : tables(tableSource) {
  LoadSpeedUpModel();
  CheckLeftTime();
  LoadRewardList();
  CheckReward();
}

void MakeUpTimeManager::LoadSpeedUpModel() {
  const auto read = [](const engine::Json& json) {
    // Rejects JSON of another type, such as an array, before FromJson looks for fields in it.
    if (!json.is_object()) throw engine::JsonError("not an object but " + engine::JsonRead::TypeName(json));
    return ::SpeedUpModel::FromJson(json);
  };
  auto saved = SaveDamage::ReadJson("new_speed_up_model", NativeDataManager::Instance().SpeedUpModel(), read);
  if (saved) speedUpModel = *saved;
}

void MakeUpTimeManager::CheckLeftTime() {
  // Started at 1000 with a length of 600, the timer has 400 s left at 1200. At 1700 the result is
  // -100, and the record is cleared below.
  speedUpModel.SetLeftTime(speedUpModel.SpeedUpTime + speedUpModel.StartTime - Now());
  // Tells listeners about a timer carried over from an earlier run, for which no start is posted.
  if (IsSpeedUp()) {
    Send(NotifyConst::CMD_PROFIT_PERSEC_CHANGED);
    Send(NotifyConst::CMD_SPEED_UP_TIME_CHANGED);
  }
  // A start time of 0 stands for a timer that was never started; IsSpeedUp rejects it as well.
  if (speedUpModel.LeftTime() < 0 || speedUpModel.StartTime == 0) speedUpModel.Clear();
  SaveSpeedUpModel();
}

void MakeUpTimeManager::LoadRewardList() {
  NativeDataManager& saves = NativeDataManager::Instance();
  const std::int64_t now = Now();
  try {
    lastRewardSpeedUpTime = ConvertUtil::Str2Long(saves.LastRewardSpeedUpTime());
  } catch (const std::exception& error) {
    // Rethrown with the save key, since the conversion error alone would not tell which value is
    // damaged.
    throw std::runtime_error(std::string("The saved \"last_speed_up_reward\" cannot be read: ") + error.what());
  }

  auto saved = SaveDamage::ReadJson("speed_up_reward_list", saves.SpeedUpRewardList(), [](const engine::Json& json) {
    if (!json.is_array()) throw engine::JsonError("not an array but " + engine::JsonRead::TypeName(json));
    std::vector<SpeedUpRewardModel> list;
    for (const auto& entry : json) list.push_back(SpeedUpRewardModel::FromJson(entry));
    return list;
  });
  if (!saved) {
    // A board without a saved list starts with levels 1 to 3 unreached and untaken. The list is
    // not saved here but when a milestone is first marked.
    for (int level = 1; level <= SPEED_UP_REWARD_MAX_LEVEL; ++level) {
      speedUpRewardList.push_back(SpeedUpRewardModel{level, false, false});
    }
  } else {
    speedUpRewardList = std::move(*saved);
    // The reset happens only here, while loading; a board kept open past midnight keeps its flags
    // until it is built again.
    if (Varkel::TimeUtils::IsNextDay(lastRewardSpeedUpTime, now)) {
      for (SpeedUpRewardModel& milestone : speedUpRewardList) {
        milestone.ReachReward = false;
        milestone.GetReward = false;
      }
      SaveRewardList();
    }
  }
  // Must follow the comparison above: with the stored time already set to now, no new day would
  // ever be seen.
  lastRewardSpeedUpTime = now;
  saves.SetLastRewardSpeedUpTime(std::to_string(now));
}

void MakeUpTimeManager::UpdateSpeedUpTime() {
  // An idle timer costs nothing: without this return each frame would save and notify.
  if (speedUpModel.LeftTime() <= 0) return;
  // Worked out from the clock instead of subtracting frame time, so pauses and long frames are
  // counted, and a server correction shifts the time left too.
  speedUpModel.SetLeftTime(speedUpModel.SpeedUpTime + speedUpModel.StartTime - Now());
  if (speedUpModel.LeftTime() <= 0) {
    // Cleared before the notifications, so handlers that ask for the state find the timer stopped.
    speedUpModel.Clear();
    Send(NotifyConst::CMD_SPEED_UP_STOP);
    Send(NotifyConst::CMD_PROFIT_PERSEC_CHANGED);
    Send(NotifyConst::CMD_SPEED_MULTIFY_CHANGED);
  }
  SaveSpeedUpModel();
  Send(NotifyConst::CMD_SPEED_UP_TIME_CHANGED);
}

void MakeUpTimeManager::AddSpeedUpTime() {
  // Only a grant to an idle timer counts as a start; extending a running one posts just the time
  // change at the end.
  if (speedUpModel.LeftTime() <= 0) {
    Send(NotifyConst::CMD_SPEED_UP_START);
    Send(NotifyConst::CMD_PROFIT_PERSEC_CHANGED);
    Send(NotifyConst::CMD_SPEED_MULTIFY_CHANGED);
  }
  // The time left is the last countdown step's, not recomputed first.
  speedUpModel.StartTime = Now();
  // The remaining time is folded into the new length because StartTime has moved to now; the
  // countdown formula then stays valid. With 200 s left the length becomes 350; with 1700 s left,
  // 1850 is cut to 1800.
  speedUpModel.SpeedUpTime = std::min(speedUpModel.LeftTime() + ONCE_SPEED_UP_TIME, MAX_SPEED_UP_TIME);
  speedUpModel.SetLeftTime(speedUpModel.SpeedUpTime);
  // Runs after the new time left is set, as a grant can cross a threshold: going from 200 to 350 s
  // reaches the 300 s milestone.
  CheckReward();
  SaveSpeedUpModel();
  Send(NotifyConst::CMD_SPEED_UP_TIME_CHANGED);
}

bool MakeUpTimeManager::IsSpeedUp() const { return speedUpModel.LeftTime() > 0 && speedUpModel.StartTime > 0; }

void MakeUpTimeManager::CheckReward() {
  for (SpeedUpRewardModel& milestone : speedUpRewardList) {
    // ReachReward lets a milestone fire once until the daily reset, even if the time drops below
    // the threshold and rises again. With 950 s left, both the 300 s and the 900 s milestone are
    // marked if they were not before, each with its own save and notification.
    if (speedUpModel.LeftTime() >= milestone.ReachRewardSeconds() && !milestone.ReachReward) {
      milestone.ReachReward = true;
      SaveRewardList();
      Send(NotifyConst::CMD_SPEED_UP_REACH_REWARD);
    }
  }
}

// The row is chosen by the highest plane level on the board and the column by the milestone. The
// call also stores that column's reward id, so even a mere query changes CurrentRewardID.
const BigNumber& MakeUpTimeManager::GetCurRewardMoney(SpeedUpRewardLevel level) {
  ::UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) throw std::logic_error("The speed-up reward needs the board's planes, which are not built");
  const int planeLevel = planes->MaxPlaneLevel();
  const auto& rows = tables.SpeedUpRewardCoinsDic();
  if (!rows.Contains(planeLevel)) {
    throw std::out_of_range("The speed-up reward table has no row for plane level " + std::to_string(planeLevel));
  }
  const SpeedUpRewardCoinsModel& row = *rows.At(planeLevel);
  switch (level) {
    case SpeedUpRewardLevel::RewardLevel_2:
      currentRewardID = row.RewardId2;
      return row.CoinsNumber2;
    case SpeedUpRewardLevel::RewardLevel_3:
      currentRewardID = row.RewardId3;
      return row.CoinsNumber3;
    default:
      currentRewardID = row.RewardId1;
      return row.CoinsNumber1;
  }
}

void MakeUpTimeManager::GetReward(SpeedUpRewardLevel level) {
  // The taken milestone and the reward's pending record (written when the
  // window is asked for) reach the disk together.
  SaveFlushHold hold;
  for (SpeedUpRewardModel& milestone : speedUpRewardList) {
    if (milestone.RewardLevel == static_cast<int>(level)) milestone.GetReward = true;
  }
  // Has to come before the logging below, which reports the currentRewardID set by this call.
  const BigNumber& coins = GetCurRewardMoney(level);
  auto reward = std::make_shared<RewardMoneyModel>(kRewardSource, coins);
  BoardNeighbours& neighbours = BoardNeighbours::Current();
  neighbours.ShowWindow(Varkel::WindowID::WindowID_ObtainTipViw, std::make_shared<ObtainModel>(ObtainConst::OBTAIN_MONEY, reward));
  neighbours.LogEventByScene("get_speedup_coins", "action", std::to_string(currentRewardID));
  neighbours.TrackSpeedUpGetRewardCoins(currentRewardID);
  SaveRewardList();
}

void MakeUpTimeManager::SaveSpeedUpModel() const {
  NativeDataManager::Instance().SetSpeedUpModel(engine::JsonText::Write(speedUpModel.ToJson()));
}

// Writes the whole list, in order; LoadRewardList replaces the list in memory with it.
void MakeUpTimeManager::SaveRewardList() const {
  engine::Json list = engine::Json::array();
  for (const SpeedUpRewardModel& milestone : speedUpRewardList) list.push_back(milestone.ToJson());
  NativeDataManager::Instance().SetSpeedUpRewardList(engine::JsonText::Write(list));
}
