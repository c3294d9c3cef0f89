/*
 * Reads the live game managers and turns what they hold into the names, counts and short texts of
 * a behaviour record. FillCommon and FillSnapshot write different fields of the same record, so
 * neither replaces the other; both lean on the single-value readers, which can also be called
 * alone. Nothing is cached here, so each call reports the state at that moment. Managers handed
 * out as pointers by InstanceManager may be null and are tested before use, while the singletons
 * reached by reference are used directly.
 */
#include "online/QoBehaviorGameState.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/CurrencyManager.h"
#include "board/ExpManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/MoneyManager.h"
#include "board/UserDataManager.h"
#include "engine/time/DeviceClock.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/LevelDataModel.h"
#include "online/QoBehaviorEventModel.h"
#include "online/RemoteDataManager.h"
#include "progression/PropManager.h"
#include "quests/MSTaskManager.h"
#include "quests/TaskManager.h"
#include "rewards/AirdropManager.h"
#include "rewards/SpinDataManager.h"

namespace {

// The apron cells of the user level: its row's MaxPlaneNum (the VIP cells
// are not part of it). A level without a row has no cells to report.
std::size_t ApronCellCount() {
  InstanceManager& boards = InstanceManager::Instance();
  ::CSVModelManager* tables = boards.CSVModelManager();
  ::ExpManager* experience = boards.ExpManager();
  // ExpManager supplies the level and the table supplies its row, so without either one the cell
  // count is unknown and reads as zero.
  if (tables == nullptr || experience == nullptr) return 0;
  const auto& rows = tables->UserLevelDataList();
  // User levels count from 1 and rows from 0: level 3 reads rows[2], while level 0 gives index -1
  // and is turned away by the range test below.
  const int index = experience->UserLevel() - 1;
  if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[index]) return 0;
  // The clamp must come before the cast, because a negative MaxPlaneNum would become a huge
  // unsigned count and ArponStatus sizes a vector with it.
  return static_cast<std::size_t>(std::max(0, rows[index]->MaxPlaneNum));
}

}  // namespace

std::string QoBehaviorGameState::GetMapStr(std::int32_t sceneId) {
  // Id 1 has no case of its own and reaches "main" through the default, so a newly added scene
  // also reports "main" until it gets a case.
  switch (sceneId) {
    case 0:
      return "arbitrary";
    case 2:
      return "event_space";
    case 3:
      return "event_war";
    case 4:
      return "event_revolution";
    default:
      return "main";
  }
}

std::string QoBehaviorGameState::MapSceneName() {
  return GetMapStr(static_cast<std::int32_t>(LevelManager::Instance().GetCurrentLevel()));
}

std::string QoBehaviorGameState::ArponStatus() {
  const std::size_t cells = ApronCellCount();
  // Every cell starts as empty, so cells without a plane, or all of them when there is no
  // UserDataManager, need no further handling.
  std::vector<std::pair<std::int32_t, bool>> pairs(cells, {0, false});
  if (const ::UserDataManager* planes = InstanceManager::Instance().UserDataManager()) {
    const auto& owned = planes->UserOwnedPlaneDic();
    for (std::size_t cell = 0; cell < cells; ++cell) {
      // The dictionary is keyed by the cell number as decimal text, counted from "0". Both the
      // lookup result and the entry it points to can be null.
      const auto* plane = owned.Find(std::to_string(cell));
      if (plane != nullptr && *plane) pairs[cell] = {(*plane)->OwnedPlaneLevel, (*plane)->IsInPlay};
    }
  }
  // Sorting happens after the cells are read, since the position is the lookup key until then.
  // Only the level is compared: cells with levels 5, 0, 7 come out as 7, 5, 0, whatever their
  // flags.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string text = "[";
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // The comma goes before each pair but the first, so no trailing comma appears and zero cells
    // give "[]".
    if (i > 0) text += ",";
    text += "{" + std::to_string(pairs[i].first) + ":" + (pairs[i].second ? "true" : "false") + "}";
  }
  return text + "]";
}

std::string QoBehaviorGameState::UserTypeName() {
  const RemoteDataManager& remote = RemoteDataManager::Instance();
  // The order decides: a player for whom both tests hold is reported as "money_user".
  if (remote.IsMoneyUser) return "money_user";
  if (remote.IsLadyUser()) return "lady_user";
  return "good_user";
}

std::int32_t QoBehaviorGameState::MedalCount() {
  const ::PropManager* cards = InstanceManager::Instance().PropManager();
  return cards != nullptr ? cards->GetCurrentMedalCount() : 0;
}

std::string QoBehaviorGameState::FreeAirdropStatusName() {
  const ::AirdropManager* airdrops = InstanceManager::Instance().AirdropManager();
  const FreeAirdropStatus status =
      airdrops != nullptr ? airdrops->CurFreeAirdropStatus() : FreeAirdropStatus::countdown;
  switch (status) {
    case FreeAirdropStatus::free_to_claim:
      return "free_to_claim";
    case FreeAirdropStatus::ad_to_claim:
      return "ad_to_claim";
    // This state shares the return after the switch, which also guarantees a result for a value
    // that matches no case.
    case FreeAirdropStatus::countdown:
      break;
  }
  return "countdown";
}

std::string QoBehaviorGameState::CardsStatus() {
  ::PropManager* cards = InstanceManager::Instance().PropManager();
  // Without a manager, a default CardStatus is serialised, so the field still has the usual JSON
  // form.
  return cards != nullptr ? cards->CurCardStatus().ToJsonText() : CardStatus().ToJsonText();
}

std::int32_t QoBehaviorGameState::SpinRemainTimes() {
  const ::SpinDataManager* spin = InstanceManager::Instance().SpinDataManager();
  return spin != nullptr ? spin->TodayFreeSpinTimes() : 0;
}

void QoBehaviorGameState::FillCommon(QoEventSystem::QoBehaviorEventModel& record) {
  const CommonDataManager& saved = CommonDataManager::Instance();
  record.is_member = saved.IsVip() ? "True" : "False";
  record.current_gems = CurrencyManager::Instance().DiamondCount();
  const ::UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  record.current_plane_level = planes != nullptr ? planes->MaxPlaneLevel() : 0;
  record.map = MapSceneName();
  // Milliseconds are cut to whole seconds before subtracting, so the first-enter time must be in
  // seconds too: 90500 ms now and a first entry at 30 give 60.
  record.retention_time = engine::DeviceClock::Current().UtcMillis() / 1000 - saved.FirstEnterTime();
  record.user_type = UserTypeName();
  record.user_eventdata_group = saved.QoEventPercentNum();
}

void QoBehaviorGameState::FillSnapshot(QoEventSystem::QoBehaviorEventModel& record) {
  InstanceManager& boards = InstanceManager::Instance();
  // With no MoneyManager both coin fields keep whatever the record already held, rather than being
  // set to zero; the speed-up time below behaves the same way.
  if (::MoneyManager* coins = boards.MoneyDataManager()) {
    record.current_money_amount = coins->CurrentUserMoney().number;
    record.current_money_unit = coins->CurrentUserMoney().units;
  }
  if (const ::MakeUpTimeManager* speedUp = boards.MakeUpTimeManager()) {
    record.speed_remain_time = static_cast<std::int32_t>(speedUp->SpeedUpModel().LeftTime());
  }
  record.spin_remain_times = SpinRemainTimes();
  record.unclaimed_quest_count = TaskManager::Instance().UnreadDailyQuestsMessageCount();
  record.free_airdrop_status = FreeAirdropStatusName();
  record.cards_status = CardsStatus();
  const MSTaskManager& tasks = MSTaskManager::Instance();
  record.unclaimed_dailyquests_count = tasks.DailyTasksOnRewardingCount();
  record.unclaimed_achievement_count = tasks.AchieveTasksOnRewardingCount();
  record.arpon_status = ArponStatus();
}
