/*
 * Keeps the list of running quests: builds it from the saved list and the config rows, moves it on
 * with game events, and swaps a claimed quest for the next row of its chain. Init comes first,
 * since the event handlers return at once until it has run. A handler finds its quests by unique
 * type, changes their progress, calls Reach when a goal is met, then writes the whole list out
 * through UpdateOngoingTaskItems. Chains held back by plane level wait in
 * _unreachedAcceptLevelTasks until OnMaxPlaneLevelChanged can start them.
 */
#include "quests/TaskManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/time/DeviceClock.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "social/EventManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

constexpr const char* kListKey = "ongoing_task_items";

// Accepts the text only if all of it is one number: "12" gives 12, while "12a", " 12", empty text
// and values beyond 32 bits give none.
std::optional<std::int32_t> Whole(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Both ends are included: Range(10, 15) gives the six types "2|10" to "2|15". The strings must
// match UniqueTypeOf exactly, as quests are found by comparing them.
std::vector<std::string> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::string> types;
  for (std::int32_t subtype = first; subtype <= last; ++subtype) types.push_back("2|" + std::to_string(subtype));
  return types;
}

}  // namespace

TaskManager::Tables TaskManager::Tables::FromRows(const CSVModelManager::RowList<TaskConfig>& rows) {
  Tables tables;
  for (const auto& row : rows) {
    tables.byId.Set(row->task_id, row);
    // Appending keeps file order, which matters because the first row of a group is the one that
    // starts its chain.
    tables.byType[UniqueTypeOf(*row)].push_back(row);
  }
  return tables;
}

std::string TaskManager::UniqueTypeOf(const TaskConfig& row) {
  return std::to_string(row.task_type) + "|" + std::to_string(row.task_subtype);
}

std::int32_t TaskManager::WholeGoal(const TaskConfig& row) { return Whole(row.complete_condition).value_or(0); }

// "12|5" gives level 12 and count 5. "12" has no bar and "1|2|3" leaves "2|3" as the count, so
// both give none.
std::optional<std::pair<std::int32_t, std::int32_t>> TaskManager::LevelAndCount(const TaskConfig& row) {
  const std::string& goal = row.complete_condition;
  const std::size_t bar = goal.find('|');
  if (bar == std::string::npos) return std::nullopt;
  const auto level = Whole(std::string_view(goal).substr(0, bar));
  const auto count = Whole(std::string_view(goal).substr(bar + 1));
  if (!level || !count) return std::nullopt;
  return std::make_pair(*level, *count);
}

// Zero-padded text such as "2024-03-07". InitTaskItems only tests it for equality with the saved
// date, so a changed format would restart the daily quests once.
std::string TaskManager::TodayLocalDate() {
  const engine::CivilTime today = engine::DeviceClock::Current().LocalNow();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
  return text;
}

void TaskManager::Init() {
  if (started) return;
  CSVModelManager* csv = InstanceManager::Instance().CSVModelManager();
  Tables rows;
  if (csv != nullptr) {
    rows.byId = csv->TaskDictionary();
    rows.byType = csv->TaskTypeConfigDictionary();
  }
  Init(std::move(rows));
}

// The order matters: BuildBeginTaskItem compares accept levels with _maxPlaneLevel, and
// CheckNextTaskComplete looks types up in the lists from WrapTasks, so both must be set before
// InitTaskItems. Connecting last means that callbacks find a complete list.
void TaskManager::Init(Tables rows) {
  if (started) return;
  started = true;
  tables = std::move(rows);
  ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT = DebugManager::Instance().IsDebug() ? DEBUG_UNLOCK_USER_COUNT : UNLOCK_USER_COUNT;
  _maxPlaneLevel = NativeDataManager::Instance().MaxPlaneLevelEverShow();
  WrapTasks();
  InitTaskItems();
  // Quests restarted today are no longer claimable: the red dot counts what
  // the list holds now.
  SetUnreadDailyQuestsMessageCount(static_cast<std::int32_t>(
      std::count_if(_ongoingTaskItems.begin(), _ongoingTaskItems.end(),
                    [](const TaskItem& task) { return task.task_status == TaskItem::TASK_STATUS_FINISHED; })));
  Connect();
}

// Purchases have no subscription here, so OnPurchasedPlane counts only when it is called directly.
void TaskManager::Connect() {
  GameStateManager& state = GameStateManager::Instance();
  TaskManager* self = this;  // process-wide; it outlives every game object
  connections.push_back(state.OnNewPlaneCreatedAction.Add([self](int level) { self->OnNewPlaneCreated(level); }));
  connections.push_back(state.OnPlaneMergedAction.Add([self] { self->OnPlaneMerged(); }));
  connections.push_back(
      state.OnMaxPlaneLevelChangedAction.Add([self](int level) { self->OnMaxPlaneLevelChanged(level); }));
  connections.push_back(state.OnWatchedAdAction.Add([self] { self->OnWatchedAd(); }));
  rankListener = EventManager::Instance().AddRankUpdateListener(
      [self](RankType type, std::int32_t rank, std::int32_t players) { self->OnRankUpdate(type, rank, players); });
}

// The central airport list joins subtypes 1 to 9 and 17 to 24, because 10 to 15 belong to the star
// trek list and 16 is the rank trophy.
void TaskManager::WrapTasks() {
  _gotPlanesInCentralAirportTasks =
      Range(GOT_PLANES_IN_CENTRAL_AIRPORT_TASK_START_SUBTYPE, GOT_PLANES_IN_CENTRAL_AIRPORT_TASK_END_SUBTYPE);
  for (std::string& type :
       Range(GOT_PLANES_IN_CENTRAL_AIRPORT_TASK_START_SUBTYPE_2, GOT_PLANES_IN_CENTRAL_AIRPORT_TASK_END_SUBTYPE_2)) {
    _gotPlanesInCentralAirportTasks.push_back(std::move(type));
  }
  _gotPlanesInStarTrekTasks = Range(GOT_PLANES_IN_STAR_TREK_TASK_START_SUBTYPE, GOT_PLANES_IN_STAR_TREK_TASK_END_SUBTYPE);
  _gotPlanesInWarThunderTasks = Range(GOT_PLANES_IN_WAR_THUNDER_START_SUBTYPE, GOT_PLANES_IN_WAR_THUNDER_TASK_END_SUBTYPE);
  _gotPlanesInRevolutionTasks = Range(GOT_PLANES_IN_REVOLUTION_START_SUBTYPE, GOT_PLANES_IN_REVOLUTION_TASK_END_SUBTYPE);
}

// Without a saved list, each group starts at its first row. Otherwise saved quests are checked
// against the current rows first, and groups without a surviving quest are started afterwards.
// Groups still below their accept level get no entry, so they are tried again here on the next
// start.
void TaskManager::InitTaskItems() {
  std::optional<std::vector<TaskItem>> saved;
  if (auto json = CommonDataManager::Instance().OngoingTaskItems()) saved = TaskItem::ListFromJson(*json, kListKey);
  _ongoingTaskItems.clear();
  if (!saved) {
    for (const auto& [type, group] : tables.byType) {
      if (group.empty()) continue;
      if (auto task = BuildBeginTaskItem(*group.front())) _ongoingTaskItems.push_back(std::move(*task));
    }
    UpdateOngoingTaskItems();
    return;
  }
  const std::string today = TodayLocalDate();
  std::vector<std::string> seen;
  for (TaskItem& task : *saved) {
    const auto row = GetTaskConfigByID(task.current_task_id);
    // A quest whose row is gone (or now belongs to another group) is
    // dropped, and its group starts again from its first row below.
    if (!row || UniqueTypeOf(*row) != task.unique_type) continue;
    // Marks the group as present even if its quest is already claimed, so a completed chain is not
    // started over by the loop below.
    seen.push_back(task.unique_type);
    // Must come before the claimed check: a daily quest claimed yesterday restarts on its own row
    // today instead of moving to the next one.
    if (row->task_type == DAILY_QUESTS_TASK_TYPE && task.task_begin_time != today) {
      task.task_current_progress = 0;
      task.task_status = TaskItem::TASK_STATUS_UNFINISHED;
      task.task_begin_time = today;
    }
    // A quest stays claimed when it had no next row to move to. Asking again on each start lets
    // the chain go on once a following row exists and its accept level is reached.
    if (task.task_status == TaskItem::TASK_STATUS_GOT) {
      if (auto next = GetNextTaskItem(task)) task = std::move(*next);
    }
    _ongoingTaskItems.push_back(std::move(task));
  }
  for (const auto& [type, group] : tables.byType) {
    if (group.empty() || std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
    if (auto task = BuildBeginTaskItem(*group.front())) _ongoingTaskItems.push_back(std::move(*task));
  }
  UpdateOngoingTaskItems();
}

// Returns none when the player's plane level is too low, and records the type once in the saved
// waiting list. It does not add the new quest to the running list; that is left to the caller.
std::optional<TaskManager::TaskItem> TaskManager::BuildBeginTaskItem(const TaskConfig& row) {
  const std::string type = UniqueTypeOf(row);
  if (_maxPlaneLevel < row.accept_level) {
    if (std::find(_unreachedAcceptLevelTasks.begin(), _unreachedAcceptLevelTasks.end(), type) ==
        _unreachedAcceptLevelTasks.end()) {
      _unreachedAcceptLevelTasks.push_back(type);
      SaveUnreached();
    }
    return std::nullopt;
  }
  TaskItem task;
  task.unique_type = type;
  // A better rank is a smaller number, so the trophy starts at the largest 32-bit value and the
  // first real rank replaces it.
  task.task_current_progress = type == ARCHIVE_RANK_TASK_ID ? RANK_START_PROGRESS : 0;
  task.task_status = TaskItem::TASK_STATUS_UNFINISHED;
  task.task_begin_time = TodayLocalDate();
  task.current_task_id = row.task_id;
  return task;
}

// Call this only for an unfinished quest, since each call raises the unread count and reports a
// completion. It does not save the list; the callers' paths end in UpdateOngoingTaskItems.
void TaskManager::Reach(TaskItem& task, const std::string& questType, std::int32_t mapId) {
  task.task_status = TaskItem::TASK_STATUS_FINISHED;
  task.task_complete_time = Varkel::TimeUtils::GetCurrentUTSeconds();
  SetUnreadDailyQuestsMessageCount(UnreadDailyQuestsMessageCount() + 1);
  QoBehaviorEventHelper::TrackQuestComplete(questType, mapId, task.current_task_id);
}

void TaskManager::OnDailyTaskUpdate(const std::string& taskId) {
  if (!started) return;
  auto task = std::find_if(_ongoingTaskItems.begin(), _ongoingTaskItems.end(),
                           [&taskId](const TaskItem& item) { return item.unique_type == taskId; });
  if (task == _ongoingTaskItems.end() || IsTaskTypeFinished(*task)) return;
  // Progress goes on counting past the goal while the quest waits to be claimed, and the next row
  // inherits the surplus. The status test below keeps Reach from running twice.
  ++task->task_current_progress;
  const auto row = GetTaskConfigByID(task->current_task_id);
  if (row && task->task_current_progress >= WholeGoal(*row) && task->task_status == TaskItem::TASK_STATUS_UNFINISHED) {
    EventLogger::LogEventByScene("end_everyday_prop", "action", std::to_string(task->current_task_id));
    Reach(*task, "daily_quest", 0);
  }
  UpdateOngoingTaskItems();
}

// Central airport is the fallback when none of the three events is on.
const std::vector<std::string>& TaskManager::CurrentPlaneTasks() const {
  const LevelManager& levels = LevelManager::Instance();
  if (levels.IsSpaceEvent()) return _gotPlanesInStarTrekTasks;
  if (levels.IsWarEvent()) return _gotPlanesInWarThunderTasks;
  if (levels.IsRevolutionEvent()) return _gotPlanesInRevolutionTasks;
  return _gotPlanesInCentralAirportTasks;
}

// The map number is the list's position plus one, so reordering the array would change the
// reported numbers. "2|12" gives 2 and "2|33" gives 3, while "2|16" and daily types give 0.
std::int32_t TaskManager::PlaneTaskMap(const std::string& uniqueType) const {
  const std::vector<std::string>* lists[] = {&_gotPlanesInCentralAirportTasks, &_gotPlanesInStarTrekTasks,
                                             &_gotPlanesInWarThunderTasks, &_gotPlanesInRevolutionTasks};
  for (std::int32_t map = 1; map <= 4; ++map) {
    const auto& list = *lists[map - 1];
    if (std::find(list.begin(), list.end(), uniqueType) != list.end()) return map;
  }
  return 0;
}

void TaskManager::OnNewPlaneCreated(int planeLevel) {
  if (!started) return;
  const std::int32_t map = static_cast<std::int32_t>(LevelManager::Instance().GetCurrentLevel());
  for (const std::string& type : CurrentPlaneTasks()) {
    for (TaskItem& task : _ongoingTaskItems) {
      if (task.unique_type != type || IsTaskTypeFinished(task)) continue;
      const auto row = GetTaskConfigByID(task.current_task_id);
      const auto goal = row ? LevelAndCount(*row) : std::nullopt;
      // The level must match exactly. With the goal "12|5", level 12 planes count and a level 13
      // plane does not; the fifth match makes the quest claimable.
      if (!goal || planeLevel != goal->first) continue;
      ++task.task_current_progress;
      if (task.task_current_progress >= goal->second && task.task_status == TaskItem::TASK_STATUS_UNFINISHED) {
        EventLogger::LogEventByScene("complete_achievement", "action", std::to_string(task.current_task_id));
        Reach(task, "achievement", map);
      }
    }
  }
  UpdateOngoingTaskItems();
}

void TaskManager::OnRankUpdate(RankType rankType, std::int32_t rank, std::int32_t totalPlayCount) {
  if (!started || rank <= 0 || totalPlayCount < ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT) return;
  // Stored before the type check, so any leaderboard with enough players unlocks the trophy line,
  // although only the permanent one moves its progress.
  _achievementsTotalPlayerCount = totalPlayCount;
  if (rankType != RankType::Permanent) return;
  auto task = std::find_if(_ongoingTaskItems.begin(), _ongoingTaskItems.end(),
                           [](const TaskItem& item) { return item.unique_type == ARCHIVE_RANK_TASK_ID; });
  if (task == _ongoingTaskItems.end() || IsTaskTypeFinished(*task)) return;
  // Keeps the best rank seen. With a goal of 100, rank 250 is not enough, rank 80 completes the
  // quest, and a later 300 leaves the progress at 80.
  task->task_current_progress = std::min(task->task_current_progress, rank);
  const auto row = GetTaskConfigByID(task->current_task_id);
  if (row && WholeGoal(*row) >= task->task_current_progress && task->task_status == TaskItem::TASK_STATUS_UNFINISHED) {
    EventLogger::LogEventByScene("complete_achievement", "action", std::to_string(task->current_task_id));
    Reach(*task, "rank_trophy", 1);
  }
  UpdateOngoingTaskItems();
}

void TaskManager::OnMaxPlaneLevelChanged(int nowMaxPlaneLevel) {
  if (!started) return;
  _maxPlaneLevel = nowMaxPlaneLevel;
  bool waitingShrank = false;
  bool appended = false;
  for (auto it = _unreachedAcceptLevelTasks.begin(); it != _unreachedAcceptLevelTasks.end();) {
    const auto group = tables.byType.Find(*it);
    if (group == nullptr || group->empty() || (*group)[0]->accept_level > _maxPlaneLevel) {
      ++it;
      continue;
    }
    // The accept level was just checked against the same _maxPlaneLevel, so this call cannot
    // append to the list being walked and the iterator stays valid.
    if (auto task = BuildBeginTaskItem(*(*group)[0])) {
      _ongoingTaskItems.push_back(std::move(*task));
      appended = true;
    }
    it = _unreachedAcceptLevelTasks.erase(it);
    waitingShrank = true;
  }
  if (waitingShrank) SaveUnreached();
  if (appended) UpdateOngoingTaskItems();
}

// A chain continues only through consecutive ids of one type: after row 7 comes row 8 if it shares
// the unique type, otherwise the chain has ended. None is also returned when the next row's accept
// level is not reached yet.
std::optional<TaskManager::TaskItem> TaskManager::GetNextTaskItem(const TaskItem& task) {
  const auto next = GetTaskConfigByID(task.current_task_id + 1);
  if (!next || UniqueTypeOf(*next) != task.unique_type) return std::nullopt;
  auto built = BuildBeginTaskItem(*next);
  if (!built) return std::nullopt;
  // The carried progress must be in place before the check, which may make the new quest claimable
  // at once.
  built->task_current_progress = task.task_current_progress;
  CheckNextTaskComplete(*built);
  return built;
}

// Only the count is compared here, as the level was matched when the planes were counted. A
// carried progress of 9 meets "12|8" immediately, but not "12|10".
void TaskManager::CheckNextTaskComplete(TaskItem& task) {
  const auto row = GetTaskConfigByID(task.current_task_id);
  if (!row) return;
  if (const std::int32_t map = PlaneTaskMap(task.unique_type); map > 0) {
    const auto goal = LevelAndCount(*row);
    if (goal && task.task_current_progress >= goal->second) Reach(task, "achievement", map);
  } else if (task.unique_type == ARCHIVE_RANK_TASK_ID && WholeGoal(*row) >= task.task_current_progress) {
    Reach(task, "rank_trophy", 1);
  }
}

// The quest is looked up by type and id and its status is read from the list, not from the
// argument, so a second claim with an old copy does nothing.
void TaskManager::OnThisTaskFinished(const TaskItem& claimedTaskItem, const NewTaskCallback& onNewTaskCallback) {
  auto task = std::find_if(_ongoingTaskItems.begin(), _ongoingTaskItems.end(), [&claimedTaskItem](const TaskItem& item) {
    return item.unique_type == claimedTaskItem.unique_type && item.current_task_id == claimedTaskItem.current_task_id;
  });
  if (task == _ongoingTaskItems.end() || task->task_status != TaskItem::TASK_STATUS_FINISHED) return;
  // Lowered before the next quest is built, because GetNextTaskItem may raise the count again
  // through Reach.
  SetUnreadDailyQuestsMessageCount(UnreadDailyQuestsMessageCount() - 1);
  task->task_status = TaskItem::TASK_STATUS_GOT;
  std::optional<TaskItem> next = GetNextTaskItem(*task);
  // Without a next quest the entry stays in the list as claimed, which later marks the chain as
  // present.
  if (next) *task = *next;
  if (onNewTaskCallback) onNewTaskCallback(next);
  UpdateOngoingTaskItems();
}

// True only on the last row of a chain once its goal is met, claimed or not. On earlier rows it
// stays false, so progress keeps counting for the rows to come.
bool TaskManager::IsTaskTypeFinished(const TaskItem& task) const {
  const auto next = GetTaskConfigByID(task.current_task_id + 1);
  if (next && UniqueTypeOf(*next) == task.unique_type) return false;
  return task.task_status != TaskItem::TASK_STATUS_UNFINISHED;
}

// The player count starts at 0 in each run, so the trophy is locked until a large enough
// leaderboard update arrives.
bool TaskManager::IsTaskItemLocked(const TaskItem& task) const {
  return task.unique_type == ARCHIVE_RANK_TASK_ID && _achievementsTotalPlayerCount < ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT;
}

std::shared_ptr<const TaskManager::TaskConfig> TaskManager::GetTaskConfigByID(std::int32_t id) const {
  const auto* row = tables.byId.Find(id);
  return row != nullptr ? *row : nullptr;
}

void TaskManager::UpdateOngoingTaskItems() {
  CommonDataManager::Instance().SetOngoingTaskItems(TaskItem::ListToJson(_ongoingTaskItems));
}

void TaskManager::SaveUnreached() const {
  CommonDataManager::Instance().SetUnreachAcceptLevelTasks(_unreachedAcceptLevelTasks);
}

std::int32_t TaskManager::UnreadDailyQuestsMessageCount() const {
  return CommonDataManager::Instance().UnreadDailyQuestsMessageCount();
}

void TaskManager::SetUnreadDailyQuestsMessageCount(std::int32_t count) {
  // Written before the notification goes out, so that a listener reading the count gets the new
  // value.
  CommonDataManager::Instance().SetUnreadDailyQuestsMessageCount(count);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_UNREAD_DAILY_QUESTS_MSG);
}
