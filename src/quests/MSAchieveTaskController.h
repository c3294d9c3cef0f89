#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/BigNumber.h"
#include "quests/MSTaskSaveModel.h"
#include "quests/MSTaskTables.h"
#include "quests/MedalSystemRewardInfoController.h"

// The achievement chains of the board on screen in the medal-system
// generation: every task group that is not daily is a chain whose rows, in
// `task_ID` order, are links of rising goals; the list holds one task per
// chain, its current link. The row's name chooses how a link advances
// (MSAchieveTaskNameConst). A claimed link is replaced by the next one,
// which inherits its progress. Links may wait for a plane level; the rank
// achievement counts only on a leaderboard of at least 8000 players.
//
// It keeps the number of claimable links (every change posts 111) and saves
// the list per board at every report. Made by the facade at start-up and at
// every board switch; one reward roll serves all its claims.
class MSAchieveTaskController {
 public:
  static constexpr const char* ACHIEVE_UNIQUE_TYPE = "2|11";
  static constexpr std::size_t PLANE_ACHIEVE_NUM_POS = 1;
  static constexpr std::int32_t NEW_RANK_PROGRESS = 2147483647;
  static constexpr const char* LIST_KEY = "ms_on_going_task_item";

  // The new link, or none when the chain ended or its next link waits.
  using NewTaskCallback = std::function<void(std::optional<MSTaskSaveModel> newTask)>;

  explicit MSAchieveTaskController(MSTaskTables tables);

  void OnNewPlaneCreated(std::int32_t planeLevel);
  void TotalProfitPerSecChange();
  void TotalEarningsChange();
  void TrackCardLevelUp(std::int32_t cardLevel);
  void DiscountCardLevelUp(std::int32_t cardLevel);
  void OfflineCardLevelUp(std::int32_t cardLevel);
  void DoTask(const std::string& taskName, std::int32_t level);
  void OnRankUpdate(std::int32_t rankType, std::int64_t rank, std::int64_t totalPlayCount);
  void OnMaxPlaneLevelChanged(std::int32_t nowMaxPlaneLevel);
  // Claims a claimable link: its status and the record of its reward reach
  // the disk in one flush; the reward window pays.
  void GetAchieveReward(const MSTaskSaveModel& claimedTaskItem, const NewTaskCallback& onNewTaskCallback);

  bool IsTaskTypeFinished(const MSTaskSaveModel& task) const;
  bool IsTaskItemLocked(const MSTaskSaveModel& task) const;
  std::int32_t AchievePlaneTaskNeedNum(const MSTaskInfoModel& infoModel) const;
  BigNumber AchieveEaingsTaskNeedNum(const MSTaskInfoModel& infoModel) const;
  std::shared_ptr<const MSTaskInfoModel> GetTaskConfigByID(std::int32_t id) const { return tables.Row(id); }
  static std::string GetUquiqueType(const MSTaskInfoModel& row) { return MSTaskTables::UniqueTypeOf(row); }
  std::vector<MSTaskSaveModel>& OnGoingAcieveTaskItems() { return onGoingAchieveTaskItems; }
  std::int32_t MsAchieveTasksCompleteMessageCount() const { return msAchieveTasksCompleteMessageCount; }
  std::int32_t AchievementsTotalPlayerCount() const { return achievementsTotalPlayerCount; }
  void SaveMSOnGoingTaskItems() const;

 private:
  void InitAchieveOngingTaskItem();
  // A link of this row; none while the board's plane level is below the
  // row's accept level (the row then waits for it).
  std::optional<MSTaskSaveModel> BuildBeginTaskItem(const MSTaskInfoModel& row);
  // The link after `task`, carrying its progress; none at the chain's end
  // or while the next row waits.
  std::optional<MSTaskSaveModel> GetNextAchieveTaskItem(const MSTaskSaveModel& task);
  std::optional<MSTaskSaveModel> LinkAfter(const MSTaskSaveModel& task, const MSTaskInfoModel& row);
  // Whether the goal of `task`'s row is met by the board and its progress.
  bool GoalMet(const MSTaskSaveModel& task, const MSTaskInfoModel& row) const;
  void Reach(MSTaskSaveModel& task);
  void SetCount(std::int32_t count);

  MSTaskTables tables;
  std::int32_t ACHIEVEMENTS_TASK_UNLOCK_USER_COUNT = 8000;
  std::int32_t achievementsTotalPlayerCount = 0;
  std::vector<MSTaskSaveModel> onGoingAchieveTaskItems;
  // Chains whose next link waits for a plane level: unique type -> that row.
  std::map<std::string, std::int32_t> unreachedAcceptLevelTasks;
  std::int32_t maxPlaneLevel = 1;
  std::int32_t msAchieveTasksCompleteMessageCount = 0;
  // Made at the first claim and kept; the board's reward table is read then.
  std::optional<MedalSystemRewardInfoController> mSRewardinfoController;
};
