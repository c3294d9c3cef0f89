/*
 * Keeps the free-diamond offer and its daily count of claims. InitFreeDiamondManager reads the
 * offer from the saved text, TodayFreeTimes refills and reads the count, and RewardDiamond spends
 * one claim and opens the shower. The count and the time stamp live in CommonDataManager;
 * todayFreeTimes is a copy that TodayFreeTimes refreshes and RewardDiamond counts down from, so
 * TodayFreeTimes has to run first.
 */
#include "rewards/FreeDiamondManager.h"

#include <cstdint>
#include <memory>
#include <string>

#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "foundation/RewardAmount.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "online/EventLogger.h"
#include "progression/DiamondAnimModel.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/PendingRewardRecord.h"
#include "rewards/SavedSeconds.h"
#include "ui/GameUIUtils.h"

namespace {

// The saved last time; the epoch when there is none.
std::int64_t LastFreeDiamondSeconds() {
  return SavedSeconds(CommonDataManager::Instance().LastFreeDiamondTime());
}

void StampNow() {
  CommonDataManager::Instance().SetLastFreeDiamondTime(
      std::to_string(GameStateManager::Instance().CurrentUTCTimeSeconds()));
}

}  // namespace

void FreeDiamondManager::InitFreeDiamondManager() {
  // Reset first, so every early return below leaves the offer off with no claims. The new values
  // go into a local model and replace this one only after both checks.
  freeDiamondBonus = FreeDiamondModel{};
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::string text = saved.FreeDiamondBonusStr();
  if (text.empty()) return;
  try {
    const engine::Json json = engine::JsonText::Parse(text);
    FreeDiamondModel model;
    model.enabled = engine::JsonRead::FieldOr<bool>(json, "enabled", false);
    model.free_times = engine::JsonRead::FieldOr<int>(json, "free_times", 0);
    model.reward_diamonds = engine::JsonRead::FieldOr<int>(json, "reward_diamonds", 0);
    // An offer that would take diamonds (or count claims below zero) is off.
    if (!foundation::IsPayableReward(model.reward_diamonds, "the free-diamond offer") ||
        !foundation::IsPayableReward(model.free_times, "the free-diamond offer's claims")) {
      return;
    }
    freeDiamondBonus = model;
  } catch (const engine::JsonError& error) {
    engine::Log::Warning(std::string("The free-diamond offer does not read, so it is off: ") + error.what());
    return;
  }
  // No stamp is written here, so the first TodayFreeTimes call with a synced clock still refills
  // and stamps.
  if (saved.LastFreeDiamondTime().empty()) saved.SetTodayFreeDiamondTimes(freeDiamondBonus.free_times);
}

int FreeDiamondManager::TodayFreeTimes() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  const bool trusted = HasSyncTimeSuccess || DebugManager::Instance().IsTestFreeDiamondDebug();
  // A new date alone is not enough: without a sync or the debug switch the saved count stays. The
  // stamp written with the refill keeps later calls on the same date from refilling again.
  if (!Varkel::TimeUtils::isSameDay(LastFreeDiamondSeconds(), now) && trusted) {
    saved.SetTodayFreeDiamondTimes(freeDiamondBonus.free_times);
    StampNow();
  }
  todayFreeTimes = saved.TodayFreeDiamondTimes();
  return todayFreeTimes;
}

void FreeDiamondManager::RewardDiamond() {
  const int diamonds = freeDiamondBonus.reward_diamonds;
  auto reward = std::make_shared<DiamondAnimModel>(REWARD_REASON, "", diamonds);
  {
    // The spent claim and the diamonds it earned reach the disk together: a
    // kill before the shower lands pays them at the next start.
    SaveFlushHold hold;
    // With 3 claims at the last TodayFreeTimes call, 2 are saved.
    CommonDataManager::Instance().SetTodayFreeDiamondTimes(todayFreeTimes - 1);
    StampNow();
    engine::Json payload = engine::Json::object();
    payload["reason"] = REWARD_REASON;
    payload["count"] = diamonds;
    payload["track"] = "";
    // The id goes into the model before the window opens, tying the shower to the record that
    // holds the same reason and count.
    reward->pendingRewardId = PendingRewardLedger::Instance().Write(PendingRewardRecord::KIND_DIAMONDS, payload);
  }
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DiamondAnimaView, reward);
  EventLogger::LogEventByScene("watch_video_gems", "value", "get");
}
