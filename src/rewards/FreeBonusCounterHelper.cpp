/*
 * Restores the saved free bonus, ends it when its time is up, draws the wait before the next
 * flying bonus and announces profit changes. Construction does the restoring; afterwards
 * FreeBonusCounter calls the check and asks for new waits. State is always written before a
 * notification, since listeners read it back.
 */
#include "rewards/FreeBonusCounterHelper.h"

#include <string>

#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/core/Log.h"
#include "foundation/RandomUtil.h"
#include "foundation/save/NativeDataManager.h"
#include "rewards/FreeBonusType.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

FreeBonusCounterHelper::FreeBonusCounterHelper() { InitFreeBonus(); }

void FreeBonusCounterHelper::InitFreeBonus() {
  NativeDataManager& saves = NativeDataManager::Instance();
  const std::string text = saves.CurrentFreeBonus();
  if (text.empty()) return;
  GameStateManager& state = GameStateManager::Instance();
  std::string problem;
  const std::optional<FreeBonusSaveModel> saved = FreeBonusSaveModel::FromText(text, &problem);
  if (!saved) {
    // Read as no bonus; the text stays until the next bonus is saved.
    engine::Log::Error("The saved \"current_free_bonus\" cannot be read (" + problem + "); it reads as no bonus");
    return;
  }
  // Strictly less: a bonus of 60 seconds started at 1000 is restored at 1059 but dropped at 1060,
  // when the saved text is cleared and a reset record becomes current.
  if (state.CurrentUTCTimeSeconds() - saved->StartTime < saved->Time) {
    state.SetCurrentFreeBonus(*saved);
    FreeBonusStatusChange(saved->Type);
    return;
  }
  saves.SetCurrentFreeBonus("");
  FreeBonusSaveModel reset = *saved;
  reset.ResetFreeBonus();
  state.SetCurrentFreeBonus(reset);
}

int FreeBonusCounterHelper::UpdateFreeBonusInterval() {
  NextShowFreeBonusInterval = DebugManager::Instance().IsOn(DebugName::FreeBonus_Debug_4)
                                  ? DEBUG_INTERVAL
                                  : RandomUtil::GetRandomNumber(MIN_INTERVAL, MAX_INTERVAL);
  return NextShowFreeBonusInterval;
}

void FreeBonusCounterHelper::CheckFreeBonusIsValid() {
  GameStateManager& state = GameStateManager::Instance();
  FreeBonusSaveModel running = state.CurrentFreeBonus();
  if (!running.IsProfitType()) return;
  const std::int64_t elapsed = state.CurrentUTCTimeSeconds() - running.StartTime;
  // Here the last second still counts: the same bonus runs on at 1060 and ends at 1061.
  if (elapsed <= static_cast<std::int64_t>(running.Time)) return;
  running.ResetFreeBonus();
  state.SetCurrentFreeBonus(running);
  // Passes the profit type outright because the record has just been reset and its own Type may no
  // longer pass the filter in FreeBonusStatusChange.
  FreeBonusStatusChange(static_cast<int>(FreeBonusType::ProfitType));
}

void FreeBonusCounterHelper::FreeBonusStatusChange(int type) {
  if (type != static_cast<int>(FreeBonusType::ProfitType)) return;
  Varkel::NotificationController& bus = Varkel::NotificationController::Instance();
  bus.SendNotification(NotifyConst::CMD_FREE_BONUS_PROFIT_CHANGE);
  bus.SendNotification(NotifyConst::CMD_PROFIT_MULTIFY_CHANGED);
}
