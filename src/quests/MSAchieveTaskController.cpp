/*
 * Keeps at most one current link for each chain of achievement tasks and moves it from ongoing to
 * rewarding to finished. Events from the board reach DoTask or OnRankUpdate, which update progress
 * and call Reach once a goal is met; GetAchieveReward pays and puts the chain's next link in the
 * same place. A link whose plane level is not reached yet waits in unreachedAcceptLevelTasks until
 * OnMaxPlaneLevelChanged opens it. The list is saved as text after changes, and the message count
 * follows the links whose reward is unclaimed.
 */
#include "quests/MSAchieveTaskController.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "board/CalculateMoneyUtil.h"
#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "foundation/SplitText.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/EntranceHelper.h"
#include "progression/PropManager.h"
#include "quests/MSAchieveTaskNameConst.h"
#include "social/RankType.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using Names = MSAchieveTaskNameConst;

std::int64_t Now() { return GameStateManager::Instance().CurrentUTCTimeSeconds(); }

bool IsCardName(const std::string& name) {
  return name == Names::TRACK_CARD || name == Names::DISCOUNT_CARD || name == Names::OFFLINE_CARD;
}

bool IsCoinName(const std::string& name) { return name == Names::PER_PROFIT_SEC || name == Names::TOTAL_EARNINGS; }

std::int32_t CardLevel(const std::string& name) {
  PropManager* cards = InstanceManager::Instance().PropManager();
  if (cards == nullptr) return 0;
  // Any other name falls through to the offline card, so callers must check IsCardName first.
  const PropType type = name == Names::TRACK_CARD      ? PropType::TrackProfitUp
                        : name == Names::DISCOUNT_CARD ? PropType::PlaneDiscount
                                                       : PropType::OfflineTimeUp;
  return cards->GetCurrentMaxCardLevel(type);
}

// "number#units" as a coin amount; none for other text.
std::optional<BigNumber> CoinGoal(const std::string& text) {
  const auto parts = foundation::SplitText(text, '#');
  if (parts.size() != 2) return std::nullopt;
  double number = 0.0;
  std::int32_t units = 0;
  const auto [numberEnd, numberError] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), number);
  const auto [unitsEnd, unitsError] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), units);
  // Both parts must be read to their last character: "1.5#3" gives 1.5 with units 3, while
  // "1.5#3x" gives no goal.
  if (numberError != std::errc() || unitsError != std::errc() || numberEnd != parts[0].data() + parts[0].size() ||
      unitsEnd != parts[1].data() + parts[1].size()) {
    return std::nullopt;
  }
  BigNumber goal;
  goal.SetNumber(number, units);
  return goal;
}

// The board's live amount that a coin goal is compared with.
BigNumber LiveAmount(const std::string& name) {
  if (name == Names::PER_PROFIT_SEC) return CalculateMoneyUtil::GetTotalProfitPerSec();
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  return money != nullptr ? money->TotalUserMoney() : BigNumber();
}

}  // namespace

MSAchieveTaskController::MSAchieveTaskController(MSTaskTables tables)
    : tables(std::move(tables)),
      maxPlaneLevel(NativeDataManager::Instance().MaxPlaneLevelEverShow()) {
  ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT = 8000;
  // The count and maxPlaneLevel must be set before the list is loaded, since loading adds to the
  // one and compares rows with the other.
  msAchieveTasksCompleteMessageCount = 0;
  InitAchieveOngingTaskItem();
}

void MSAchieveTaskController::InitAchieveOngingTaskItem() {
  const std::string text = NativeDataManager::Instance().MSOnGoingAchieveTaskItemStr();
  std::optional<std::vector<MSTaskSaveModel>> saved = MSTaskSaveModel::ListFromText(text, LIST_KEY);
  std::set<std::string> known;
  onGoingAchieveTaskItems.clear();
  if (saved && !saved->empty()) {
    onGoingAchieveTaskItems = std::move(*saved);
    std::vector<bool> dropped(onGoingAchieveTaskItems.size(), false);
    for (std::size_t i = 0; i < onGoingAchieveTaskItems.size(); ++i) {
      MSTaskSaveModel& task = onGoingAchieveTaskItems[i];
      known.insert(task.unique_type);
      if (!tables.Row(task.task_current_id)) {
        dropped[i] = true;
      } else if (task.Status() == MSTaskStatus::onRewarding) {
        SetCount(msAchieveTasksCompleteMessageCount + 1);
      } else if (task.Status() == MSTaskStatus::onFinished) {
        // A claimed link stays in the saved list while its next row is locked. Trying again here
        // moves it on if the level now allows, and otherwise puts the row back among the waiting
        // ones, which the saved text does not hold.
        if (std::optional<MSTaskSaveModel> next = GetNextAchieveTaskItem(task)) onGoingAchieveTaskItems[i] = *next;
      }
    }
    std::size_t index = 0;
    // The lambda captures index by reference, so the count runs on through the list and each item
    // meets its own flag.
    std::erase_if(onGoingAchieveTaskItems, [&](const MSTaskSaveModel&) { return dropped[index++]; });
  }
  // Chains of the table that the list does not hold yet (all of them on a
  // new board) start with their first link.
  for (const auto& [uniqueType, rows] : tables.classifiedDic) {
    if (rows.empty() || rows.front()->task_type == 1 || known.count(uniqueType) != 0) continue;
    if (std::optional<MSTaskSaveModel> first = BuildBeginTaskItem(*rows.front())) onGoingAchieveTaskItems.push_back(*first);
  }
  SaveMSOnGoingTaskItems();
}

std::optional<MSTaskSaveModel> MSAchieveTaskController::BuildBeginTaskItem(const MSTaskInfoModel& row) {
  const std::string uniqueType = MSTaskTables::UniqueTypeOf(row);
  // The row is parked rather than lost: with level 9 and task_accept_level 12, no link is made
  // until OnMaxPlaneLevelChanged reports 12 or more.
  if (maxPlaneLevel < row.task_accept_level) {
    unreachedAcceptLevelTasks.emplace(uniqueType, row.task_ID);
    return std::nullopt;
  }
  MSTaskSaveModel task;
  task.unique_type = uniqueType;
  task.task_name = row.task_name;
  // Ranks improve downwards, so a rank chain starts from NEW_RANK_PROGRESS and a real rank below
  // that replaces it. Cards start from the level already owned, and the rest from 0.
  task.task_current_progress =
      uniqueType == ACHIEVE_UNIQUE_TYPE ? NEW_RANK_PROGRESS : (IsCardName(row.task_name) ? CardLevel(row.task_name) : 0);
  task.SetStatus(MSTaskStatus::onGoing);
  task.task_begin_time = Now();
  task.task_current_id = row.task_ID;
  if (IsCardName(row.task_name) && GoalMet(task, row)) Reach(task);
  return task;
}

std::optional<MSTaskSaveModel> MSAchieveTaskController::GetNextAchieveTaskItem(const MSTaskSaveModel& task) {
  const auto next = tables.NextRow(task.task_current_id, task.unique_type);
  if (!next) return std::nullopt;
  return LinkAfter(task, *next);
}

std::optional<MSTaskSaveModel> MSAchieveTaskController::LinkAfter(const MSTaskSaveModel& task,
                                                                   const MSTaskInfoModel& row) {
  std::optional<MSTaskSaveModel> link = BuildBeginTaskItem(row);
  if (!link) return std::nullopt;
  // Progress carries over along the chain. If a plane goal was 5 and 7 were made before the claim,
  // the next link starts at 7, so the goals of a chain work as running totals.
  link->task_current_progress = task.task_current_progress;
  if (link->task_name == Names::RANK_GLORY) {
    // The carried rank already meets the goal, whatever the status.
    const std::optional<std::int64_t> goal = MSTaskTables::Leading(row.task_complete_condition);
    if (goal && *goal >= link->task_current_progress && link->Status() == MSTaskStatus::onGoing) Reach(*link);
  } else if (link->Status() == MSTaskStatus::onGoing && GoalMet(*link, row)) {
    // BuildBeginTaskItem may already have reached a card link; the status test keeps it from being
    // counted twice.
    Reach(*link);
  }
  return link;
}

bool MSAchieveTaskController::GoalMet(const MSTaskSaveModel& task, const MSTaskInfoModel& row) const {
  const std::string& name = row.task_name;
  if (name == Names::GET_PLANE) {
    const auto goal = MSTaskTables::Pair(row.task_complete_condition);
    return goal && task.task_current_progress >= goal->second;
  }
  if (IsCoinName(name)) {
    std::optional<BigNumber> goal = CoinGoal(row.task_complete_condition);
    // Coin tasks keep no progress of their own; the board's amount is read at the moment of the
    // test.
    BigNumber live = LiveAmount(name);
    return goal && live.IsBiggerThan(*goal);
  }
  if (IsCardName(name)) {
    const auto goal = MSTaskTables::Leading(row.task_complete_condition);
    return goal && task.task_current_progress >= *goal;
  }
  if (name == Names::RANK_GLORY) {
    const auto goal = MSTaskTables::Leading(row.task_complete_condition);
    // A smaller rank is better, so the comparison is turned round: rank 90 meets a goal of 100.
    return goal && task.task_current_progress <= *goal;
  }
  return false;
}

void MSAchieveTaskController::Reach(MSTaskSaveModel& task) {
  task.SetStatus(MSTaskStatus::onRewarding);
  task.task_complete_time = Now();
  SetCount(msAchieveTasksCompleteMessageCount + 1);
}

void MSAchieveTaskController::SetCount(std::int32_t count) {
  // Changes to the count after construction go through here, so that the notification goes out
  // with each of them.
  msAchieveTasksCompleteMessageCount = count;
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG);
}

bool MSAchieveTaskController::IsTaskTypeFinished(const MSTaskSaveModel& task) const {
  // A last link that waits for its reward counts as finished too, so DoTask leaves it alone; a
  // link with a successor keeps counting for the next one.
  if (tables.NextRow(task.task_current_id, task.unique_type)) return false;
  return task.Status() != MSTaskStatus::onGoing;
}

bool MSAchieveTaskController::IsTaskItemLocked(const MSTaskSaveModel& task) const {
  // OnRankUpdate stores only counts that reach the threshold, so a later smaller count does not
  // lock the task again.
  return task.unique_type == ACHIEVE_UNIQUE_TYPE && achievementsTotalPlayerCount < ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT;
}

std::int32_t MSAchieveTaskController::AchievePlaneTaskNeedNum(const MSTaskInfoModel& infoModel) const {
  // 0 stands both for a task of another kind and for a condition that can't be read.
  if (infoModel.task_name != Names::GET_PLANE) return 0;
  const auto goal = MSTaskTables::Pair(infoModel.task_complete_condition);
  return goal ? static_cast<std::int32_t>(goal->second) : 0;
}

BigNumber MSAchieveTaskController::AchieveEaingsTaskNeedNum(const MSTaskInfoModel& infoModel) const {
  if (!IsCoinName(infoModel.task_name)) return BigNumber();
  return CoinGoal(infoModel.task_complete_condition).value_or(BigNumber());
}

void MSAchieveTaskController::OnNewPlaneCreated(std::int32_t planeLevel) { DoTask(Names::GET_PLANE, planeLevel); }
// The level is unused for coin tasks, which read the live amount instead.
void MSAchieveTaskController::TotalProfitPerSecChange() { DoTask(Names::PER_PROFIT_SEC, 0); }
void MSAchieveTaskController::TotalEarningsChange() { DoTask(Names::TOTAL_EARNINGS, 0); }
void MSAchieveTaskController::TrackCardLevelUp(std::int32_t cardLevel) { DoTask(Names::TRACK_CARD, cardLevel); }
void MSAchieveTaskController::DiscountCardLevelUp(std::int32_t cardLevel) { DoTask(Names::DISCOUNT_CARD, cardLevel); }
void MSAchieveTaskController::OfflineCardLevelUp(std::int32_t cardLevel) { DoTask(Names::OFFLINE_CARD, cardLevel); }

void MSAchieveTaskController::DoTask(const std::string& taskName, std::int32_t level) {
  for (MSTaskSaveModel& task : onGoingAchieveTaskItems) {
    if (task.task_name != taskName || IsTaskTypeFinished(task)) continue;
    const auto row = tables.Row(task.task_current_id);
    if (!row) continue;
    const bool running = task.Status() == MSTaskStatus::onGoing;
    if (taskName == Names::GET_PLANE) {
      const auto goal = MSTaskTables::Pair(row->task_complete_condition);
      // The first number is the exact plane level, the second how many are needed; a plane of
      // another level is not counted.
      if (!goal || level != goal->first) continue;
      // Counted even after the goal is reached, because LinkAfter hands the surplus to the next
      // link.
      ++task.task_current_progress;
      if (running && task.task_current_progress >= goal->second) Reach(task);
    } else if (IsCoinName(taskName)) {
      if (running && GoalMet(task, *row)) Reach(task);
    } else if (IsCardName(taskName)) {
      task.task_current_progress = level;
      if (running && GoalMet(task, *row)) Reach(task);
    }
  }
  SaveMSOnGoingTaskItems();
}

void MSAchieveTaskController::OnRankUpdate(std::int32_t rankType, std::int64_t rank, std::int64_t totalPlayCount) {
  if (totalPlayCount < ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT) return;
  // Capped so that the 64-bit count fits the 32-bit field.
  achievementsTotalPlayerCount = static_cast<std::int32_t>(std::min<std::int64_t>(totalPlayCount, NEW_RANK_PROGRESS));
  if (rankType != static_cast<std::int32_t>(RankType::Permanent)) return;
  // An unranked player (0 or below) has no rank to record.
  if (rank <= 0) return;
  const auto task = std::find_if(onGoingAchieveTaskItems.begin(), onGoingAchieveTaskItems.end(),
                                 [](const MSTaskSaveModel& item) { return item.task_name == Names::RANK_GLORY; });
  if (task != onGoingAchieveTaskItems.end() && !IsTaskTypeFinished(*task)) {
    // Only the best rank is kept: after 90, a fall to 150 leaves 90. Being below the stored value
    // also makes the narrowing cast fit.
    if (rank < task->task_current_progress) task->task_current_progress = static_cast<std::int32_t>(rank);
    const auto row = tables.Row(task->task_current_id);
    if (row && task->Status() == MSTaskStatus::onGoing && GoalMet(*task, *row)) Reach(*task);
  }
  SaveMSOnGoingTaskItems();
}

void MSAchieveTaskController::OnMaxPlaneLevelChanged(std::int32_t nowMaxPlaneLevel) {
  // BuildBeginTaskItem compares with this field, so it must change first; otherwise the opened row
  // would go back among the waiting ones while the loop walks them.
  maxPlaneLevel = nowMaxPlaneLevel;
  bool changed = false;
  for (auto waiting = unreachedAcceptLevelTasks.begin(); waiting != unreachedAcceptLevelTasks.end();) {
    const auto row = tables.Row(waiting->second);
    if (row && nowMaxPlaneLevel < row->task_accept_level) {
      ++waiting;
      continue;
    }
    // Copied because erase destroys the entry that waiting points to.
    const std::string uniqueType = waiting->first;
    waiting = unreachedAcceptLevelTasks.erase(waiting);
    if (!row) continue;
    // The waiting row takes the place of its chain's claimed link, or
    // starts the chain.
    const auto claimed = std::find_if(onGoingAchieveTaskItems.begin(), onGoingAchieveTaskItems.end(),
                                      [&uniqueType](const MSTaskSaveModel& item) { return item.unique_type == uniqueType; });
    if (claimed != onGoingAchieveTaskItems.end()) {
      if (std::optional<MSTaskSaveModel> link = LinkAfter(*claimed, *row)) {
        *claimed = *link;
        changed = true;
      }
    } else if (std::optional<MSTaskSaveModel> first = BuildBeginTaskItem(*row)) {
      onGoingAchieveTaskItems.push_back(*first);
      changed = true;
    }
  }
  if (changed) SaveMSOnGoingTaskItems();
}

void MSAchieveTaskController::GetAchieveReward(const MSTaskSaveModel& claimedTaskItem,
                                               const NewTaskCallback& onNewTaskCallback) {
  const auto task = std::find_if(onGoingAchieveTaskItems.begin(), onGoingAchieveTaskItems.end(),
                                 [&claimedTaskItem](const MSTaskSaveModel& item) {
                                   return item.unique_type == claimedTaskItem.unique_type &&
                                          item.task_current_id == claimedTaskItem.task_current_id;
                                 });
  // Only a link waiting for its reward pays out, so a second claim of the same link does nothing.
  if (task == onGoingAchieveTaskItems.end() || task->Status() != MSTaskStatus::onRewarding) return;
  // The claim and the record of its reward reach the disk together.
  SaveFlushHold hold;
  task->SetStatus(MSTaskStatus::onFinished);
  SetCount(msAchieveTasksCompleteMessageCount - 1);
  if (const auto row = tables.Row(task->task_current_id)) {
    if (!mSRewardinfoController) mSRewardinfoController.emplace();
    mSRewardinfoController->GetMSTaskReward(*row, false, row->reward_type);
    EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::complete_achievement;
  }
  std::optional<MSTaskSaveModel> next = GetNextAchieveTaskItem(*task);
  if (next) *task = *next;
  // next is empty when the chain is over or its next row is still locked; the finished link then
  // stays in the list and marks where the chain stands.
  if (onNewTaskCallback) onNewTaskCallback(next);
  SaveMSOnGoingTaskItems();
}

void MSAchieveTaskController::SaveMSOnGoingTaskItems() const {
  // The full list is written as one text, so links that did not change are written as well.
  NativeDataManager::Instance().SetMSOnGoingAchieveTaskItemStr(MSTaskSaveModel::ListToText(onGoingAchieveTaskItems));
}
