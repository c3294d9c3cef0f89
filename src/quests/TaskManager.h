#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Singleton.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/TaskConfig.h"
#include "quests/TaskItem.h"
#include "social/RankType.h"

// The legacy quests, for stores first installed before the medal system:
// daily quests that restart every local day, plane achievements per map
// and the rank trophy of the permanent leaderboard. Quests are chains of
// rows; a claimed quest gives way to the next row of its chain, which takes
// over its progress. The list is account-wide ("ongoing_task_items"); the
// plane achievements that count follow the board on screen.
//
// Set up once (Init) when quests open (main-board plane level 8); from then
// on it follows the game's plane, merge, video and leaderboard callbacks.
// Every change is saved at once. Main thread only.
class TaskManager : public Singleton<TaskManager> {
 public:
  using TaskConfig = DataBase::DataModel::TaskConfig;
  using TaskItem = DataBase::SaveModel::TaskItem;
  using NewTaskCallback = std::function<void(std::optional<TaskItem> newTask)>;

  // The rows the quests are built from, taken at Init: by `task_id` (a later
  // row of an id replaces an earlier one) and by unique type (the rows of a
  // chain in file order, the types in order of first appearance).
  struct Tables {
    engine::OrderedMap<std::int32_t, std::shared_ptr<const TaskConfig>> byId;
    engine::OrderedMap<std::string, CSVModelManager::RowList<TaskConfig>> byType;
    static Tables FromRows(const CSVModelManager::RowList<TaskConfig>& rows);
  };

  static constexpr const char* DQ_MERGE_COUNT_TASK_ID = "1|1";
  static constexpr const char* DQ_GOT_PLANE_COUNT_TASK_ID = "1|2";
  static constexpr const char* DQ_WATCH_AD_TASK_ID = "1|3";
  static constexpr const char* ARCHIVE_RANK_TASK_ID = "2|16";
  static constexpr const char* RANK_TASK_NAME = "King of Glory";
  static constexpr std::int32_t DAILY_QUESTS_TASK_TYPE = 1;
  static constexpr std::int32_t ACHIEVEMENTS_TASK_TYPE = 2;
  static constexpr std::int32_t GOT_PLANES_IN_CENTRAL_AIRPORT_TASK_START_SUBTYPE = 1;
  static constexpr std::int32_t GOT_PLANES_IN_CENTRAL_AIRPORT_TASK_END_SUBTYPE = 9;
  static constexpr std::int32_t GOT_PLANES_IN_CENTRAL_AIRPORT_TASK_START_SUBTYPE_2 = 17;
  static constexpr std::int32_t GOT_PLANES_IN_CENTRAL_AIRPORT_TASK_END_SUBTYPE_2 = 24;
  static constexpr std::int32_t GOT_PLANES_IN_STAR_TREK_TASK_START_SUBTYPE = 10;
  static constexpr std::int32_t GOT_PLANES_IN_STAR_TREK_TASK_END_SUBTYPE = 15;
  static constexpr std::int32_t GOT_PLANES_IN_WAR_THUNDER_START_SUBTYPE = 30;
  static constexpr std::int32_t GOT_PLANES_IN_WAR_THUNDER_TASK_END_SUBTYPE = 35;
  static constexpr std::int32_t GOT_PLANES_IN_REVOLUTION_START_SUBTYPE = 40;
  static constexpr std::int32_t GOT_PLANES_IN_REVOLUTION_TASK_END_SUBTYPE = 45;
  static constexpr std::int32_t RANK_START_PROGRESS = 2147483647;
  static constexpr std::int32_t UNLOCK_USER_COUNT = 10000;
  static constexpr std::int32_t DEBUG_UNLOCK_USER_COUNT = 5;

  // From the shipped table; once per process (later calls do nothing).
  void Init();
  // The same from other rows (tests).
  void Init(Tables rows);
  bool Started() const { return started; }

  void OnPlaneMerged() { OnDailyTaskUpdate(DQ_MERGE_COUNT_TASK_ID); }
  void OnPurchasedPlane() { OnDailyTaskUpdate(DQ_GOT_PLANE_COUNT_TASK_ID); }
  void OnWatchedAd() { OnDailyTaskUpdate(DQ_WATCH_AD_TASK_ID); }
  void OnDailyTaskUpdate(const std::string& taskId);
  void OnNewPlaneCreated(int planeLevel);
  void OnRankUpdate(RankType rankType, std::int32_t rank, std::int32_t totalPlayCount);
  void OnMaxPlaneLevelChanged(int nowMaxPlaneLevel);
  // Claims a claimable quest: claimed, the next row of its chain (if any)
  // in its place, then the callback with that quest or none, then saved.
  void OnThisTaskFinished(const TaskItem& claimedTaskItem, const NewTaskCallback& onNewTaskCallback);

  bool IsTaskTypeFinished(const TaskItem& task) const;
  bool IsTaskItemLocked(const TaskItem& task) const;
  std::shared_ptr<const TaskConfig> GetTaskConfigByID(std::int32_t id) const;
  static std::string UniqueTypeOf(const TaskConfig& row);
  // A row's goal as a whole number (a count or a rank); 0 for other text.
  static std::int32_t WholeGoal(const TaskConfig& row);
  // A plane achievement's goal "level|count"; none for other text.
  static std::optional<std::pair<std::int32_t, std::int32_t>> LevelAndCount(const TaskConfig& row);
  // Today's local date on the device, as quests keep it.
  static std::string TodayLocalDate();

  std::vector<TaskItem>& OngoingTaskItems() { return _ongoingTaskItems; }
  void UpdateOngoingTaskItems();
  std::int32_t AchievementsUnlockUserCount() const { return ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT; }
  std::int32_t AchievementsTotalPlayerCount() const { return _achievementsTotalPlayerCount; }
  const std::vector<std::string>& UnreachedAcceptLevelTasks() const { return _unreachedAcceptLevelTasks; }

  // Claimable quests of every kind not yet seen, saved account-wide; every
  // write posts CMD_UNREAD_DAILY_QUESTS_MSG.
  std::int32_t UnreadDailyQuestsMessageCount() const;
  void SetUnreadDailyQuestsMessageCount(std::int32_t count);

 private:
  friend class foundation::BasicSingleton<TaskManager, foundation::GameSingletonFamily>;
  TaskManager() = default;

  void WrapTasks();
  void InitTaskItems();
  std::optional<TaskItem> BuildBeginTaskItem(const TaskConfig& row);
  std::optional<TaskItem> GetNextTaskItem(const TaskItem& task);
  void CheckNextTaskComplete(TaskItem& task);
  // Running -> claimable, counted and reported.
  void Reach(TaskItem& task, const std::string& questType, std::int32_t mapId);
  // The plane list of the board on screen.
  const std::vector<std::string>& CurrentPlaneTasks() const;
  // The map number of a plane list's unique type; 0 when it is in none.
  std::int32_t PlaneTaskMap(const std::string& uniqueType) const;
  void SaveUnreached() const;
  void Connect();

  bool started = false;
  Tables tables;
  std::int32_t ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT = 8000;
  std::int32_t _achievementsTotalPlayerCount = 0;
  std::vector<std::string> _gotPlanesInCentralAirportTasks;
  std::vector<std::string> _gotPlanesInStarTrekTasks;
  std::vector<std::string> _gotPlanesInWarThunderTasks;
  std::vector<std::string> _gotPlanesInRevolutionTasks;
  std::vector<TaskItem> _ongoingTaskItems;
  std::vector<std::string> _unreachedAcceptLevelTasks;
  std::int32_t _maxPlaneLevel = 1;
  std::vector<engine::DelegateToken> connections;
  int rankListener = 0;
};
