/*
 * Draws, loads, counts and pays out one board's daily tasks, with the list in memory as the
 * working copy and NativeDataManager holding its saved form. CheckDailyTask settles which list is
 * in force; progress reports then find their task by unique type, raise its count and pass it to
 * Reach once its goal is met. GetDailyReward accepts just the tasks marked claimable. The
 * claimable count is kept beside the list, so a status change to or from onRewarding has to go
 * with a SetCount call, or with a recount as in CheckDailyTask.
 */
#include "quests/MSDailyTaskController.h"

#include <algorithm>
#include <set>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "foundation/RandomUtil.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/EntranceHelper.h"
#include "progression/PropManager.h"
#include "quests/MedalSystemRewardInfoController.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

std::int64_t Now() { return GameStateManager::Instance().CurrentUTCTimeSeconds(); }

bool AllCardsAtTheTop() {
  PropManager* cards = InstanceManager::Instance().PropManager();
  return cards != nullptr && cards->AllCardsIsMaxCardLevel();
}

// Distinct kinds drawn uniformly from [first, last] until `count` are held.
std::vector<std::int32_t> DrawKinds(std::int32_t first, std::int32_t last, std::size_t count, bool skipCardUpgrades) {
  std::vector<std::int32_t> kinds;
  // Ends only if the range holds enough kinds: 1 to 5 without kind 3 leaves four for three places,
  // and 11 to 14 gives four for two.
  while (kinds.size() < count) {
    const std::int32_t kind = RandomUtil::GetRandomNumber(first, last + 1);
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
    if (skipCardUpgrades && kind == MSDailyTaskController::UPGRADE_CARD_SUB_TYPE) continue;
    kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

MSDailyTaskController::MSDailyTaskController(MSTaskTables tables) : tables(std::move(tables)) {
  msDailyTasksCompleteMessageCount = 0;
  // Read before CheckDailyTask, which compares this time with the clock to tell whether the day
  // has changed.
  lastDailyTaskSaveTime = NativeDataManager::Instance().MSLastDailyTasksSaveTime();
  CheckDailyTask();
  // A list loaded from disk may have lost records without a row; this writes the trimmed list
  // back.
  Save();
}

void MSDailyTaskController::CheckDailyTask() {
  const std::int64_t now = Now();
  const std::string text = NativeDataManager::Instance().MSOnGoingDailyTaskItemStr();
  if (text.empty()) {
    DrawNewSet(now);
  } else if (Varkel::TimeUtils::IsNextDay(lastDailyTaskSaveTime, now)) {
    DrawNewSet(now);
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_REFRESH_DAILY_TASK);
  } else if (!listInMemory) {
    if (auto saved = MSTaskSaveModel::ListFromText(text, LIST_KEY)) {
      onGoingDailyTaskItems = std::move(*saved);
      // A record whose row is gone has nothing to count or show.
      std::erase_if(onGoingDailyTaskItems, [this](const MSTaskSaveModel& task) { return !tables.Row(task.task_current_id); });
      // From here on memory is ahead of the loaded text, so later checks on the same day skip
      // loading and only recount.
      listInMemory = true;
    } else {
      DrawNewSet(now);
    }
  }
  // Counted again from the list, so a set replaced with claimable tasks on
  // it leaves no count behind.
  std::int32_t claimable = 0;
  for (const MSTaskSaveModel& task : onGoingDailyTaskItems) {
    if (task.Status() == MSTaskStatus::onRewarding) ++claimable;
  }
  if (claimable != msDailyTasksCompleteMessageCount) SetCount(claimable);
}

// Clears first because the draw appends. The claimable count is not touched here; CheckDailyTask
// recounts it afterwards.
void MSDailyTaskController::DrawNewSet(std::int64_t now) {
  onGoingDailyTaskItems.clear();
  listInMemory = true;
  lastDailyTaskSaveTime = now;
  NativeDataManager::Instance().SetMSLastDailyTasksSaveTime(now);
  InitDailyTaskItems();
  Save();
}

void MSDailyTaskController::InitDailyTaskItems() {
  // The card-upgrade kind is skipped when all cards are at their top level, as no upgrade could
  // then count toward it.
  const std::vector<std::int32_t> board = DrawKinds(1, 5, 3, AllCardsAtTheTop());
  const std::vector<std::int32_t> rewards = DrawKinds(11, 14, 2, false);
  for (std::int32_t kind : board) CreatOnGoingDailyTaskItems(kind);
  for (std::int32_t kind : rewards) CreatOnGoingDailyTaskItems(kind);
}

// Takes a group's first row as the task. A kind with no daily group adds nothing, so the set can
// hold fewer than five.
void MSDailyTaskController::CreatOnGoingDailyTaskItems(std::int32_t kind) {
  for (const auto& [uniqueType, rows] : tables.classifiedDic) {
    if (rows.empty()) continue;
    const MSTaskInfoModel& first = *rows.front();
    if (first.task_type == 1 && first.task_subtype == kind) onGoingDailyTaskItems.push_back(BuildBeginTaskItem(first));
  }
}

void MSDailyTaskController::CreatAllOnGoingDailyTaskItems() {
  for (const auto& [uniqueType, rows] : tables.classifiedDic) {
    if (!rows.empty() && rows.front()->task_type == 1) onGoingDailyTaskItems.push_back(BuildBeginTaskItem(*rows.front()));
  }
  Save();
}

MSTaskSaveModel MSDailyTaskController::BuildBeginTaskItem(const MSTaskInfoModel& row) {
  const std::string uniqueType = MSTaskTables::UniqueTypeOf(row);
  // Building this task also overwrites the saved goal. With a row of level 12 and count 3 the text
  // is "12#3"; with no row it is saved empty, which GetPlaneGoal reads as no goal, so an earlier
  // draw's goal does not linger.
  if (uniqueType == DAILY_GET_PLANE_UNIQUE_TYPE) {
    const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
    const std::int32_t top = planes != nullptr ? planes->MaxPlaneLevel() : 1;
    std::string goal;
    if (const auto* need = tables.needPlaneDic.Find(top)) {
      goal = std::to_string((*need)->needPlaneLevel) + "#" + std::to_string((*need)->needPlaneNum);
    } else {
      engine::Log::Error("TaskNeedPlane has no row for plane level " + std::to_string(top) +
                         "; the get-plane task counts nothing");
    }
    NativeDataManager::Instance().SetMSDailyTaskGetPlaneCompleteCondition(goal);
  }
  MSTaskSaveModel task;
  task.unique_type = uniqueType;
  task.task_name = row.task_name;
  task.task_current_progress = 0;
  task.SetStatus(MSTaskStatus::onGoing);
  task.task_begin_time = Now();
  task.task_current_id = row.task_ID;
  return task;
}

// A claimable or claimed task is complete only if its row is the last in its group; with a next
// row it goes on counting reports.
bool MSDailyTaskController::IsTaskCompleted(const MSTaskSaveModel& task) const {
  if (tables.NextRow(task.task_current_id, task.unique_type)) return false;
  return task.Status() != MSTaskStatus::onGoing;
}

// Expects a task that is still onGoing, since each call adds one to the count, and leaves saving
// to the caller.
void MSDailyTaskController::Reach(MSTaskSaveModel& task) {
  task.SetStatus(MSTaskStatus::onRewarding);
  task.task_complete_time = Now();
  SetCount(msDailyTasksCompleteMessageCount + 1);
}

void MSDailyTaskController::OnDoingDailyTask(const std::string& taskId, std::int32_t number) {
  const auto task = std::find_if(onGoingDailyTaskItems.begin(), onGoingDailyTaskItems.end(),
                                 [&taskId](const MSTaskSaveModel& item) { return item.unique_type == taskId; });
  if (task == onGoingDailyTaskItems.end() || IsTaskCompleted(*task)) return;
  task->task_current_progress += number;
  const auto row = tables.Row(task->task_current_id);
  const std::optional<std::int64_t> goal = row ? MSTaskTables::Leading(row->task_complete_condition) : std::nullopt;
  // The status test stops a task that is already claimable from raising the count again. A row
  // with no readable goal counts on without being reached.
  if (goal && task->task_current_progress >= *goal && task->Status() == MSTaskStatus::onGoing) Reach(*task);
  Save();
}

std::optional<std::pair<std::int64_t, std::int64_t>> MSDailyTaskController::GetPlaneGoal() const {
  const std::string text = NativeDataManager::Instance().MSDailyTaskGetPlaneCompleteCondition();
  if (text.empty()) return std::nullopt;
  auto goal = MSTaskTables::Pair(text);
  if (!goal) {
    engine::Log::Error(std::string("The saved get-plane goal (\"") + GET_PLANE_GOAL_KEY + "\") \"" + text +
                       "\" is not level#count; the task counts nothing");
  }
  return goal;
}

void MSDailyTaskController::OnDoingDailyGetPlaneTask(const std::string& taskId, std::int32_t planelevel) {
  for (MSTaskSaveModel& task : onGoingDailyTaskItems) {
    if (task.unique_type != taskId || IsTaskCompleted(task)) continue;
    const auto goal = GetPlaneGoal();
    // Only planes of exactly the goal level count: with "12#3", levels 11 and 13 change nothing
    // and the third plane of level 12 makes the task claimable.
    if (!goal || planelevel != goal->first) continue;
    ++task.task_current_progress;
    if (task.task_current_progress >= goal->second && task.Status() == MSTaskStatus::onGoing) Reach(task);
    Save();
  }
}

void MSDailyTaskController::GetDailyReward(const MSTaskSaveModel& claimedTaskItem, const ClaimCallback& claimDailyTask) {
  const auto task = std::find_if(onGoingDailyTaskItems.begin(), onGoingDailyTaskItems.end(),
                                 [&claimedTaskItem](const MSTaskSaveModel& item) {
                                   return item.unique_type == claimedTaskItem.unique_type &&
                                          item.task_current_id == claimedTaskItem.task_current_id;
                                 });
  // Tests the task on the list, not the caller's copy, so a second claim of the same task finds
  // onFinished and stops here.
  if (task == onGoingDailyTaskItems.end() || task->Status() != MSTaskStatus::onRewarding) return;
  // The claim and the record of its reward reach the disk together.
  SaveFlushHold hold;
  task->SetStatus(MSTaskStatus::onFinished);
  SetCount(msDailyTasksCompleteMessageCount - 1);
  // The callback runs before the reward, and `task` still points into the list afterwards, so it
  // must not replace or resize that list.
  if (claimDailyTask) claimDailyTask(true);
  MedalSystemRewardInfoController rewards;
  const auto row = tables.Row(task->task_current_id);
  if (row && !row->reward_ID.empty()) {
    EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::complete_dailyquests;
    rewards.GetMSTaskReward(*row, true, row->reward_type);
  }
  Save();
}

void MSDailyTaskController::SetCount(std::int32_t count) {
  msDailyTasksCompleteMessageCount = count;
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG);
}

void MSDailyTaskController::Save() const {
  NativeDataManager::Instance().SetMSOnGoingDailyTaskItemStr(MSTaskSaveModel::ListToText(onGoingDailyTaskItems));
}
